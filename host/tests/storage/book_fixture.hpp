#pragma once

#include <filesystem>
#include <string>

#include "storage/book_file.hpp"
#include "storage/term_book.hpp"
#include "storage/utf8_path.hpp"
#include "test_files.hpp"

namespace markhaven::storage {

inline TestHeading dayHeading() {
    return {"", "1月4日", "2027-01-04", std::nullopt, std::nullopt};
}

// Numbers changes as the commands do.
struct ChangeNumbers {
    std::uint64_t last = 0;
    std::uint64_t next() { return ++last; }
};
inline ChangeNumbers changes_;

// A book in a folder of its own, as the profile holds it.
class BookFolder {
  public:
    BookFolder() : folder_(pathFromUtf8(makeTemporaryFolder("markhaven-book"))) {}
    // A file made read-only is removed too (Windows refuses to remove those).
    ~BookFolder() {
        std::error_code ignored;
        for (const auto& entry : std::filesystem::directory_iterator(folder_, ignored)) {
            std::filesystem::permissions(entry.path(), std::filesystem::perms::owner_write,
                                         std::filesystem::perm_options::add, ignored);
        }
        std::filesystem::remove_all(folder_, ignored);
    }
    BookFolder(const BookFolder&) = delete;
    BookFolder& operator=(const BookFolder&) = delete;

    std::string path() const { return utf8FromPath(folder_ / "markhaven.sqlite"); }
    const std::filesystem::path& folder() const { return folder_; }

    TermBook open() const {
        return TermBook(
            openBookFile(path()), [] { return 1765700000000.0; }, dayHeading);
    }

  private:
    std::filesystem::path folder_;
};

}  // namespace markhaven::storage
