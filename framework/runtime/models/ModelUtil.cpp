/*
 * Maps a model type to a new model owned by the caller, who must still call its Init, and clears
 * the static material slots.
 */
#include "framework/runtime/models/ModelUtil.h"

#include "framework/runtime/models/ImageModel.h"
#include "framework/runtime/models/SpineModel.h"

std::unique_ptr<BaseAnimModel> ModelUtil::GetAnimModel(E_ModelType modelType) {
    switch (modelType) {
        case E_ModelType::Image:
            return std::make_unique<ImageModel>();
        case E_ModelType::Sprite:
            return std::make_unique<SpriteModel>();
        case E_ModelType::Spine:
            return std::make_unique<SpineModel>();
        default:
            return nullptr;
    }
}

void ModelUtil::ResetForTests() {
    // The gray slot serves sprite models too.
    ImageModel::ResetMaterials();
    SpriteModel::ResetMaterials();
}
