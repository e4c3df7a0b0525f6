#pragma once

#include <nlohmann/json_fwd.hpp>

namespace Engine {

/// The one JSON type. Headers include this file; only a .cpp file includes <nlohmann/json.hpp>.
using Json = nlohmann::ordered_json;

}  // namespace Engine
