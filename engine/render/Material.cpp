/*
 * Constructs and copies materials, each made of a shader name, a render queue and the inherited
 * property sheet.
 */
#include "engine/render/Material.h"

namespace engine {

Material::Material(std::string shaderName, std::string name)
    : Object(std::move(name)), shaderName_(std::move(shaderName)) {}

Material::Material(const Material& source)
    : Object(source),
      ShaderProperties(source),
      shaderName_(source.shaderName_),
      renderQueue_(source.renderQueue_) {}

// Unlike the copy constructor, this leaves the Object part as it was.
void Material::CopyPropertiesFromMaterial(const Material& source) {
    shaderName_ = source.shaderName_;
    renderQueue_ = source.renderQueue_;
    sheet() = source.sheet();
}

}  // namespace engine
