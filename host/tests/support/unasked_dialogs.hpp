#pragma once

#include <gtest/gtest.h>

#include "services/open_dialog.hpp"
#include "services/save_dialog.hpp"

namespace markhaven::services {

// Dialogs for tests whose requests never ask for one.
class NoSaveDialog : public SaveDialog {
  public:
    void show(const SaveDialogOptions&, Closed) override {
        ADD_FAILURE() << "no dialog is asked for";
    }
};

class NoOpenDialog : public OpenDialog {
  public:
    void show(const OpenDialogOptions&, Closed) override {
        ADD_FAILURE() << "no dialog is asked for";
    }
};

}  // namespace markhaven::services
