#include "services/request.hpp"

#include <array>
#include <cstdint>
#include <utility>
#include <vector>

#include "services/arguments.hpp"

namespace markhaven::services {
namespace {

using nlohmann::json;

// Arguments that carry a file's bytes. A JSON value for each byte would take
// sixteen times the file's size, so while the request is read their bytes are
// gathered as they come and the list is held as one binary value.
constexpr std::array kByteArguments = {std::string_view("contents")};

// Watches the parser's events for the lists of `args` named above; every other
// value is kept as parsed. A list that turns out not to be all bytes is put back
// together exactly, for the argument check to refuse it in its own words.
class ByteListGatherer {
  public:
    bool operator()(int depth, json::parse_event_t event, json& parsed) {
        const auto level = static_cast<std::size_t>(depth);
        if (gathering_ && level == kElementLevel && !mixed_) {
            if (event == json::parse_event_t::value && isByte(parsed)) {
                bytes_.push_back(static_cast<std::uint8_t>(parsed.get<unsigned>()));
                return false;  // not kept in the list
            }
            mixed_ = true;
        }
        if (gathering_ && level == kListLevel && event == json::parse_event_t::array_end) {
            gathering_ = false;
            if (mixed_) {
                const json gathered(bytes_);
                parsed.insert(parsed.begin(), gathered.begin(), gathered.end());
            } else {
                parsed = json::binary(std::move(bytes_));
            }
            bytes_ = {};
            return true;
        }
        if (level >= kElementLevel) {
            return true;
        }
        keys_.resize(level + 1);
        if (event == json::parse_event_t::key) {
            keys_[level] = parsed.get<std::string>();
        }
        if (event == json::parse_event_t::array_start && level == kListLevel &&
            keys_[1] == "args" &&
            std::ranges::find(kByteArguments, keys_[2]) != kByteArguments.end()) {
            gathering_ = true;
            mixed_ = false;
        }
        return true;
    }

  private:
    // The request object is at level 0, its `args` at 1, an argument's list at
    // 2 and the list's items at 3.
    static constexpr std::size_t kListLevel = 2;
    static constexpr std::size_t kElementLevel = 3;

    std::vector<std::string> keys_;
    bool gathering_ = false;
    bool mixed_ = false;
    std::vector<std::uint8_t> bytes_;
};

}  // namespace

Request parseRequest(std::string_view text) {
    ByteListGatherer gatherer;
    json message = json::parse(
        text,
        [&gatherer](int depth, json::parse_event_t event, json& parsed) {
            return gatherer(depth, event, parsed);
        },
        false);
    if (message.is_discarded()) {
        throw BadRequest("the request is not valid JSON");
    }
    if (!message.is_object()) {
        throw BadRequest("the request is not a JSON object");
    }
    Request request{readText(message, "module"), readText(message, "command"), json::object()};
    // Moved, not copied: copying recurses once per level of nesting.
    if (readOptionalObject(message, "args") != nullptr) {
        request.args = std::move(message["args"]);
    }
    return request;
}

}  // namespace markhaven::services
