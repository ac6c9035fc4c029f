#pragma once
// Markers that tell an editor how to draw a serialised field. At run time they keep
// only what is listed here; nothing in the game reads them, and a field carries one
// through its type description when an editor needs it.

#include <cstdint>
#include <string>

namespace EngineExtensions {

// How an axis field is edited.
enum class AxisUsage : int32_t { Direction6 = 0, Direction6Mask = 1, Axis3 = 2, Axis3Mask = 3, Plane3 = 4 };

// Editing mode of a get/set field, read per field kind; several kinds share a value.
enum class GetSetMode : int32_t {
    Default = 0,
    BoolToggleLeft = 1,
    IntLayer = 1,
    EnumFlags = 1,
    ColorAlphaFlag = 1,
    ColorHDRFlag = 2,
    StringArea = 1,
    StringTag = 2,
    StringPassword = 3,
    GradientHDRFlag = 2,
    ObjectSceneOnly = 1,
    ObjectAssetsOnly = 2,
};

// Base of the field-display markers.
class FieldDisplayAttribute {
public:
    virtual ~FieldDisplayAttribute() = default;
};

class LabelAttribute : public FieldDisplayAttribute {
public:
    explicit LabelAttribute(const std::string& /*label*/) {}
};

class TrimAttribute : public FieldDisplayAttribute {
public:
    explicit TrimAttribute(bool delayed = false) : _delayed(delayed) {}
    bool _delayed;
};

class IndentAttribute : public FieldDisplayAttribute {
public:
    explicit IndentAttribute(int32_t indentLevel = 1) : _indentLevel(indentLevel) {}
    int32_t _indentLevel;
};

class AxisUsageAttribute : public FieldDisplayAttribute {
public:
    explicit AxisUsageAttribute(AxisUsage usage) : _usage(usage) {}
    AxisUsage _usage;
};

class ClampAttribute : public FieldDisplayAttribute {
public:
    ClampAttribute(float /*min*/, float /*max*/) {}
};

class DisableAttribute : public FieldDisplayAttribute {
public:
    explicit DisableAttribute(int32_t /*indent*/ = 0) {}
    DisableAttribute(const std::string& /*fieldOrProperty*/, bool /*disableValue*/, int32_t /*indent*/ = 0) {}
};

class EulerAnglesAttribute : public FieldDisplayAttribute {};

class LayerAttribute : public FieldDisplayAttribute {};

class GetSetAttribute : public FieldDisplayAttribute {
public:
    explicit GetSetAttribute(const std::string& /*propertyName*/, const std::string& /*label*/ = {},
                             GetSetMode /*mode*/ = GetSetMode::Default) {}
};

class ToggleButtonAttribute : public FieldDisplayAttribute {
public:
    explicit ToggleButtonAttribute(const std::string& /*text*/, bool /*indent*/ = false) {}
    ToggleButtonAttribute(const std::string& /*label*/, const std::string& /*trueText*/,
                          const std::string& /*falseText*/) {}
};

}  // namespace EngineExtensions
