// Feeds arbitrary text to the request parser, as a page could post it. The
// parser gathers byte lists into one binary value while it reads; whatever it
// answers must be what a plain JSON parse of the same text says, with each
// gathered list put back as its numbers. Anything but a BadRequest thrown is
// a fault, and so is a refusal of a text that is a request.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include <nlohmann/json.hpp>

#include "services/arguments.hpp"
#include "services/request.hpp"

namespace {

using nlohmann::json;

void require(bool holds) {
    if (!holds) {
        std::abort();
    }
}

// The arguments with every binary value written back as a list of numbers.
json asPlainJson(const json& value) {
    if (value.is_binary()) {
        json list = json::array();
        for (const std::uint8_t byte : value.get_binary()) {
            list.push_back(byte);
        }
        return list;
    }
    if (value.is_structured()) {
        json copy = value.is_object() ? json::object() : json::array();
        for (auto item = value.begin(); item != value.end(); ++item) {
            if (value.is_object()) {
                copy[item.key()] = asPlainJson(item.value());
            } else {
                copy.push_back(asPlainJson(item.value()));
            }
        }
        return copy;
    }
    return value;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace markhaven::services;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const json plain = json::parse(text, nullptr, false);

    Request request;
    try {
        request = parseRequest(text);
    } catch (const BadRequest&) {
        // Refused: then the text is not an object with text members "module"
        // and "command" and an object (or nothing) as "args".
        const bool isRequest = plain.is_object() && plain.contains("module") &&
                               plain["module"].is_string() && plain.contains("command") &&
                               plain["command"].is_string() &&
                               (!plain.contains("args") || plain["args"].is_object());
        require(!isRequest);
        return 0;
    }

    require(plain.is_object());
    require(plain["module"] == request.module && plain["command"] == request.command);
    require(request.args.is_object());
    const json expected = plain.contains("args") ? plain["args"] : json::object();
    require(asPlainJson(request.args) == expected);
    // Only a "contents" list is ever gathered into bytes.
    for (const auto& [name, value] : request.args.items()) {
        require(!value.is_binary() || name == "contents");
    }
    return 0;
}
