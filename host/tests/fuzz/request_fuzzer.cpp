// Feeds arbitrary text to the request parser, as a page could post it: what
// it answers must be what a plain JSON parse of the same text says. A file's
// bytes ("contents", base64 text) are read back only from exactly the base64
// of those bytes. Anything but a BadRequest thrown is a fault, and so is a
// refusal of a text that is a request.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <nlohmann/json.hpp>
#include <string_view>

#include "protocol/arguments.hpp"
#include "protocol/base64_text.hpp"
#include "protocol/request.hpp"

namespace {

using nlohmann::json;

void require(bool holds) {
    if (!holds) {
        std::abort();
    }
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
    require(request.args == expected);
    if (request.args.contains("contents")) {
        try {
            const auto bytes = readBase64Bytes(request.args, "contents", std::size_t{1} << 20);
            require(json::parse(base64JsonString(bytes)) == request.args["contents"]);
        } catch (const BadRequest&) {
        }
    }
    return 0;
}
