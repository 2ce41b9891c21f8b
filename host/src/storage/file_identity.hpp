#pragma once

#include <optional>
#include <string>

#include "storage/write_scope.hpp"

namespace markhaven::services {

// Which file `path` names now, following links; nothing when there is none.
// POSIX: the device and inode; Windows: the volume's serial number and the
// file's index.
std::optional<FileIdentity> identityOf(const std::string& path);

}  // namespace markhaven::services
