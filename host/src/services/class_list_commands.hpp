#pragma once

#include "services/background.hpp"
#include "services/binder.hpp"
#include "services/class_list_store.hpp"

namespace markhaven::services {

// Binds the class list's requests (load, keep, discard), working on `store`
// with its file work on `background`. None takes a path: the list has one
// place, in the profile folder.
void bindClassListCommands(Binder& binder, ClassListStore& store, Background& background);

}  // namespace markhaven::services
