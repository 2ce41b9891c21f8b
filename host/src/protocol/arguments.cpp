#include "protocol/arguments.hpp"

#include "protocol/base64_text.hpp"

namespace markhaven::services {
namespace {

using nlohmann::json;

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
        if (!item.is_string()) {
            throw BadRequest("argument " + std::string(name) + " must be a list of texts");
        }
        texts.push_back(textOf(item, name));
    }
    return texts;
}

std::vector<std::uint8_t> readBase64Bytes(const json& object, std::string_view name,
                                          std::size_t limit) {
    const json& text = require(object, name);
    const std::string problem = "argument " + std::string(name) + " must be base64 text";
    if (!text.is_string()) {
        throw BadRequest(problem);
    }
    const auto& base64 = text.get_ref<const std::string&>();
    // Checked before decoding, so that an oversized text is never decoded.
    if (base64.size() / 4 * 3 > limit + 2) {
        throw BadRequest("argument " + std::string(name) + " must hold at most " +
                         std::to_string(limit) + " bytes");
    }
    auto bytes = bytesOfBase64(base64);
    if (!bytes) {
        throw BadRequest(problem);
    }
    if (bytes->size() > limit) {
        throw BadRequest("argument " + std::string(name) + " must hold at most " +
                         std::to_string(limit) + " bytes");
    }
    return std::move(*bytes);
}

std::size_t readCount(const json& object, std::string_view name, std::size_t limit) {
    const json& count = require(object, name);
    if (!count.is_number_unsigned() || count.get<std::uint64_t>() > limit) {
        throw BadRequest("argument " + std::string(name) + " must be a whole number from 0 to " +
                         std::to_string(limit));
    }
    return count.get<std::size_t>();
}

const json& readObject(const json& object, std::string_view name) {
    const json* member = readOptionalObject(object, name);
    if (member == nullptr) {
        throw BadRequest("missing argument: " + std::string(name));
    }
    return *member;
}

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
