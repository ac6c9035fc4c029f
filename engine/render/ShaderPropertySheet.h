#pragma once
// A set of shader property values keyed by property id (see Shader::PropertyToID):
// floats, ints, colours, vectors, matrices and texture placements (offset and scale,
// as "_MainTex_ST" holds them). Materials and material property blocks keep one each;
// a renderer draws with its material's sheet overridden by its block's.

#include <cstdint>
#include <optional>
#include <string_view>
#include <unordered_map>
#include <variant>

#include "engine/math/Color.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector4.h"
#include "engine/render/Shader.h"

namespace engine {

class ShaderPropertySheet {
public:
    using Value = std::variant<float, int32_t, Color, Vector4, Matrix4x4>;

    void SetFloat(int32_t id, float value) { values_[id] = value; }
    void SetInt(int32_t id, int32_t value) { values_[id] = value; }
    void SetColor(int32_t id, const Color& value) { values_[id] = value; }
    void SetVector(int32_t id, const Vector4& value) { values_[id] = value; }
    void SetMatrix(int32_t id, const Matrix4x4& value) { values_[id] = value; }

    // The stored value converted as the engine does (an int read as a float, a colour
    // read as a vector and back); the type's zero when the property is not set.
    float GetFloat(int32_t id) const;
    int32_t GetInt(int32_t id) const;
    Color GetColor(int32_t id) const;
    Vector4 GetVector(int32_t id) const;
    Matrix4x4 GetMatrix(int32_t id) const;

    // A texture's placement: (scale x, scale y, offset x, offset y) under
    // "<name>_ST"; scale one and offset zero when not set.
    void SetTextureOffset(std::string_view textureName, const Vector2& offset);
    void SetTextureScale(std::string_view textureName, const Vector2& scale);
    Vector2 GetTextureOffset(std::string_view textureName) const;
    Vector2 GetTextureScale(std::string_view textureName) const;

    bool HasProperty(int32_t id) const { return values_.count(id) != 0; }
    std::optional<Value> Get(int32_t id) const;
    bool isEmpty() const { return values_.empty(); }
    int32_t Count() const { return static_cast<int32_t>(values_.size()); }
    void Clear() { values_.clear(); }
    // Writes every value of `other` over this sheet's.
    void Overlay(const ShaderPropertySheet& other);

private:
    Vector4 Placement(std::string_view textureName) const;
    std::unordered_map<int32_t, Value> values_;
};

}  // namespace engine
