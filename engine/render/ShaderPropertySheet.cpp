/*
 * Reads and edits a map from property id to a typed value. Typed getters look the id up, take the
 * stored alternative if it matches, convert between float and int or between colour and vector,
 * and otherwise return a default. Texture offset and scale share one vector entry, so their
 * setters read it, change half and write it back.
 */
#include "engine/render/ShaderPropertySheet.h"

#include <string>

namespace engine {

namespace {
// The id of the placement entry: "_MainTex" gives the id of "_MainTex_ST". Setters and getters
// must both go through here to meet at the same entry.
int32_t StId(std::string_view textureName) {
    return Shader::PropertyToID(std::string(textureName) + "_ST");
}
}  // namespace

float ShaderPropertySheet::GetFloat(int32_t id) const {
    auto it = values_.find(id);
    if (it == values_.end()) return 0.f;
    if (auto* f = std::get_if<float>(&it->second)) return *f;
    // Ints beyond 2^24 in magnitude may be rounded, as a float cannot hold each of them exactly.
    if (auto* i = std::get_if<int32_t>(&it->second)) return static_cast<float>(*i);
    return 0.f;
}

int32_t ShaderPropertySheet::GetInt(int32_t id) const {
    auto it = values_.find(id);
    if (it == values_.end()) return 0;
    if (auto* i = std::get_if<int32_t>(&it->second)) return *i;
    if (auto* f = std::get_if<float>(&it->second)) return CheckedToInt(*f);
    return 0;
}

Color ShaderPropertySheet::GetColor(int32_t id) const {
    auto it = values_.find(id);
    if (it == values_.end()) return Color(0, 0, 0, 0);
    if (auto* c = std::get_if<Color>(&it->second)) return *c;
    if (auto* v = std::get_if<Vector4>(&it->second)) return Color(v->x, v->y, v->z, v->w);
    return Color(0, 0, 0, 0);
}

Vector4 ShaderPropertySheet::GetVector(int32_t id) const {
    auto it = values_.find(id);
    if (it == values_.end()) return Vector4(0, 0, 0, 0);
    if (auto* v = std::get_if<Vector4>(&it->second)) return *v;
    if (auto* c = std::get_if<Color>(&it->second)) return Vector4(c->r, c->g, c->b, c->a);
    return Vector4(0, 0, 0, 0);
}

Matrix4x4 ShaderPropertySheet::GetMatrix(int32_t id) const {
    auto it = values_.find(id);
    if (it != values_.end())
        if (auto* m = std::get_if<Matrix4x4>(&it->second)) return *m;
    return Matrix4x4();
}

Vector4 ShaderPropertySheet::Placement(std::string_view textureName) const {
    const int32_t id = StId(textureName);
    // GetVector alone would give zero for an unset entry, which would mean a scale of zero. The
    // explicit check makes it scale one, offset zero.
    return HasProperty(id) ? GetVector(id) : Vector4(1, 1, 0, 0);
}

// Starts from the current placement so the scale survives: offset (0.5, 0) on an unset texture
// stores (1, 1, 0.5, 0).
void ShaderPropertySheet::SetTextureOffset(std::string_view textureName, const Vector2& offset) {
    Vector4 st = Placement(textureName);
    st.z = offset.x;
    st.w = offset.y;
    SetVector(StId(textureName), st);
}

void ShaderPropertySheet::SetTextureScale(std::string_view textureName, const Vector2& scale) {
    Vector4 st = Placement(textureName);
    st.x = scale.x;
    st.y = scale.y;
    SetVector(StId(textureName), st);
}

Vector2 ShaderPropertySheet::GetTextureOffset(std::string_view textureName) const {
    const Vector4 st = Placement(textureName);
    return Vector2(st.z, st.w);
}

Vector2 ShaderPropertySheet::GetTextureScale(std::string_view textureName) const {
    const Vector4 st = Placement(textureName);
    return Vector2(st.x, st.y);
}

// Returns a copy in the type it was stored as, with none of the typed getters' conversions.
std::optional<ShaderPropertySheet::Value> ShaderPropertySheet::Get(int32_t id) const {
    auto it = values_.find(id);
    if (it == values_.end()) return std::nullopt;
    return it->second;
}

// An overwritten entry takes the other sheet's type as well as its value; ids found only in this
// sheet stay.
void ShaderPropertySheet::Overlay(const ShaderPropertySheet& other) {
    for (const auto& [id, value] : other.values_)
        values_[id] = value;
}

}  // namespace engine
