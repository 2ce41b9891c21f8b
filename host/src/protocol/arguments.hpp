#pragma once

#include <cstddef>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace markhaven::services {

// A request the host cannot carry out as sent; its text is the page's answer.
class BadRequest : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// Readers of one named member of a JSON object. A member that is absent or
// null counts as not given. Texts never hold a NUL character, since they end up
// in paths and system calls that would cut them short there.
std::string readText(const nlohmann::json& object, std::string_view name);
std::optional<std::string> readOptionalText(const nlohmann::json& object, std::string_view name);
std::vector<std::string> readTexts(const nlohmann::json& object, std::string_view name);
// A file's bytes, sent as base64 text (see base64_text.hpp), at most `limit` of them.
std::vector<std::uint8_t> readBase64Bytes(const nlohmann::json& object, std::string_view name,
                                          std::size_t limit);
// A whole number from 0 to `limit`.
std::size_t readCount(const nlohmann::json& object, std::string_view name, std::size_t limit);
const nlohmann::json& readObject(const nlohmann::json& object, std::string_view name);
const nlohmann::json* readOptionalObject(const nlohmann::json& object, std::string_view name);
const nlohmann::json& readArray(const nlohmann::json& object, std::string_view name);

}  // namespace markhaven::services
