#include "storage/class_list.hpp"

#include <cstddef>

#include "contracts/page_contracts.hpp"

namespace markhaven::services {
namespace {

using contracts::classListSheetMember;
using contracts::classListSourceMember;
using contracts::classListStudentsMember;
using nlohmann::json;

// Far above any school's roll; a longer list is not one the page read.
constexpr std::size_t kMostStudents = 100000;

struct TextLimits {
    bool mayBeEmpty;
    std::size_t longest;
};
constexpr TextLimits kNumberLimits{false, 64};
constexpr TextLimits kNameLimits{true, 256};
constexpr TextLimits kSourceLimits{false, 1024};
constexpr TextLimits kSheetLimits{true, 256};

std::optional<std::string> textProblem(const json& text, const std::string& name,
                                       TextLimits limits) {
    if (!text.is_string()) {
        return name + " must be text";
    }
    const auto& value = text.get_ref<const std::string&>();
    if (value.empty() && !limits.mayBeEmpty) {
        return name + " is empty";
    }
    if (value.size() > limits.longest) {
        return name + " is longer than " + std::to_string(limits.longest) + " bytes";
    }
    if (value.find('\0') != std::string::npos) {
        return name + " contains a NUL character";
    }
    return std::nullopt;
}

std::optional<std::string> studentsProblem(const json& list) {
    const std::string studentsName(classListStudentsMember);
    const auto students = list.find(classListStudentsMember);
    if (students == list.end()) {
        return studentsName + " is missing";
    }
    if (!students->is_array()) {
        return studentsName + " must be a list";
    }
    if (students->size() > kMostStudents) {
        return studentsName + " holds more than " + std::to_string(kMostStudents) + " students";
    }
    for (std::size_t i = 0; i < students->size(); ++i) {
        const json& student = (*students)[i];
        const std::string name = studentsName + "[" + std::to_string(i) + "]";
        if (!student.is_array() || student.size() != 2) {
            return name + " must be a pair of texts [number, name]";
        }
        if (auto problem = textProblem(student[0], name + "[0]", kNumberLimits)) {
            return problem;
        }
        if (auto problem = textProblem(student[1], name + "[1]", kNameLimits)) {
            return problem;
        }
    }
    return std::nullopt;
}

}  // namespace

std::optional<std::string> classListProblem(const json& list) {
    if (!list.is_object()) {
        return "it is not a JSON object";
    }
    if (auto problem = studentsProblem(list)) {
        return problem;
    }
    const std::string sourceName(classListSourceMember);
    const auto source = list.find(classListSourceMember);
    if (source == list.end()) {
        return sourceName + " is missing";
    }
    if (auto problem = textProblem(*source, sourceName, kSourceLimits)) {
        return problem;
    }
    const std::string sheetName(classListSheetMember);
    const auto sheet = list.find(classListSheetMember);
    if (sheet == list.end()) {
        return sheetName + " is missing";
    }
    if (!sheet->is_null()) {
        return textProblem(*sheet, sheetName, kSheetLimits);
    }
    return std::nullopt;
}

std::string classListText(const json& list) {
    nlohmann::ordered_json kept;
    for (const std::string_view member :
         {classListStudentsMember, classListSourceMember, classListSheetMember}) {
        kept[std::string(member)] = list.at(member);
    }
    return kept.dump() + "\n";
}

}  // namespace markhaven::services
