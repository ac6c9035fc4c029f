/*
 * Loads the shared materials that the image, sprite and spine models use and checks that none is
 * missing.
 */
#include <gtest/gtest.h>

#include "engine/assets/Resources.h"
#include "engine/render/Material.h"
#include "framework/runtime/models/ImageModel.h"
#include "framework/runtime/models/SpineModel.h"
#include "tests/framework/runtime/RuntimeTestSupport.h"

namespace {

class ModelContentTest : public runtimetest::RuntimeTest {};

TEST_F(ModelContentTest, EveryBuiltInMaterialTheModelsNameResolves) {
    EXPECT_NE(ImageModel::GrayMaterial(), nullptr);
    EXPECT_NE(SpriteModel::DefaultMaterial(), nullptr);
    EXPECT_NE(engine::Resources::Load<engine::Material>(UISpinePrefabModel::kGrayMaterialPath), nullptr);
    // Null checks alone would pass if both calls gave the same material, so they are compared.
    EXPECT_NE(ImageModel::GrayMaterial(), SpriteModel::DefaultMaterial());
}

}  // namespace
