#pragma once

#include <functional>
#include <initializer_list>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

#include "protocol/background.hpp"
#include "protocol/responder.hpp"

// What the requests on files the host keeps in the profile folder (the draft,
// the class list) share. None of them takes a path: each file has one place.
namespace markhaven::services {

// A path or any other steer is refused, never silently ignored.
void refuseArgumentsBeyond(const nlohmann::json& args,
                           std::initializer_list<std::string_view> taken);

// Runs `change` on a worker thread and answers null, or its failure text.
void answerAfter(Background& background, std::function<std::optional<std::string>()> change,
                 Responder& responder);

}  // namespace markhaven::services
