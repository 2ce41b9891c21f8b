#include "services/file_answers.hpp"

#include "storage/platform_files.hpp"

namespace markhaven::services {
namespace {

struct KindText {
    FileProblem::Kind kind;
    std::string_view text;
};

// The problems the system has no message for.
constexpr KindText kKindTexts[] = {
    {FileProblem::Kind::NotRegular, "not a regular file"},
    {FileProblem::Kind::TooLarge, "the file is larger than 16 MiB"},
    {FileProblem::Kind::NotTheChosenFile, "not the file that was chosen"},
};

}  // namespace

std::string fileProblemText(std::string_view requestedPath, const FileProblem& problem) {
    const std::string named = "path: " + std::string(requestedPath) + ": ";
    for (const auto& [kind, text] : kKindTexts) {
        if (kind == problem.kind) {
            return named + std::string(text);
        }
    }
    return named + describe(problem);
}

std::string writeProblemText(std::string_view requestedPath, const WriteProblem& problem) {
    const FileProblem& why = problem.problem;
    std::string text = describe(why);
    if (problem.step == WriteProblem::Step::Reaching) {
        text = "path: " + std::string(requestedPath) + ": " +
               (why.kind == FileProblem::Kind::NotRegular ? "not a regular file" : text);
    }
    if (problem.notPutBack) {
        text += "; the earlier contents could not be put back: " + describe(*problem.notPutBack);
    }
    if (!problem.newKeptAs.empty()) {
        text += "; the new contents are kept in " + problem.newKeptAs;
        if (!problem.oldKeptAs.empty()) {
            text += ", the old ones in " + problem.oldKeptAs;
        }
    }
    return text;
}

}  // namespace markhaven::services
