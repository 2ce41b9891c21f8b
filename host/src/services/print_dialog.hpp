#pragma once

#include <functional>
#include <optional>
#include <string>

namespace markhaven::services {

// The desktop's print dialog for the page the window shows, printed by the web
// view itself (its printers include printing to a PDF file). `show` returns at
// once; `closed` runs later on the same thread: with whether the page was sent
// to print, and the failure text when printing then failed.
class PrintDialog {
  public:
    struct Outcome {
        bool printed = false;
        std::optional<std::string> failure;
    };
    using Closed = std::function<void(Outcome outcome)>;

    virtual ~PrintDialog() = default;
    virtual void show(Closed closed) = 0;
    // The title the page gives the next print, which names its job and a
    // file it prints to; a dialog that names them its own way ignores it.
    virtual void nameNext(const std::string& /*title*/) {}
};

}  // namespace markhaven::services
