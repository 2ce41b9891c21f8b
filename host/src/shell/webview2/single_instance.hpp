#pragma once

#include <windows.h>

#include <string>

namespace markhaven::shell::webview2 {

// One window per user session: a named mutex held while the program runs. A
// second start brings the first one's window forward and ends.
class SingleInstance {
  public:
    explicit SingleInstance(const std::string& bundleIdentifier);
    SingleInstance(const SingleInstance&) = delete;
    SingleInstance& operator=(const SingleInstance&) = delete;
    ~SingleInstance();

    // Whether another Markhaven was running; its window was then brought forward.
    bool shownElsewhere() const { return shownElsewhere_; }
    // Whether that other one's window does not answer (hung), or never came.
    bool elsewhereNotAnswering() const { return notAnswering_; }

  private:
    HANDLE mutex_ = nullptr;
    bool shownElsewhere_ = false;
    bool notAnswering_ = false;
};

}  // namespace markhaven::shell::webview2
