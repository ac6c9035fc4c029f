#pragma once
// The JSON node type every table reads from. Member order is kept, so that a
// table whose root is an object takes its rows in the order they were written.

#include <nlohmann/json.hpp>

namespace cfg {

using Json = nlohmann::ordered_json;

}  // namespace cfg
