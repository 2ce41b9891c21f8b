#pragma once

#include <windows.h>

#include "storage/write_scope.hpp"

namespace markhaven::services {

// Which file an open handle holds: the volume's serial number and the file's
// index, as GetFileInformationByHandle answers them.
FileIdentity identityOf(const BY_HANDLE_FILE_INFORMATION& information);

}  // namespace markhaven::services
