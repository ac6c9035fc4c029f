/*
 * Builds the battle's presentation objects in code and registers a builder for each template under
 * its address. The table kPopKinds drives three things at once: which pop-up templates are
 * registered, the address list handed out, and the rows of the feedback configuration.
 * Registration has to come first, because MakeCombatFeedbackConfig and AddBattleView load
 * templates by address and store null where a load finds nothing. AddBattleView then hangs the
 * camera rig, the overlay canvas and the view component on the mode object, and gives the view
 * components of the templates rather than finished bars.
 */
#include "content/BattleViewContent.h"

#include "engine/animation/Animation.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/input/Physics2DRaycaster.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/LayerMask.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/VirtualCamera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/battle/AtkPopText.h"
#include "game/battle/BattlePreview.h"
#include "game/battle/BattleSys_GameView.h"
#include "game/battle/CameraController.h"
#include "game/battle/ColliderLayerDefine.h"
#include "game/battle/CurvedBulletMovement.h"
#include "game/battle/HUD_HealthView.h"
#include "game/battle/SnakeUnit.h"
#include "game/battle/UnitAura.h"
#include "game/battle/UnitHUD.h"
#include "game/battle/UnitHpBar.h"

namespace KorvoContent {

namespace {

// One row per text kind. The address and colour shape the template in BuildPopText, while maxNum
// skips the template and goes straight into the configuration's row.
struct PopKind {
    E_PopupTextType type;
    const char* address;
    int32_t maxNum;
    engine::Color color;
};

// A new row is enough to get a registered template, an entry in PopTextAddresses and a row in the
// configuration, since all three loop over this table in its order.
const PopKind kPopKinds[] = {
    {E_PopupTextType::PlayerNormalAtk, "Battle/PopText_PlayerNormal", 30,
     engine::Color(1.0F, 1.0F, 1.0F, 1.0F)},
    {E_PopupTextType::PlayerCriAtk, "Battle/PopText_PlayerCrit", 15, engine::Color(1.0F, 0.8F, 0.1F, 1.0F)},
    {E_PopupTextType::EnemyNormalAtk, "Battle/PopText_EnemyNormal", 20,
     engine::Color(1.0F, 0.3F, 0.3F, 1.0F)},
    {E_PopupTextType::EnemyCriAtk, "Battle/PopText_EnemyCrit", 10, engine::Color(1.0F, 0.1F, 0.1F, 1.0F)},
    {E_PopupTextType::Recover, "Battle/PopText_Recover", 10, engine::Color(0.3F, 1.0F, 0.3F, 1.0F)},
    {E_PopupTextType::CommonTips, "Battle/PopText_Tips", 8, engine::Color(1.0F, 1.0F, 1.0F, 1.0F)},
};

// Pass rect = true when the caller goes on to use the child's RectTransform, as HealthView and the
// canvas container do.
engine::GameObject* Child(engine::GameObject* parent, const std::string& name, bool rect = false) {
    auto* child = engine::GameObject::Create(name, rect);
    child->transform()->SetParent(parent->transform(), false);
    return child;
}

// The bar's length is shown by the horizontal fill, so the image keeps its size while health
// changes. Raycasts are off so that a bar takes no pointer input.
engine::Image* FilledImage(engine::GameObject* parent, const std::string& name, engine::Color color) {
    auto* image = Child(parent, name, true)->AddComponent<engine::Image>();
    image->SetType(engine::Image::Type::Filled);
    image->SetFillMethod(engine::Image::FillMethod::Horizontal);
    image->SetColor(color);
    image->SetRaycastTarget(false);
    return image;
}

// A health bar: the trailing bar under the main bar, punching its own scale.
HUD_HealthView* HealthView(engine::GameObject* parent, engine::Color color) {
    auto* root = Child(parent, "HealthView", true);
    root->GetComponent<engine::RectTransform>()->SetSizeDelta(engine::Vector2(80.0F, 10.0F));
    auto* view = root->AddComponent<HUD_HealthView>();
    // Trail has to be created before Main: as the earlier sibling it is drawn underneath, and
    // swapping the two would cover the coloured bar with the whitish one.
    view->_historyHealthImage = FilledImage(root, "Trail", engine::Color(1.0F, 1.0F, 1.0F, 0.8F));
    view->_healthImage = FilledImage(root, "Main", color);
    // The punch scales this object, the parent of both images, so the two bars stay aligned and
    // the number text of a HUD is left at its own scale.
    view->ScaleTransRoot = root->transform();
    return view;
}

engine::GameObject* BuildHpBar(const std::string& address, engine::Color color) {
    auto* root = engine::GameObject::CreateTemplate(address, true);
    auto* bar = root->AddComponent<UnitHpBar>();
    bar->healthView = HealthView(root, color);
    return root;
}

// The number and the bar sit under separate children that the HUD holds one by one, so either can
// be moved or hidden without the other.
engine::GameObject* BuildHud(const std::string& address, engine::Color color) {
    auto* root = engine::GameObject::CreateTemplate(address, true);
    auto* hud = root->AddComponent<UnitHUD>();
    hud->rectTransform = root->GetComponent<engine::RectTransform>();
    auto* text = Child(root, "TxtRoot", true);
    hud->txtRoot = text;
    hud->numTxt = text->AddComponent<engine::Text>();
    auto* bar = Child(root, "BarRoot", true);
    hud->barRoot = bar;
    hud->healthView = HealthView(bar, color);
    return root;
}

// The kind's type matters here for the recycle time alone; the six templates are otherwise alike
// apart from address and colour.
engine::GameObject* BuildPopText(const PopKind& kind) {
    auto* root = engine::GameObject::CreateTemplate(kind.address, true);
    auto* pop = root->AddComponent<AtkPopText>();
    auto* text = root->AddComponent<engine::Text>();
    text->SetColor(kind.color);
    pop->AtkText = text;
    auto* animation = root->AddComponent<engine::Animation>();
    animation->AddClip(engine::AnimationClipData("PopUp", 0.6F, false));
    animation->AddClip(engine::AnimationClipData("PopSide", 0.6F, false));
    pop->AnimationComp = animation;
    // These names must match the clips added above letter for letter, as they are the link between
    // the pop-up and its Animation component.
    pop->ClipNames = {"PopUp", "PopSide"};
    // Both times exceed the clips' 0.6, so a text is not taken back in the middle of its movement:
    // 1.0 leaves 0.4 after the clip, and the 1.5 of CommonTips leaves 0.9 for reading.
    pop->RecycleTime = kind.type == E_PopupTextType::CommonTips ? 1.5F : 1.0F;
    return root;
}

// The head is a template of its own because BuildSnake fetches it by address and hands it to the
// snake as a prefab.
engine::GameObject* BuildSnakeHead() {
    auto* root = engine::GameObject::CreateTemplate(kSnakeHeadAddress);
    root->AddComponent<engine::SpriteRenderer>()->SetColor(engine::Color(0.8F, 0.7F, 0.1F, 1.0F));
    root->AddComponent<SnakePart>();
    auto* animation = root->AddComponent<SnakePartAnimation>();
    animation->animationNormal = "Move";
    animation->animationSprint = "Sprint";
    animation->animationRemoveBody = "RemoveBody";
    return root;
}

// The snake of a long batch: its head's template and the label of the waves left,
// which follows the head.
engine::GameObject* BuildSnake() {
    auto* root = engine::GameObject::CreateTemplate(kSnakeAddress);
    auto* snake = root->AddComponent<SnakeUnit>();
    // This load runs while the snake itself is being built, so the head's address must already be
    // registered by then.
    snake->GetHeadPrefab = engine::AssetDatabase::LoadAssetImmediate<engine::GameObject>(kSnakeHeadAddress);
    auto* label = Child(root, "WaveLabel");
    snake->binding = label->AddComponent<BindingToGameObject>();
    auto* text = Child(label, "Text");
    // The offset is on a child of the bound label, not on the label itself, so it survives when
    // the binding moves the label to the head: the text stays 0.6 above it.
    text->transform()->SetLocalPosition(engine::Vector3(0.0F, 0.6F, 0.0F));
    snake->waveText = text->AddComponent<engine::Text>();
    return root;
}

// An aura: a trigger circle on the area layer; its radius is the aura's reach.
engine::GameObject* BuildAura(const std::string& address, float radius) {
    auto* root = engine::GameObject::CreateTemplate(address);
    // AddBattleView leaves this layer out of the raycaster's mask, so an aura lying over the board
    // does not catch taps meant for the cells.
    root->SetLayer(ColliderLayerDefine::Area());
    root->AddComponent<UnitAuraActor>();
    auto* area = root->AddComponent<engine::CircleCollider2D>();
    // A trigger reports overlaps without pushing bodies apart; a solid circle would shove units
    // out of the aura.
    area->SetIsTrigger(true);
    area->SetRadius(radius);
    return root;
}

// Building this template needs "Bullets/Arrow" to be loadable at that moment, because the bullet
// prefab is resolved here and not when the emitter fires.
engine::GameObject* BuildPreviewEmitter() {
    auto* root = engine::GameObject::CreateTemplate(kPreviewEmitterAddress);
    auto* emitter = root->AddComponent<EmitterInEditor>();
    emitter->bulletPrefab = engine::AssetDatabase::LoadAssetImmediate<engine::GameObject>("Bullets/Arrow");
    return root;
}

}  // namespace

// The list is filled once, on the first call, and lives until the program ends, so callers may
// keep the reference. Its order is that of kPopKinds.
const std::vector<std::string>& PopTextAddresses() {
    static const std::vector<std::string> addresses = [] {
        std::vector<std::string> list;
        for (const auto& kind : kPopKinds)
            list.emplace_back(kind.address);
        return list;
    }();
    return addresses;
}

// RegisterBattleViewContent loops over this list, so an address added here gets an aura template
// without further code.
const std::vector<std::string>& AuraTemplateAddresses() {
    static const std::vector<std::string> addresses = {"Effects/Aura_AtkUp"};
    return addresses;
}

// Call it after registration. Each call makes a new configuration, but the prefabs in it are
// components of the shared templates.
std::shared_ptr<const CombatFeedbackConfig> MakeCombatFeedbackConfig() {
    auto config = std::make_shared<CombatFeedbackConfig>("Battle/CombatFeedbackConfig");
    config->PopTextScale = 1.0F;
    config->buffPopupTextHeight = 1.2F;
    for (const auto& kind : kPopKinds) {
        auto* prefab = engine::AssetDatabase::LoadAssetImmediate<engine::GameObject>(kind.address);
        // A kind whose template cannot be loaded still gets its row, with a null prefab, so the
        // configuration has as many rows as kPopKinds.
        config->_popupTexts.push_back(
            PopupTextKind{kind.type, prefab ? prefab->GetComponent<AtkPopText>() : nullptr, kind.maxNum});
    }
    auto hud = [](const std::string& address) -> UnitHUD* {
        auto* prefab = engine::AssetDatabase::LoadAssetImmediate<engine::GameObject>(address);
        return prefab ? prefab->GetComponent<UnitHUD>() : nullptr;
    };
    // Despite the field names these two take UnitHUD components. The UnitHpBar templates go to the
    // view's unitHpBars in AddBattleView.
    config->playerHpBar = hud(kPlayerHudAddress);
    config->monsterHpBar = hud(kMonsterHudAddress);
    return config;
}

// With an orthographic half-height of 11 around y -3.5 the view spans y -14.5 to 7.5. At 1080 x
// 1920 the half-width is 11 * 1080 / 1920 = 6.19, so about 12.4 units fit across.
constexpr engine::Vector3 kCameraPosition{0.0F, -3.5F, -10.0F};
constexpr float kCameraSize = 11.0F;

// Expects the templates to be registered, since the configuration and both hit-point bars are
// loaded during this call.
void AddBattleView(engine::GameObject* modeObject) {
    // The camera rig: the real camera driven by a virtual camera, with three shakes of growing
    // strength. On the design's 1080 x 1920 screen the view holds the whole board map below the
    // wall (9 cells wide, y -8 to -1) and the road above it; enemies come in from above the view.
    auto* cameraObject = Child(modeObject, "Main Camera");
    cameraObject->SetTag("MainCamera");
    cameraObject->transform()->SetLocalPosition(kCameraPosition);
    auto* camera = cameraObject->AddComponent<engine::Camera>();
    camera->SetOrthographic(true);
    camera->SetOrthographicSize(kCameraSize);
    // Taps and drags reach world objects with 2D colliders (the board map's cells and locks);
    // the battle's own colliders (units, bullets, walls, areas) take none.
    cameraObject->AddComponent<engine::Physics2DRaycaster>()->SetEventMask(
        ~engine::LayerMask::GetMask({ColliderLayerDefine::kUnitMove, ColliderLayerDefine::kPlayerUnit,
                                     ColliderLayerDefine::kEnemyUnit, ColliderLayerDefine::kPlayerBullet,
                                     ColliderLayerDefine::kEnemyBullet, ColliderLayerDefine::kWall,
                                     ColliderLayerDefine::kArea}));
    cameraObject->AddComponent<engine::CameraBrain>();
    auto* controller = cameraObject->AddComponent<CameraController>();
    controller->baseOrthSize = kCameraSize;
    // The index in ShakeSources is the strength: 0 shakes by 0.1, 1 by 0.25 and 2 by 0.5.
    // Reordering the list changes which shake a given index plays.
    for (float amplitude : {0.1F, 0.25F, 0.5F}) {
        auto* source = cameraObject->AddComponent<engine::ImpulseSource>();
        source->amplitude = amplitude;
        controller->ShakeSources.emplace_back(source);
    }
    auto* vcamObject = Child(modeObject, "VirtualCamera");
    // The virtual camera starts at the real camera's position and size, so nothing jumps when the
    // brain begins to drive the real one.
    vcamObject->transform()->SetLocalPosition(kCameraPosition);
    auto* vcam = vcamObject->AddComponent<engine::VirtualCamera>();
    vcam->m_Lens.OrthographicSize = kCameraSize;
    // The fit works on the virtual camera, because a size set on the real camera would be
    // overwritten from this lens.
    vcamObject->AddComponent<CameraFit>()->camera = vcam;

    // The screen canvas under which bars and numbers live.
    auto* canvasObject = Child(modeObject, "BattleCanvas", true);
    canvasObject->AddComponent<engine::Canvas>()->SetRenderMode(engine::RenderMode::ScreenSpaceOverlay);
    auto* container = Child(canvasObject, "Container", true);

    auto* view = modeObject->AddComponent<BattleSys_GameView>();
    view->container = container->GetComponent<engine::RectTransform>();
    view->config = MakeCombatFeedbackConfig();
    auto bar = [](const std::string& address) -> UnitHpBar* {
        auto* prefab = engine::AssetDatabase::LoadAssetImmediate<engine::GameObject>(address);
        return prefab ? prefab->GetComponent<UnitHpBar>() : nullptr;
    };
    // Sides are numbered from 1 here, matching P1 and P2 in the addresses; index 0 is given no
    // bar.
    view->unitHpBars[1] = bar(kPlayerHpBarAddress);
    view->unitHpBars[2] = bar(kEnemyHpBarAddress);
}

// Stores builders under their addresses. The lambdas capture colours, rows and addresses by value
// because the locals and loop variables are gone when a builder runs later.
void RegisterBattleViewContent() {
    const engine::Color green(0.3F, 0.9F, 0.3F, 1.0F);
    const engine::Color red(0.9F, 0.2F, 0.2F, 1.0F);
    engine::AssetDatabase::RegisterTemplate(kPlayerHpBarAddress,
                                            [green] { return BuildHpBar(kPlayerHpBarAddress, green); });
    engine::AssetDatabase::RegisterTemplate(kEnemyHpBarAddress,
                                            [red] { return BuildHpBar(kEnemyHpBarAddress, red); });
    engine::AssetDatabase::RegisterTemplate(kPlayerHudAddress,
                                            [green] { return BuildHud(kPlayerHudAddress, green); });
    engine::AssetDatabase::RegisterTemplate(kMonsterHudAddress,
                                            [red] { return BuildHud(kMonsterHudAddress, red); });
    for (const auto& kind : kPopKinds)
        engine::AssetDatabase::RegisterTemplate(kind.address, [kind] { return BuildPopText(kind); });
    engine::AssetDatabase::RegisterTemplate(kSnakeHeadAddress, &BuildSnakeHead);
    engine::AssetDatabase::RegisterTemplate(kSnakeAddress, &BuildSnake);
    // A radius of 2.5 gives each aura a reach of 5 units across.
    for (const auto& address : AuraTemplateAddresses())
        engine::AssetDatabase::RegisterTemplate(address, [address] { return BuildAura(address, 2.5F); });
    engine::AssetDatabase::RegisterTemplate(kPreviewEmitterAddress, &BuildPreviewEmitter);
    SnakeUnit::Install();
    CurvedBulletMovement::Install();
}

}  // namespace KorvoContent
