#pragma once

#include "protocol/binder.hpp"
#include "services/print_dialog.hpp"

namespace markhaven::services {

// Binds the request that prints the page through `dialog`. It takes no
// arguments, answers true once the page was sent to print and false when the
// user cancelled, and fails with the reason when printing failed. One dialog
// at a time: a second request while it is shown fails at once.
void bindPrintCommand(Binder& binder, PrintDialog& dialog);

}  // namespace markhaven::services
