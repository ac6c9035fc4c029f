#pragma once
// ModelUtil: makes a model by type.

#include <memory>

#include "framework/runtime/models/BaseModel.h"

class ModelUtil {
public:
    ModelUtil() = delete;

    // A new, uninitialised ImageModel, SpriteModel or SpineModel for Image,
    // Sprite or Spine; null for any other type (their targets are made apart).
    static std::unique_ptr<BaseAnimModel> GetAnimModel(E_ModelType modelType);

    // Forgets the models' class-level materials (tests).
    static void ResetForTests();
};
