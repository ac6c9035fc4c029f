/*
 * Runs the models that put sprites, skeletons and prefabs onto engine components, against
 * catalogue entries made up for the tests. Init binds a model to its component, SetResPath asks
 * for an asset, and the result appears on a later Step, so a test can act in between. Hold and
 * ReleaseHold stretch that gap for one address, which lets a model be redirected, released or
 * destroyed before its asset comes. Gray, animation and similar settings may be given while the
 * asset is still on its way. The last two tests cover components that reset trails, skeletons and
 * particles when their object is shown again.
 */
#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/animation/SkeletonAnimation.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "engine/ui/Image.h"
#include "framework/runtime/models/ImageModel.h"
#include "framework/runtime/models/ModelComponents.h"
#include "framework/runtime/models/ModelUtil.h"
#include "framework/runtime/models/SpineModel.h"
#include "tests/framework/runtime/RuntimeTestSupport.h"

using engine::AssetDatabase;
using engine::GameObject;
using engine::Vector3;
using Json = nlohmann::ordered_json;

namespace {

class ModelsTest : public runtimetest::RuntimeTest {
protected:
    void SetUp() override {
        RuntimeTest::SetUp();
        // Coin has a size that the native-size check can recognise; Gem is left with no properties
        // because only its name is looked at.
        AssetDatabase::AddCatalogEntry("Icon/Coin", "Sprite", Json::parse(R"({"width": 64, "height": 32})"));
        AssetDatabase::AddCatalogEntry("Icon/Gem", "Sprite", Json::object());
        AssetDatabase::AddCatalogEntry("Spine/Hero", "SkeletonData",
                                       Json::parse(R"({"animations": {"Idle": 1, "Run": 0.5}})"));
    }

    static engine::Image* MakeImage() {
        return GameObject::Create("icon", true)->AddComponent<engine::Image>();
    }
    // Loads the skeleton data at once, without a Step, and shares its ownership with the caller.
    // The cast gives null if the asset has another type.
    static std::shared_ptr<engine::SkeletonData> HeroData() {
        return std::dynamic_pointer_cast<engine::SkeletonData>(
            AssetDatabase::LoadOwnedImmediate("Spine/Hero", typeid(engine::SkeletonData)));
    }
    // An empty string stands for no sprite, so comparisons need no null check of their own.
    static std::string SpriteName(const engine::Image* image) {
        return image->sprite() != nullptr ? image->sprite()->name() : "";
    }
};

TEST_F(ModelsTest, AnImageModelLoadsANewAddressOnceAndShowsTheSpriteOnArrival) {
    engine::Image* image = MakeImage();
    ImageModel model;
    model.SetResPath("Icon/Coin");  // before Init: kept for Init
    EXPECT_EQ(AssetDatabase::RequestCount("Icon/Coin"), 0);
    model.Init(image);
    model.SetResPath("Icon/Coin");
    // Init and the repeated call name the same address and together cause a single request.
    EXPECT_EQ(AssetDatabase::RequestCount("Icon/Coin"), 1);
    EXPECT_FALSE(image->enabled());  // hidden until the sprite arrives
    // Set while the sprite is still on its way, so the size must be applied on arrival: 64 × 32 as
    // in the catalogue.
    model.SetNativeSize(true);
    Step();
    EXPECT_EQ(SpriteName(image), "Coin");
    EXPECT_TRUE(image->enabled());
    EXPECT_EQ(image->rectTransform()->sizeDelta(), engine::Vector2(64, 32));

    // An address emptied on purpose leaves the image enabled, whereas the failed load further down
    // disables it.
    model.SetResPath("");  // clears, loads nothing, stays enabled
    EXPECT_EQ(image->sprite(), nullptr);
    EXPECT_TRUE(image->enabled());

    AssetDatabase::SetFailure("Icon/Gem");
    engine::LogCapture quiet;
    model.SetResPath("Icon/Gem");
    Step();
    EXPECT_EQ(image->sprite(), nullptr);
    EXPECT_FALSE(image->enabled());  // a failed load shows nothing
}

TEST_F(ModelsTest, ALateArrivalIsDroppedAndTheLastAddressWins) {
    engine::Image* image = MakeImage();
    ImageModel released;
    released.Init(image);
    // The hold is set before the request; without it the sprite could arrive before the model is
    // released.
    AssetDatabase::Hold("Icon/Coin");
    released.SetResPath("Icon/Coin");
    released.OnRelease();
    EXPECT_EQ(released.image(), nullptr);
    EXPECT_EQ(released.ResPath(), "");
    AssetDatabase::ReleaseHold("Icon/Coin");
    Step();
    EXPECT_EQ(image->sprite(), nullptr);

    ImageModel model;
    model.Init(image);
    AssetDatabase::Hold("Icon/Coin");
    model.SetResPath("Icon/Coin");
    // Gem is not held and arrives first. Coin's later arrival belongs to an address that has been
    // replaced, so it must not overwrite Gem.
    model.SetResPath("Icon/Gem");
    Step();
    EXPECT_EQ(SpriteName(image), "Gem");
    AssetDatabase::ReleaseHold("Icon/Coin");
    Step();
    EXPECT_EQ(SpriteName(image), "Gem");

    auto gone = std::make_unique<ImageModel>();  // a model that dies before its sprite comes
    gone->Init(image);
    AssetDatabase::Hold("Icon/Coin");
    gone->SetResPath("Icon/Coin");
    // The image outlives the model, and the load is still under way. The arrival must not touch
    // the destroyed model or put Coin on the image.
    gone.reset();
    AssetDatabase::ReleaseHold("Icon/Coin");
    Step();
    // The image still showed Gem when this part began, so null means both that Gem was cleared and
    // that Coin was dropped.
    EXPECT_EQ(image->sprite(), nullptr);
}

TEST_F(ModelsTest, GraySwapsTheMaterialOnlyWhenItChanges) {
    engine::Image* image = MakeImage();
    ImageModel model;
    model.Init(image);
    ASSERT_NE(ImageModel::GrayMaterial(), nullptr);
    model.SetGray(true);
    EXPECT_EQ(image->material(), ImageModel::GrayMaterial());
    // The material is changed behind the model's back. A second SetGray(true) that wrote it again
    // would be caught by the next check.
    image->SetMaterial(nullptr);
    model.SetGray(true);  // no change: the material is left alone
    EXPECT_EQ(image->material(), nullptr);
    // Puts the gray material back so that its removal by OnRelease can be seen.
    image->SetMaterial(ImageModel::GrayMaterial());
    model.OnRelease();  // gray goes off on the image before it is forgotten
    EXPECT_EQ(image->material(), nullptr);
    EXPECT_FALSE(model.Gray());

    auto* renderer = GameObject::Create("sprite")->AddComponent<engine::SpriteRenderer>();
    SpriteModel sprite;
    sprite.Init(renderer);
    sprite.SetGray(true);
    EXPECT_EQ(renderer->sharedMaterial(), ImageModel::GrayMaterial());
    // Leaving gray gives a sprite renderer the default material, while an image goes back to null.
    sprite.SetGray(false);
    EXPECT_EQ(renderer->sharedMaterial(), SpriteModel::DefaultMaterial());
    sprite.SetResPath("Icon/Gem");
    Step();
    ASSERT_NE(renderer->sprite(), nullptr);
    EXPECT_EQ(renderer->sprite()->name(), "Gem");
}

TEST_F(ModelsTest, SkeletonDataArrivingPlaysTheLastAnimationAsked) {
    auto* skeleton = GameObject::Create("hero")->AddComponent<engine::SkeletonAnimation>();
    SpineModel model;
    model.Init(skeleton);
    AssetDatabase::Hold("Spine/Hero");
    model.SetResPath("Spine/Hero");
    // Requests made before the data arrives are not queued: the second replaces the first.
    model.PlayAnimation("Idle", true);
    model.PlayAnimation(AnimationParam{"Run", false, 1});  // the last one asked
    EXPECT_EQ(skeleton->skeletonData(), nullptr);
    AssetDatabase::ReleaseHold("Spine/Hero");
    Step();
    ASSERT_NE(skeleton->skeletonData(), nullptr);
    // Track 1 is the one named in the last request; its loop flag must have been kept along with
    // the name.
    const engine::TrackEntry* run = skeleton->state().GetCurrent(1);
    ASSERT_NE(run, nullptr);
    EXPECT_EQ(run->AnimationName(), "Run");
    EXPECT_FALSE(run->Loop);
}

TEST_F(ModelsTest, AnEmptyNameClearsTheTrackAndAnUnknownOneIsIgnored) {
    auto* skeleton = GameObject::Create("hero")->AddComponent<engine::SkeletonAnimation>();
    SpineModel model;
    model.Init(skeleton);
    model.SetResPath("Spine/Hero");
    Step();
    model.PlayAnimation("Idle", true);
    EXPECT_EQ(skeleton->AnimationName(), "Idle");
    // A name that the skeleton data does not contain leaves the running animation as it is.
    model.PlayAnimation("Fly", true);
    EXPECT_EQ(skeleton->AnimationName(), "Idle");
    // The track is not emptied at once. It first holds an empty animation, and the next step
    // removes that, after which GetCurrent gives null.
    model.PlayAnimation("", false);
    ASSERT_NE(skeleton->state().GetCurrent(0), nullptr);
    EXPECT_TRUE(skeleton->state().GetCurrent(0)->IsEmptyAnimation());
    Step();
    EXPECT_EQ(skeleton->state().GetCurrent(0), nullptr);

    model.SetAnimationSpeed(3.F);
    model.SetAlpha(0.5F);
    EXPECT_FLOAT_EQ(skeleton->timeScale, 3.F);
    EXPECT_FLOAT_EQ(skeleton->skeleton().A(), 0.5F);

    model.OnRelease();  // forgets the skeleton
    // After the release the request is still remembered in animParam, but the skeleton that was
    // let go stays untouched.
    model.PlayAnimation("Idle", true);
    EXPECT_EQ(skeleton->state().GetCurrent(0), nullptr);
    EXPECT_EQ(model.animParam().animationName, "Idle");
}

TEST_F(ModelsTest, UISkeletonsTurnGrayAndATemplateBackedOneIsMadeUnderItsHolder) {
    auto* graphic = GameObject::Create("ui-hero", true)->AddComponent<engine::SkeletonGraphic>();
    UISpineModel ui;
    ui.Init(graphic);
    // Gray does not depend on the data: the material changes before any skeleton has been loaded.
    ui.SetGray(true);
    EXPECT_EQ(graphic->material(), ImageModel::GrayMaterial());
    ui.SetResPath("Spine/Hero");
    Step();
    ui.PlayAnimation("Run", true);
    EXPECT_EQ(graphic->AnimationName(), "Run");

    // The skeleton sits on a child of the template's root, so the model has to look below the root
    // of the instance to find it.
    AssetDatabase::RegisterTemplate("UI/HeroSpine", [] {
        auto* root = GameObject::CreateTemplate("HeroSpine", true);
        auto* child = GameObject::Create("skeleton", true);
        child->transform()->SetParent(root->transform(), false);
        child->AddComponent<engine::SkeletonGraphic>()->SetSkeletonData(HeroData());
        return root;
    });
    auto* holder = GameObject::Create("holder", true);
    // An object already under the holder. The child count of 1 further down shows that it is
    // removed when the new one is made.
    GameObject::Create("old", true)->transform()->SetParent(holder->transform(), false);
    UISpinePrefabModel prefab;
    prefab.Init(holder->transform());
    prefab.SetResPath("UI/HeroSpine");
    prefab.SetGray(true);  // no skeleton yet: nothing to gray
    Step();
    ASSERT_EQ(holder->transform()->childCount(), 1);
    EXPECT_EQ(holder->transform()->GetChild(0)->name(), "HeroSpine(Clone)");
    ASSERT_NE(prefab.skeleton(), nullptr);
    // The early SetGray is caught up once the skeleton exists. The material expected is the one at
    // this model's own path, not ImageModel::GrayMaterial().
    EXPECT_EQ(prefab.skeleton()->material(),
              engine::Resources::Load<engine::Material>(UISpinePrefabModel::kGrayMaterialPath).get());
    prefab.PlayAnimation("Idle", true);
    EXPECT_EQ(prefab.skeleton()->AnimationName(), "Idle");
}

TEST_F(ModelsTest, FacingAndMakingModelsByType) {
    // Only x decides the side: zero and above give (1, 1, 1), and a negative x mirrors the x scale
    // to −1.
    EXPECT_EQ(BaseModel::SetFace(Vector3(0, 5, 0)), Vector3(1, 1, 1));
    EXPECT_EQ(BaseModel::SetFace(Vector3(-0.1F, 0, 0)), Vector3(-1, 1, 1));

    EXPECT_EQ(ModelUtil::GetAnimModel(E_ModelType::Image)->Type(), E_ModelType::Image);
    EXPECT_EQ(ModelUtil::GetAnimModel(E_ModelType::Sprite)->Type(), E_ModelType::Sprite);
    EXPECT_EQ(ModelUtil::GetAnimModel(E_ModelType::Spine)->Type(), E_ModelType::Spine);
    // These types have no model to be made here, so callers must be ready for null.
    for (E_ModelType other : {E_ModelType::None, E_ModelType::SpinePrefab, E_ModelType::UISpine})
        EXPECT_EQ(ModelUtil::GetAnimModel(other), nullptr);

    // One shared instance stands in where there is no model. It must ignore what it is told, since
    // anything it kept would be seen by its other users.
    NoneAnimModel& none = NoneAnimModel::Shared();
    none.SetResPath("Icon/Coin");
    none.PlayAnimation("Idle", true);
    none.SetGray(true);
    EXPECT_EQ(none.ResPath(), "");
    EXPECT_EQ(none.animParam().animationName, "");
    EXPECT_FALSE(none.Gray());
    EXPECT_EQ(AssetDatabase::RequestCount("Icon/Coin"), 0);
}

TEST_F(ModelsTest, APrefabModelCollectsItsPartsOnceAndClearsEveryTrailEachShow) {
    auto* root = GameObject::Create("bullet-visual");
    auto* visual = root->AddComponent<PrefabModel>();
    std::vector<engine::TrailRenderer*> trails;
    for (int i = 0; i < 2; ++i) {
        auto* part = GameObject::Create("trail" + std::to_string(i));
        part->transform()->SetParent(root->transform(), false);
        trails.push_back(part->AddComponent<engine::TrailRenderer>());
        part->AddComponent<TrailModel>();
    }
    root->SetActive(false);  // pooled
    // Points are added while the object is hidden, as leftovers of an earlier use; showing it must
    // wipe them before they are drawn.
    for (auto* t : trails)
        t->AddPosition(Vector3(1, 2, 3));
    visual->SetShow(true);
    EXPECT_TRUE(visual->Show());
    EXPECT_EQ(visual->cmptList.size(), 2U);
    for (auto* t : trails)
        EXPECT_EQ(t->positionCount(), 0);

    // Added after the first show, when the parts have already been collected, so it never joins
    // the list. Parts have to be in place before the first SetShow(true).
    auto* late = GameObject::Create("late");
    late->transform()->SetParent(root->transform(), false);
    late->AddComponent<TrailModel>();
    visual->SetShow(false);
    EXPECT_FALSE(visual->Show());
    for (auto* t : trails)
        t->AddPosition(Vector3(4, 5, 6));
    // Trails are cleared on this second show too, although the parts are not collected again.
    visual->SetShow(true);
    EXPECT_EQ(visual->cmptList.size(), 2U);  // collected the first time only
    for (auto* t : trails)
        EXPECT_EQ(t->positionCount(), 0);
}

TEST_F(ModelsTest, EnablingRestartsTheStartingAnimationAndTheParticles) {
    auto* go = GameObject::Create("fx");
    auto* skeleton = go->AddComponent<engine::SkeletonAnimation>();
    skeleton->startingAnimation = "Run";
    // Looping is set here so that the Loop check at the end proves that enabling plays the
    // animation once, whatever this flag says.
    skeleton->startingLoop = true;
    skeleton->SetSkeletonData(HeroData());
    go->AddComponent<SpinePlayOnEnable>();
    auto* particles = go->AddComponent<engine::ParticleSystem>();
    go->AddComponent<ParticleResetOnEnable>();
    // Moves the track 0.3 s on and the Stop below halts the particles, so a track time of 0 and
    // playing particles can only come from the enabling.
    Step(3, 0.1F);
    particles->Stop();
    go->SetActive(false);
    go->SetActive(true);
    const engine::TrackEntry* run = skeleton->state().GetCurrent(0);
    ASSERT_NE(run, nullptr);
    EXPECT_EQ(run->AnimationName(), "Run");
    EXPECT_FALSE(run->Loop);  // the starting animation, once, from its start
    EXPECT_FLOAT_EQ(run->TrackTime, 0.F);
    EXPECT_TRUE(particles->isPlaying());
}

}  // namespace
