#pragma once

#include <ctime>
#include <string>

namespace markhaven::storage {

// The local time of `time` as a file name's stamp: YYYYMMDDTHHMMSS.
std::string fileTimeStamp(std::time_t time);

}  // namespace markhaven::storage
