#pragma once

#include <windows.h>

#include "storage/file_result.hpp"
#include "storage/write_scope.hpp"

namespace markhaven::services {

// Which file an open handle holds: the volume's serial number and the file's
// index, as GetFileInformationByHandle answers them.
FileIdentity identityOf(const BY_HANDLE_FILE_INFORMATION& information);

// The problem a system error code names, in the kinds the callers act on.
FileProblem problemOf(DWORD error);

}  // namespace markhaven::services
