#pragma once

#include <nlohmann/json.hpp>

#include "protocol/background.hpp"
#include "protocol/binder.hpp"
#include "services/profile_book.hpp"

namespace markhaven::services {

// Binds the class list's requests (load, keep, discard), working on the list
// of the current test's class in `book`, with the book's work on
// `background`. None takes a path: the list has one place, the book.
void bindClassListCommands(Binder& binder, ProfileBook& book, Background& background);

// The list of a class list that classListProblem found sound.
storage::ClassRoll classRollOf(const nlohmann::json& list);

}  // namespace markhaven::services
