#pragma once

#include <windows.h>

namespace markhaven::services {

// An open handle, closed when it goes out of scope.
struct Handle {
    Handle() = default;
    explicit Handle(HANDLE opened) : value(opened) {}
    Handle(const Handle&) = delete;
    Handle& operator=(const Handle&) = delete;
    ~Handle() {
        if (value != INVALID_HANDLE_VALUE) {
            CloseHandle(value);
        }
    }

    HANDLE value = INVALID_HANDLE_VALUE;
};

}  // namespace markhaven::services
