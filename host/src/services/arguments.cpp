/*
 * Picks named members out of a request's JSON object, checks their kind, and throws BadRequest
 * with a text naming the member when one does not fit. Lookups go through find, so absent and null
 * are treated alike; require and readObject turn that into an error, the optional readers into an
 * empty result. The object and array readers hand out references into the caller's JSON, which
 * must outlive them, while the text and byte readers return copies.
 */
#include "services/arguments.hpp"

namespace markhaven::services {
namespace {

using nlohmann::json;

// On a value that is not an object the library's find returns end(), so its members also read as
// not given.
const json* find(const json& object, std::string_view name) {
    const auto member = object.find(name);
    if (member == object.end() || member->is_null()) {
        return nullptr;
    }
    return &*member;
}

const json& require(const json& object, std::string_view name) {
    const json* member = find(object, name);
    if (member == nullptr) {
        throw BadRequest("missing argument: " + std::string(name));
    }
    return *member;
}

std::string textOf(const json& value, std::string_view name) {
    if (!value.is_string()) {
        throw BadRequest("argument " + std::string(name) + " must be text");
    }
    std::string text = value.get<std::string>();
    if (text.find('\0') != std::string::npos) {
        throw BadRequest("argument " + std::string(name) + " must not contain a NUL character");
    }
    return text;
}

}  // namespace

bool isByte(const json& value) {
    if (value.is_number_unsigned()) {
        return value.get<std::uint64_t>() <= 255;
    }
    // The library stores integers as signed or unsigned, so both are checked: a signed 7 passes,
    // -1 does not. A float such as 255.0 reaches the final false.
    if (value.is_number_integer()) {
        const auto number = value.get<std::int64_t>();
        return number >= 0 && number <= 255;
    }
    return false;
}

std::string readText(const json& object, std::string_view name) {
    return textOf(require(object, name), name);
}

std::optional<std::string> readOptionalText(const json& object, std::string_view name) {
    const json* member = find(object, name);
    if (member == nullptr) {
        return std::nullopt;
    }
    return textOf(*member, name);
}

std::vector<std::string> readTexts(const json& object, std::string_view name) {
    const json& list = readArray(object, name);
    std::vector<std::string> texts;
    texts.reserve(list.size());
    for (const json& item : list) {
        // Checked before textOf so that the error speaks of the list; textOf still refuses a NUL
        // inside an item.
        if (!item.is_string()) {
            throw BadRequest("argument " + std::string(name) + " must be a list of texts");
        }
        texts.push_back(textOf(item, name));
    }
    return texts;
}

std::vector<std::uint8_t> readBytes(const json& object, std::string_view name) {
    const json& list = require(object, name);
    // Held as bytes already when the request was read (see parseRequest).
    if (list.is_binary()) {
        return list.get_binary();
    }
    const std::string problem =
        "argument " + std::string(name) + " must be an array of integers from 0 to 255";
    if (!list.is_array()) {
        throw BadRequest(problem);
    }
    std::vector<std::uint8_t> bytes;
    bytes.reserve(list.size());
    for (const json& item : list) {
        if (!isByte(item)) {
            throw BadRequest(problem);
        }
        // isByte has just confirmed 0 to 255, so the narrowing loses nothing.
        bytes.push_back(static_cast<std::uint8_t>(item.get<unsigned>()));
    }
    return bytes;
}

const json& readObject(const json& object, std::string_view name) {
    const json* member = readOptionalObject(object, name);
    if (member == nullptr) {
        throw BadRequest("missing argument: " + std::string(name));
    }
    return *member;
}

// A null pointer means absent or JSON null; a value of another kind throws, so callers cannot
// mistake it for absent.
const json* readOptionalObject(const json& object, std::string_view name) {
    const json* member = find(object, name);
    if (member != nullptr && !member->is_object()) {
        throw BadRequest("argument " + std::string(name) + " must be an object");
    }
    return member;
}

const json& readArray(const json& object, std::string_view name) {
    const json& member = require(object, name);
    if (!member.is_array()) {
        throw BadRequest("argument " + std::string(name) + " must be a list");
    }
    return member;
}

}  // namespace markhaven::services
