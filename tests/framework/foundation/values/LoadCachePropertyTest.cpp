/*
 * Checks how LoadCacheProperty turns a path into an engine object through the chosen resolver, and
 * when it keeps the result. The tests register materials or shaders in the global Resources and
 * ShaderLibrary tables, read the property, and compare pointers to tell a cached object from a
 * newly resolved one. A failed lookup or an object of another type must read as null.
 */
#include "framework/foundation/values/LoadCacheProperty.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/assets/Resources.h"
#include "engine/render/Material.h"
#include "engine/render/ShaderLibrary.h"
#include "tests/support/EngineTest.h"

using KorvoCommon::LoadCacheProperty;
using KorvoCommon::ResolverType;

namespace {

class LoadCachePropertyTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Both tables are global, so they are emptied before and after a test; otherwise an entry
        // registered by one test could satisfy a lookup in another.
        engine::Resources::Clear();
        engine::ShaderLibrary::Clear();
    }
    void TearDown() override {
        engine::Resources::Clear();
        engine::ShaderLibrary::Clear();
        EngineTest::TearDown();
    }
};

}  // namespace

TEST_F(LoadCachePropertyTest, WrapShaderToMatMakesOneNamedMaterialUntilItIsDestroyed) {
    engine::ShaderLibrary::Register("UI/Grey");
    LoadCacheProperty<engine::Material> p("UI/Grey", ResolverType::WrapShaderToMat);
    engine::Material* first = p.Get();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->name(), "Wrap2Mat_UI/Grey");
    EXPECT_EQ(first->shaderName(), "UI/Grey");
    EXPECT_EQ(p.Get(), first);

    // Destroying the material must invalidate the cached entry. The next read then wraps the
    // shader again and yields a different object rather than the destroyed one.
    engine::Object::DestroyImmediate(first);
    engine::Material* second = p;  // the conversion resolves again
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second, first);

    LoadCacheProperty<engine::Material> missing("Nope", ResolverType::WrapShaderToMat);
    EXPECT_EQ(missing.Get(), nullptr);
}

TEST_F(LoadCachePropertyTest, ResourcesAndShadersOnlyOfTheAskedType) {
    auto mat = std::make_shared<engine::Material>("S", "mat");
    engine::Resources::Register("Materials/Glow", mat);
    LoadCacheProperty<engine::Material> resource("Materials/Glow", ResolverType::Resources);
    EXPECT_EQ(resource.Get(), mat.get());
    // The path is registered, but as a Material, so asking for a ShaderAsset must give null
    // instead of a wrongly cast pointer.
    LoadCacheProperty<engine::ShaderAsset> wrongType("Materials/Glow", ResolverType::Resources);
    EXPECT_EQ(wrongType.Get(), nullptr);

    const auto shader = engine::ShaderLibrary::Register("Sprites/Default");
    LoadCacheProperty<engine::ShaderAsset> found("Sprites/Default", ResolverType::ShaderFind);
    EXPECT_EQ(found.Get(), shader.get());
    LoadCacheProperty<engine::Material> notAMaterial("Sprites/Default", ResolverType::ShaderFind);
    EXPECT_EQ(notAMaterial.Get(), nullptr);
}

TEST_F(LoadCachePropertyTest, NothingIsCachedWhileResolutionYieldsNothing) {
    int calls = 0;
    // Starts out empty and is captured by reference, so assigning it later changes what the
    // resolver returns.
    std::shared_ptr<engine::Material> result;
    LoadCacheProperty<engine::Material> custom("x", ResolverType::Custom, [&](const std::string& path) {
        ++calls;
        EXPECT_EQ(path, "x");
        return result;
    });
    EXPECT_EQ(custom.Get(), nullptr);
    EXPECT_EQ(custom.Get(), nullptr);
    EXPECT_EQ(calls, 2);
    result = std::make_shared<engine::Material>("S");
    EXPECT_EQ(custom.Get(), result.get());
    custom.Get();
    // The two empty results were not cached and cost a call each. The third call produced the
    // material, and the fourth read was answered from the cache.
    EXPECT_EQ(calls, 3);

    LoadCacheProperty<engine::Material> database("x", ResolverType::AssetDatabase);
    EXPECT_EQ(database.Get(), nullptr);
    LoadCacheProperty<engine::Material> noFunction("x", ResolverType::Custom);
    EXPECT_EQ(noFunction.Get(), nullptr);
    // A resolver value forced in by a cast must also end in null, not in an exception.
    LoadCacheProperty<engine::Material> unknown("x", static_cast<ResolverType>(42));
    EXPECT_EQ(unknown.Get(), nullptr);
}
