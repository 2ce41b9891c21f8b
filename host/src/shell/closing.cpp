#include "shell/closing.hpp"

namespace markhaven::shell {

CloseStep Closing::requested(bool pageShown) {
    if (!question_ || !pageShown) {
        return CloseStep::Close;
    }
    if (asking_) {
        return CloseStep::Nothing;
    }
    asking_ = true;
    awaited_ = ++asked_;
    return CloseStep::AskPage;
}

CloseStep Closing::pageAnswered(std::optional<double> unexported) {
    if (awaited_ == 0) {
        return CloseStep::Nothing;
    }
    awaited_ = 0;
    return decide(unexported);
}

CloseStep Closing::pageTookTooLong(unsigned asked) {
    if (awaited_ == 0 || awaited_ != asked) {
        return CloseStep::Nothing;
    }
    awaited_ = 0;
    return decide(std::nullopt);
}

CloseStep Closing::decide(std::optional<double> unexported) {
    return question_(unexported) ? CloseStep::AskTeacher : CloseStep::Close;
}

CloseStep Closing::teacherAnswered(CloseAnswer answer) {
    switch (answer) {
        case CloseAnswer::Export:
            return CloseStep::ExportOnPage;
        case CloseAnswer::CloseAnyway:
            return CloseStep::Close;
        case CloseAnswer::GoBack:
            break;
    }
    asking_ = false;
    return CloseStep::Nothing;
}

CloseStep Closing::exportFinished(bool exported) {
    if (exported) {
        return CloseStep::Close;
    }
    asking_ = false;
    return CloseStep::Nothing;
}

}  // namespace markhaven::shell
