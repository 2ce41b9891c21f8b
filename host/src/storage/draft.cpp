#include "storage/draft.hpp"

#include <cmath>
#include <cstddef>

#include "contracts/page_contracts.hpp"

namespace markhaven::services {
namespace {

using contracts::draftChangedAtMember;
using contracts::draftExportedMember;
using contracts::draftRecordsMember;
using nlohmann::json;

constexpr std::size_t kLongestText = 64;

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
    const std::string recordsName(draftRecordsMember);
    const auto records = draft.find(draftRecordsMember);
    if (records == draft.end()) {
        return recordsName + " is missing";
    }
    if (!records->is_array()) {
        return recordsName + " must be a list";
    }
    for (std::size_t i = 0; i < records->size(); ++i) {
        const json& record = (*records)[i];
        const std::string name = recordsName + "[" + std::to_string(i) + "]";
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
    const std::string changedAtName(draftChangedAtMember);
    const auto changedAt = draft.find(draftChangedAtMember);
    if (changedAt == draft.end()) {
        return changedAtName + " is missing";
    }
    // A page's NaN or Infinity arrives as null.
    if (!changedAt->is_number() || !std::isfinite(changedAt->get<double>())) {
        return changedAtName + " must be a finite number";
    }
    const std::string exportedName(draftExportedMember);
    const auto exported = draft.find(draftExportedMember);
    if (exported == draft.end()) {
        return exportedName + " is missing";
    }
    if (!exported->is_boolean()) {
        return exportedName + " must be true or false";
    }
    return std::nullopt;
}

std::string draftText(const json& draft) {
    // The number is copied as it was read, so 1765700000000 stays an integer.
    nlohmann::ordered_json text;
    for (const std::string_view member :
         {draftRecordsMember, draftChangedAtMember, draftExportedMember}) {
        text[std::string(member)] = draft.at(member);
    }
    return text.dump() + "\n";
}

}  // namespace markhaven::services
