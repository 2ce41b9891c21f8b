#include "services/draft.hpp"

#include <cmath>
#include <cstddef>

namespace markhaven::services {
namespace {

using nlohmann::json;

// Counted in UTF-8 bytes, not letters: 32 letters of two bytes each just fit, 33 do not.
constexpr std::size_t kLongestText = 64;

// The type test must come first, because `get_ref` throws on a value that is not a string.
std::optional<std::string> textProblem(const json& text, const std::string& name) {
    if (!text.is_string()) {
        return name + " must be text";
    }
    const auto& value = text.get_ref<const std::string&>();
    if (value.empty()) {
        return name + " is empty";
    }
    if (value.size() > kLongestText) {
        return name + " is longer than 64 bytes";
    }
    if (value.find('\0') != std::string::npos) {
        return name + " contains a NUL character";
    }
    return std::nullopt;
}

std::optional<std::string> recordsProblem(const json& draft) {
    const auto records = draft.find("records");
    if (records == draft.end()) {
        return "records is missing";
    }
    if (!records->is_array()) {
        return "records must be a list";
    }
    for (std::size_t i = 0; i < records->size(); ++i) {
        const json& record = (*records)[i];
        const std::string name = "records[" + std::to_string(i) + "]";
        if (!record.is_array() || record.size() != 2) {
            return name + " must be a pair of texts [number, score]";
        }
        for (std::size_t part = 0; part < 2; ++part) {
            if (auto problem = textProblem(record[part], name + "[" + std::to_string(part) + "]")) {
                return problem;
            }
        }
    }
    return std::nullopt;
}

}  // namespace

std::optional<std::string> draftProblem(const json& draft) {
    if (!draft.is_object()) {
        return "it is not a JSON object";
    }
    if (auto problem = recordsProblem(draft)) {
        return problem;
    }
    const auto changedAt = draft.find("changedAt");
    if (changedAt == draft.end()) {
        return "changedAt is missing";
    }
    // A page's NaN or Infinity arrives as null.
    if (!changedAt->is_number() || !std::isfinite(changedAt->get<double>())) {
        return "changedAt must be a finite number";
    }
    const auto exported = draft.find("exported");
    if (exported == draft.end()) {
        return "exported is missing";
    }
    if (!exported->is_boolean()) {
        return "exported must be true or false";
    }
    return std::nullopt;
}

std::string draftText(const json& draft) {
    // The number is copied as it was read, so 1765700000000 stays an integer.
    nlohmann::ordered_json text;
    text["records"] = draft.at("records");
    text["changedAt"] = draft.at("changedAt");
    text["exported"] = draft.at("exported");
    return text.dump() + "\n";
}

}  // namespace markhaven::services
