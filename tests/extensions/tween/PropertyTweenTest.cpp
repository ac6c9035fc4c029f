/*
 * Checks tweens that write a sampled value into properties of engine objects. A test sets up
 * targets, end values and toggles, calls Sample with a time, and reads the property back from the
 * target; in the other direction, the current state is read from a target, with a neutral value
 * when there is none. Around that basic path the tests cover destroyed targets, partly enabled
 * channels, on/off properties driven by a threshold, coordinate spaces, nested players and
 * material slots. Start values are often chosen to differ from both tween ends, so that an
 * unwanted write shows up.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "engine/core/Object.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"
#include "extensions/tween/EffectTweens.h"
#include "extensions/tween/ObjectTweens.h"
#include "extensions/tween/TransformTweens.h"
#include "extensions/tween/TweenMaterialProperty.h"
#include "extensions/tween/UITweens.h"
#include "tests/extensions/tween/TweenTestSupport.h"

using namespace EngineExtensions;
using namespace EngineExtensions::Tween;
using engine::Color;
using engine::GameObject;
using engine::Vector2;
using engine::Vector3;
using engine::Vector4;

namespace {

class PropertyTweenTest : public tweentest::TweenFixture {};

void ExpectColor(const Color& c, float r, float g, float b, float a) {
    EXPECT_FLOAT_EQ(c.r, r);
    EXPECT_FLOAT_EQ(c.g, g);
    EXPECT_FLOAT_EQ(c.b, b);
    EXPECT_FLOAT_EQ(c.a, a);
}

}  // namespace

TEST_F(PropertyTweenTest, FloatTweenExtrapolatesWithItsEasing) {
    auto* group = GameObject::Create("g")->AddComponent<engine::CanvasGroup>();
    TweenCanvasGroupAlpha tween;
    tween.targets = {group};
    tween.from = 0.f;
    tween.to = 10.f;
    tween.SetInterpolator(Interpolator(Interpolator::Type::Anticipate, 0.5f));
    // Anticipate at 0.5 is -0.125, and -0.125 × 10 = -1.25: the blend between from and to is not
    // clamped at its ends.
    tween.Sample(0.5f);
    EXPECT_FLOAT_EQ(group->alpha(), -1.25f);

    TweenCanvasGroupAlpha none;  // no targets: nothing, and the neutral state
    none.Sample(0.5f);
    EXPECT_EQ(none.currentState(), 1.f);
}

TEST_F(PropertyTweenTest, DestroyedTargetIsSkippedAndTheOthersWritten) {
    auto* a = GameObject::Create("a")->AddComponent<engine::Image>();
    auto* b = GameObject::Create("b")->AddComponent<engine::Image>();
    auto* c = GameObject::Create("c")->AddComponent<engine::Image>();
    TweenImageFillAmount tween;
    tween.targets = {a, b, c};
    tween.to = 1.f;
    // The object is destroyed after the list was filled, so the list still has three entries and
    // the middle one no longer refers to a live object.
    engine::Object::DestroyImmediate(b->gameObject());
    tween.Sample(0.25f);
    EXPECT_FLOAT_EQ(a->fillAmount(), 0.25f);
    EXPECT_FLOAT_EQ(c->fillAmount(), 0.25f);
    // The destroyed entry keeps its index and reads as null; only an index past the list throws.
    EXPECT_EQ(tween.GetTarget(1), nullptr);
    EXPECT_EQ(tween.GetCurrentState(nullptr), 1.f);
    EXPECT_THROW(tween.GetTarget(3), lang::ArgumentOutOfRangeException);
}

TEST_F(PropertyTweenTest, ColourToggles) {
    struct Case {
        bool rgb, alpha;
        Color expected;
    };
    const Case cases[] = {
        {true, true, Color(1, 1, 1, 1)},
        {false, true, Color(0.2f, 0.2f, 0.2f, 1)},  // only the alpha moves
        {true, false, Color(1, 1, 1, 0.5f)},
        {false, false, Color(0.2f, 0.2f, 0.2f, 0.5f)},  // nothing written
    };
    for (const Case& k : cases) {
        // A new image per case keeps the channels written by one case from showing up in the next.
        auto* image = GameObject::Create("i")->AddComponent<engine::Image>();
        // This colour differs from both tween ends in every channel, so an unwritten channel can
        // be told from a written one.
        image->SetColor(Color(0.2f, 0.2f, 0.2f, 0.5f));
        TweenGraphicColor tween;
        tween.targets = {image};
        tween.from = Color(0, 0, 0, 0);
        tween.to = Color(1, 1, 1, 1);
        tween.toggleRGB = k.rgb;
        tween.toggleAlpha = k.alpha;
        tween.Sample(1.f);
        ExpectColor(image->color(), k.expected.r, k.expected.g, k.expected.b, k.expected.a);
    }

    auto* sprite = GameObject::Create("s")->AddComponent<engine::SpriteRenderer>();
    TweenSpriteColor gradientTween;
    gradientTween.targets = {sprite};
    gradientTween.toggleRGB = gradientTween.toggleAlpha = true;
    // The gradient takes the place of from and to. Halfway between black and white gives 0.5, and
    // both alpha keys are 1, so alpha stays 1.
    gradientTween.useGradient = true;
    gradientTween.gradient.SetKeys({{Color::black, 0.f}, {Color::white, 1.f}}, {{1.f, 0.f}, {1.f, 1.f}});
    gradientTween.Sample(0.5f);
    ExpectColor(sprite->color(), 0.5f, 0.5f, 0.5f, 1.f);
}

TEST_F(PropertyTweenTest, VectorToggles) {
    auto* rect = GameObject::Create("r", true)->GetComponent<engine::RectTransform>();
    // The pointer is dereferenced next, so the test has to stop here if the object has no
    // RectTransform.
    ASSERT_NE(rect, nullptr);
    rect->SetAnchoredPosition(Vector2(5, 5));
    TweenRectTransformAnchoredPosition tween;
    tween.targets = {rect};
    tween.to = Vector2(10, 20);
    tween.Sample(1.f);
    EXPECT_EQ(rect->anchoredPosition(), Vector2(5, 5));  // no toggle: nothing
    // Only y is written: halfway from 0 to 20 is 10, while x keeps its 5.
    tween.toggle.y = true;
    tween.Sample(0.5f);
    EXPECT_EQ(rect->anchoredPosition(), Vector2(5, 10));

    auto* go = GameObject::Create("t");
    TweenTransformScale scale;
    scale.targets = {go->transform()};
    scale.from = Vector3(1, 1, 1);
    scale.to = Vector3(3, 3, 3);
    // x and z go halfway from 1 to 3 and become 2; y is switched off and keeps its scale of 1.
    scale.toggle = bool3{true, false, true};
    scale.Sample(0.5f);
    EXPECT_TRUE(go->transform()->localScale().Equals(Vector3(2, 1, 2)));
    scale.toggle = bool3::AllTrue();
    // This writes the end value into the target, whereas LetToEqualCurrent further down reads the
    // target back into the end value.
    scale.LetCurrentEqualTo();
    EXPECT_TRUE(go->transform()->localScale().Equals(Vector3(3, 3, 3)));
    // Clearing the end value first makes sure that the 3s found afterwards were read from the
    // target.
    scale.to = Vector3::zero;
    scale.LetToEqualCurrent();
    EXPECT_TRUE(scale.to.Equals(Vector3(3, 3, 3)));
    scale.SwapFromWithTo();
    EXPECT_TRUE(scale.from.Equals(Vector3(3, 3, 3)));
}

TEST_F(PropertyTweenTest, ThresholdTweensAtAndAroundTheCriticalValue) {
    auto* go = GameObject::Create("obj");
    go->SetActive(false);
    TweenGameObjectActive active;
    active.targets = {go};
    active.from = 0.f;
    active.to = 1.f;
    EXPECT_EQ(active.currentState(), 0.f);  // off: criticalValue - 0.5
    active.Sample(0.5f);
    EXPECT_FALSE(go->activeSelf());  // exactly at the threshold: unchanged
    active.Sample(0.51f);
    EXPECT_TRUE(go->activeSelf());
    // The same value as in the first sample now leaves the object on: at the threshold the
    // previous state is kept, whichever it was.
    active.Sample(0.5f);
    EXPECT_TRUE(go->activeSelf());
    active.Sample(0.2f);
    EXPECT_FALSE(go->activeSelf());

    auto* light = GameObject::Create("l")->AddComponent<engine::Light>();
    auto* sprite = GameObject::Create("s")->AddComponent<engine::SpriteRenderer>();
    TweenBehaviourEnabled enabled;
    // One list holds a light and a sprite renderer, so the tween has to handle the enabled flag of
    // different component types.
    enabled.targets = {light, sprite};
    enabled.to = 1.f;
    enabled.Sample(0.1f);
    EXPECT_FALSE(light->enabled());
    EXPECT_FALSE(sprite->enabled());
    EXPECT_EQ(enabled.currentState(), 0.f);
    enabled.Sample(0.9f);
    EXPECT_TRUE(light->enabled());
    EXPECT_TRUE(sprite->enabled());
    EXPECT_EQ(enabled.GetCurrentState(nullptr), 1.f);
    // Comparisons with NaN are false, so neither the branch that enables nor the one that disables
    // is taken.
    enabled.SetCurrentState(light, std::nanf(""));  // neither above nor below: unchanged
    EXPECT_TRUE(light->enabled());

    auto* ps = GameObject::Create("ps")->AddComponent<engine::ParticleSystem>();
    auto* child = GameObject::Create("child")->AddComponent<engine::ParticleSystem>();
    child->transform()->SetParent(ps->transform());
    // Only the parent system is started here; the child has to stay stopped for the withChildren
    // checks below.
    ps->Play(false);
    ps->Simulate(0.3f);  // live particles, which the stop below leaves
    ps->Stop(true);
    // Without live particles at this point, the later check for a count of 0 would pass even if
    // nothing had been cleared.
    ASSERT_GT(ps->particleCount(), 0);
    TweenParticleSystemPlaying playing;
    playing.targets = {ps};
    playing.to = 1.f;
    playing.Sample(0.5f);
    EXPECT_FALSE(ps->isPlaying());  // stopped system at the critical value: neither played nor stopped
    playing.Sample(0.75f);
    EXPECT_TRUE(ps->isPlaying());
    EXPECT_FALSE(child->isPlaying());  // withChildren off
    playing.withChildren = true;
    // A value below the threshold stops the system and also removes its particles, unlike the
    // plain Stop call above, which left them alive.
    playing.Sample(0.f);
    EXPECT_FALSE(ps->isPlaying());
    EXPECT_EQ(ps->particleCount(), 0);  // stopped and cleared
    // With withChildren on, playing the parent now starts the child too.
    playing.Sample(1.f);
    EXPECT_TRUE(child->isPlaying());

    TweenParticleSystemStartColor startColor;
    startColor.targets = {ps};
    startColor.toggleRGB = startColor.toggleAlpha = true;
    startColor.to = Color(1, 0, 0, 1);
    startColor.Sample(1.f);
    ExpectColor(ps->main().startColor.color(), 1, 0, 0, 1);
    // The write also has to leave the start colour in single-colour mode, not just change the
    // stored colour.
    EXPECT_EQ(ps->main().startColor.mode, engine::ParticleSystemGradientMode::Color);
}

TEST_F(PropertyTweenTest, TransformRotationBySpace) {
    auto* parent = GameObject::Create("parent");
    // The parent's turn of 90 degrees makes local and world angles differ, so a tween that used
    // the wrong space would give the wrong result.
    parent->transform()->SetLocalRotation(engine::Quaternion::Euler(0, 0, 90));
    auto* go = GameObject::Create("child");
    // Passing false keeps the child's local values, so it takes on the parent's rotation.
    go->transform()->SetParent(parent->transform(), false);
    const auto target = engine::Quaternion::Euler(0, 0, 30);

    TweenTransformRotation local;
    local.targets = {go->transform()};
    // Equal ends make the result independent of the sample time and leave only the space to be
    // tested.
    local.from = local.to = target;
    local.Sample(1.f);
    EXPECT_NEAR(go->transform()->localEulerAngles().z, 30.f, 1e-3f);

    TweenTransformRotation world;
    world.space = engine::Space::World;
    world.targets = {go->transform()};
    world.from = world.to = target;
    world.Sample(1.f);
    EXPECT_NEAR(go->transform()->eulerAngles().z, 30.f, 1e-3f);
    // A world angle of 30 under a parent at 90 is a local angle of -60, reported as 300.
    EXPECT_NEAR(go->transform()->localEulerAngles().z, 300.f, 1e-3f);

    TweenTransformPosition position;
    position.space = engine::Space::World;
    position.toggle = bool3::AllTrue();
    position.targets = {go->transform()};
    position.to = Vector3(1, 2, 3);
    position.Sample(1.f);
    EXPECT_TRUE(go->transform()->position() == Vector3(1, 2, 3));
}

TEST_F(PropertyTweenTest, TweenTransformFollowsItsReferences) {
    auto* a = GameObject::Create("a")->transform();
    auto* b = GameObject::Create("b")->transform();
    auto* t = GameObject::Create("t")->transform();
    b->SetPosition(Vector3(10, 0, 0));
    b->SetLocalScale(Vector3(3, 3, 3));
    TweenTransform tween;
    tween.from = a;
    tween.to = b;
    tween.togglePosition = true;
    tween.toggleLocalScale = true;
    tween.Sample(0.5f);  // no target yet: nothing
    // Without a target the current scale reads as the neutral value of one.
    EXPECT_TRUE(tween.currentLocalScale().Equals(Vector3::one));
    tween.target = t;
    // Halfway between the references: position (0 + 10) / 2 = 5 and scale (1 + 3) / 2 = 2.
    tween.Sample(0.5f);
    EXPECT_TRUE(t->position() == Vector3(5, 0, 0));
    EXPECT_TRUE(t->localScale() == Vector3(2, 2, 2));
    b->SetPosition(Vector3(20, 0, 0));  // the references are read at every sample
    tween.Sample(0.5f);
    EXPECT_TRUE(t->position() == Vector3(10, 0, 0));
}

TEST_F(PropertyTweenTest, SubPlayerIsScrubbed) {
    tweentest::Recorder* inner = nullptr;
    TweenPlayer* child = NewPlayer(&inner);
    // The inner player is disabled so that only the outer tween moves its time.
    child->Disable();
    TweenPlayer* parent = engine::GameObject::Create("parent")->AddComponent<TweenPlayer>();
    auto* scrub = parent->AddAnimation<TweenSubPlayerNormalizedTime>();
    scrub->targets = {child};
    scrub->from = 0.f;
    scrub->to = 2.f;  // clamped by the other player
    // 0.25 × 2 = 0.5 on the inner player, and its recorder must have been sampled with that value
    // too. At time 1 the tween yields 2, which the inner player limits to 1.
    parent->SetNormalizedTime(0.25f);
    EXPECT_EQ(child->normalizedTime(), 0.5f);
    EXPECT_EQ(inner->last(), 0.5f);
    parent->SetNormalizedTime(1.f);
    EXPECT_EQ(child->normalizedTime(), 1.f);
}

TEST_F(PropertyTweenTest, OtherFloatAndVectorProperties) {
    auto* go = GameObject::Create("x");
    auto* light = go->AddComponent<engine::Light>();
    auto* camera = go->AddComponent<engine::Camera>();
    auto* text = go->AddComponent<engine::Text>();
    auto* grid = go->AddComponent<engine::GridLayoutGroup>();
    TweenLightIntensity intensity;
    intensity.targets = {light};
    intensity.to = 4.f;
    TweenLightRange range;
    range.targets = {light};
    range.to = 20.f;
    TweenCameraFieldOfView fov;
    fov.targets = {camera};
    fov.to = 90.f;
    TweenCameraOrthographicSize ortho;
    ortho.targets = {camera};
    ortho.to = 8.f;
    TweenTextFontSize size;
    size.targets = {text};
    size.to = 30.f;
    TweenGridLayoutGroupSpacing spacing;
    spacing.targets = {grid};
    spacing.toggle = {true, true};
    spacing.to = Vector2(4, 6);
    // The tweens are sampled through their common base class. No start value was set and the
    // results are half the end values, for example 4 × 0.5 = 2 for the intensity, so the default
    // start is 0.
    for (TweenAnimation* t :
         std::vector<TweenAnimation*>{&intensity, &range, &fov, &ortho, &size, &spacing}) {
        t->Sample(0.5f);
    }
    EXPECT_FLOAT_EQ(light->intensity(), 2.f);
    EXPECT_FLOAT_EQ(light->range(), 10.f);
    EXPECT_FLOAT_EQ(camera->fieldOfView(), 45.f);
    EXPECT_FLOAT_EQ(camera->orthographicSize(), 4.f);
    EXPECT_FLOAT_EQ(text->fontSize(), 15.f);
    EXPECT_EQ(grid->spacing(), Vector2(2, 3));
    // Neutral values without a target.
    EXPECT_EQ(TweenLightRange().currentState(), 10.f);
    EXPECT_EQ(TweenCameraFieldOfView().currentState(), 60.f);
    EXPECT_EQ(TweenCameraOrthographicSize().currentState(), 5.f);
    EXPECT_EQ(TweenTextFontSize().currentState(), 1.f);
}

TEST_F(PropertyTweenTest, MaterialPropertyMasks) {
    const int32_t id = engine::Shader::PropertyToID("_Progress");
    // This vector owns the materials, while slots holds raw pointers for the renderer; the owners
    // have to live as long as the renderer uses those pointers.
    std::vector<std::unique_ptr<engine::Material>> materials;
    std::vector<engine::Material*> slots;
    for (int i = 0; i < 40; ++i) {
        materials.push_back(std::make_unique<engine::Material>("Sprites/Default"));
        slots.push_back(materials.back().get());
    }
    auto* renderer = GameObject::Create("m")->AddComponent<engine::MeshRenderer>();
    renderer->SetSharedMaterials({slots[0], slots[1], slots[2]});

    TweenMaterialProperty tween;
    tween.target = renderer;
    // A Float property takes its value from x; the other components are not used.
    tween.to = Vector4(1, 0, 0, 0);
    tween.Sample(1.f);  // no property name: nothing
    EXPECT_FALSE(renderer->HasPropertyBlock());
    EXPECT_EQ(tween.propertyID(), -1);

    tween.SetProperty("_Progress", TweenMaterialProperty::Type::Float);
    // Selection is cleared first so that the mask holds only the bits set next: slots 0 and 2 give
    // 0b101.
    tween.DeselectAllMaterials();
    EXPECT_TRUE(tween.noneMaterialSelected());
    tween.SetMaterialSelected(0, true);
    tween.SetMaterialSelected(2, true);
    EXPECT_EQ(tween.materialMask(), 0b101);
    tween.Sample(0.5f);
    engine::MaterialPropertyBlock block;
    for (int i = 0; i < 3; ++i) {
        // One block is reused for all slots, so the check on slot 1 relies on this call replacing
        // what slot 0 left in it.
        renderer->GetPropertyBlock(block, i);
        EXPECT_EQ(block.HasProperty(id), i != 1) << i;
    }
    renderer->GetPropertyBlock(block, 0);
    EXPECT_FLOAT_EQ(block.GetFloat(id), 0.5f);
    renderer->GetPropertyBlock(block);
    EXPECT_FALSE(block.HasProperty(id));  // the renderer's own block is left alone

    // With all materials selected, the value goes into the renderer's own block, which the call
    // without an index reads back.
    tween.SelectAllMaterials();
    EXPECT_TRUE(tween.allMaterialSelected());
    tween.SetProperty("_OffsetUV", TweenMaterialProperty::Type::Vector);
    tween.to = Vector4(1, 2, 3, 4);
    tween.Sample(1.f);
    renderer->GetPropertyBlock(block);
    EXPECT_EQ(block.GetVector("_OffsetUV"), Vector4(1, 2, 3, 4));

    // 40 materials: only the first 32 slots can be written.
    renderer->SetSharedMaterials(slots);
    TweenMaterialProperty wide;
    wide.target = renderer;
    wide.SetProperty("_Speed", TweenMaterialProperty::Type::Range);
    wide.DeselectAllMaterials();
    // Slot 31 is the last one the mask can hold, so this covers its highest bit.
    wide.SetMaterialSelected(31, true);
    // Slot 3 is selected because 35 - 32 = 3: a bit test that wrapped round would wrongly treat
    // slot 35 as selected.
    wide.SetMaterialSelected(3, true);
    wide.to = Vector4(2, 0, 0, 0);
    wide.Sample(1.f);
    renderer->GetPropertyBlock(block, 31);
    EXPECT_FLOAT_EQ(block.GetFloat("_Speed"), 2.f);
    renderer->GetPropertyBlock(block, 35);  // bit 3 again, but past the cap
    EXPECT_FALSE(block.HasProperty("_Speed"));
}
