#include "storage/old_files.hpp"

#include <utility>

#include "storage/platform_files.hpp"

namespace markhaven::storage {

Result<std::optional<std::string>, OldFileProblem> readOldFile(const std::string& path,
                                                               std::size_t limit) {
    FileRead read = readRegularFile(path, limit);
    if (!read.problem) {
        return std::optional(std::move(read.bytes));
    }
    if (read.problem->kind == FileProblem::Kind::Missing) {
        return std::optional<std::string>();
    }
    return OldFileProblem{OldFileProblem::Kind::Unreadable, read.problem};
}

}  // namespace markhaven::storage
