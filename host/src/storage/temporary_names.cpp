#include "storage/temporary_names.hpp"

#include <cstddef>
#include <random>

namespace markhaven::services {
namespace {

constexpr std::string_view kTemporaryPrefix = ".markhaven-";
constexpr std::string_view kTemporaryLetters = "abcdefghijklmnopqrstuvwxyz0123456789";
constexpr std::size_t kTemporaryLetterCount = 8;

}  // namespace

std::string newTemporaryName() {
    thread_local std::mt19937 random{std::random_device{}()};
    std::uniform_int_distribution<std::size_t> pick(0, kTemporaryLetters.size() - 1);
    std::string name(kTemporaryPrefix);
    for (std::size_t i = 0; i < kTemporaryLetterCount; ++i) {
        name += kTemporaryLetters[pick(random)];
    }
    return name;
}

bool isTemporaryName(std::string_view name) {
    if (!name.starts_with(kTemporaryPrefix)) {
        return false;
    }
    name.remove_prefix(kTemporaryPrefix.size());
    return name.size() == kTemporaryLetterCount &&
           name.find_first_not_of(kTemporaryLetters) == std::string_view::npos;
}

}  // namespace markhaven::services
