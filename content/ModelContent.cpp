/*
 * Puts the materials that models look up by path into the engine's resources, each only if loading
 * its path finds nothing, so repeated calls keep the existing objects.
 */
#include "content/ModelContent.h"

#include <memory>

#include "engine/assets/Resources.h"
#include "engine/render/Material.h"
#include "framework/runtime/models/ImageModel.h"
#include "framework/runtime/models/SpineModel.h"

namespace KorvoContent {

void RegisterModelContent() {
    // This one check stands for both gray paths, which share a single material object.
    if (!engine::Resources::Load<engine::Material>(ImageModel::kGrayMaterialPath)) {
        auto gray = std::make_shared<engine::Material>("Korvo/UIGray", "UIGray");
        engine::Resources::Register(ImageModel::kGrayMaterialPath, gray);
        engine::Resources::Register(UISpinePrefabModel::kGrayMaterialPath, gray);
    }
    if (!engine::Resources::Load<engine::Material>(SpriteModel::kDefaultMaterialPath))
        engine::Resources::Register(SpriteModel::kDefaultMaterialPath,
                                    std::make_shared<engine::Material>("Sprites/Default", "DefaultSprite"));
}

}  // namespace KorvoContent
