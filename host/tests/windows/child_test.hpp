#pragma once

#include <gtest/gtest.h>
#include <windows.h>

#include <string>
#include <string_view>

namespace markhaven::testing_windows {

// This test program started again as a child that runs only the test
// `filter` names (a DISABLED_ one, which runs only so); it is ended at a
// moment of the caller's choosing, as a kill would end the program.
class ChildTest {
  public:
    explicit ChildTest(std::wstring_view filter) {
        wchar_t self[MAX_PATH] = {};
        EXPECT_GT(GetModuleFileNameW(nullptr, self, MAX_PATH), 0u);
        std::wstring command = L"\"" + std::wstring(self) +
                               L"\" --gtest_also_run_disabled_tests --gtest_filter=" +
                               std::wstring(filter);
        STARTUPINFOW startup{};
        startup.cb = sizeof startup;
        started_ = CreateProcessW(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr,
                                  nullptr, &startup, &child_);
        EXPECT_TRUE(started_) << "the child did not start";
    }
    ~ChildTest() {
        terminate();
        if (started_) {
            CloseHandle(child_.hThread);
            CloseHandle(child_.hProcess);
        }
    }
    ChildTest(const ChildTest&) = delete;
    ChildTest& operator=(const ChildTest&) = delete;

    bool running() const {
        return started_ && WaitForSingleObject(child_.hProcess, 0) == WAIT_TIMEOUT;
    }

    // Ends the child at once and waits until it has gone.
    void terminate() {
        if (running()) {
            TerminateProcess(child_.hProcess, 9);
            WaitForSingleObject(child_.hProcess, INFINITE);
        }
    }

  private:
    bool started_ = false;
    PROCESS_INFORMATION child_{};
};

}  // namespace markhaven::testing_windows
