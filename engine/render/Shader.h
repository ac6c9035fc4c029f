#pragma once
// Shader property ids: every property name ("_MainTex", "_Progress", ...) gets one
// int id for the run, handed out in the order names are first asked about (from 1).
// Ids are never reused or reset, so code may cache them in statics.

#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

class Shader {
public:
    Shader() = delete;
    // The id of a property name; the same name always gives the same id. Thread-safe.
    static int32_t PropertyToID(std::string_view name);
    // The name an id was made from; empty for an id never handed out.
    static std::string PropertyName(int32_t id);
};

}  // namespace engine
