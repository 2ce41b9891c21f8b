#include "services/file_answers.hpp"

#include "storage/platform_files.hpp"

namespace markhaven::services {
namespace {

struct KindText {
    storage::FileProblem::Kind kind;
    std::string_view text;
};

// The problems the system has no message for.
constexpr KindText kKindTexts[] = {
    {storage::FileProblem::Kind::NotRegular, "not a regular file"},
    {storage::FileProblem::Kind::TooLarge, "the file is larger than 16 MiB"},
    {storage::FileProblem::Kind::NotTheChosenFile, "not the file that was chosen"},
};

}  // namespace

std::string fileProblemText(std::string_view requestedPath, const storage::FileProblem& problem) {
    const std::string named = "path: " + std::string(requestedPath) + ": ";
    for (const auto& [kind, text] : kKindTexts) {
        if (kind == problem.kind) {
            return named + std::string(text);
        }
    }
    return named + storage::describe(problem);
}

std::string writeProblemText(std::string_view requestedPath, const storage::WriteProblem& problem) {
    const storage::FileProblem& why = problem.problem;
    std::string text = storage::describe(why);
    if (problem.step == storage::WriteProblem::Step::Reaching) {
        text = "path: " + std::string(requestedPath) + ": " +
               (why.kind == storage::FileProblem::Kind::NotRegular ? "not a regular file" : text);
    }
    if (problem.notPutBack) {
        text += "; the earlier contents could not be put back: " +
                storage::describe(*problem.notPutBack);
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
