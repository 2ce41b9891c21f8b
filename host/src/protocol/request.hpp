#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

namespace markhaven::services {

// One page-to-host request: the module and command it names, and the
// command's arguments as a JSON object.
struct Request {
    std::string module;
    std::string command;
    nlohmann::json args;
};

// Reads the JSON text a page posted; throws BadRequest with the reason when it
// is not a request.
Request parseRequest(std::string_view text);

}  // namespace markhaven::services
