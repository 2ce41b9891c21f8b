#pragma once

#include <string>
#include <vector>

#include "services/print_dialog.hpp"

namespace markhaven::services {

// Keeps each dialog open until the test closes it with an outcome.
class HeldPrintDialog : public PrintDialog {
  public:
    void show(Closed closed) override { open.push_back(std::move(closed)); }
    void nameNext(const std::string& title) override { titles.push_back(title); }
    std::vector<Closed> open;
    std::vector<std::string> titles;
};

}  // namespace markhaven::services
