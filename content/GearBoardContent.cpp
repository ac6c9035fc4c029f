/*
 * Builds the gear board's objects in code and registers each builder under an address. A builder
 * makes a template root, adds the components and child objects, and stores references to the
 * children in the components' fields, so the game code need not search for those parts.
 * AddGearBoard later loads four of these templates by address and gives them to a GearManager, so
 * RegisterGearBoardContent has to run before it. The cell size is shared by the colliders and the
 * manager, and the sprites' sorting orders form one stack across all the builders.
 */
#include "content/GearBoardContent.h"

#include "content/ContentLayout.h"

#include "engine/assets/AssetDatabase.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/gears/BeltBattleScene.h"
#include "game/gears/GearAds.h"
#include "game/gears/GearDriven.h"
#include "game/gears/GearManager.h"
#include "game/gears/GearPower.h"
#include "game/gears/GridMono.h"
#include "game/gears/UI_PlayerWallHp.h"

namespace KorvoContent {

namespace {

using engine::GameObject;

// Serves as the side of the trigger boxes and as the manager's interval, so the two cannot drift
// apart. A box of 1.2 reaches 0.6 to each side of its centre, so boxes whose centres are 1.2 apart
// meet edge to edge without a gap.
constexpr float kCellPitch = 1.2F;

// The parent is dereferenced at once and must not be null. Components are added by the caller
// afterwards, so with active false they land on an object that is already inactive.
GameObject* Under(GameObject* parent, const std::string& name, bool active = true) {
    auto* child = GameObject::Create(name);
    child->transform()->SetParent(parent->transform(), false);
    child->SetActive(active);
    return child;
}

// Returns the renderer rather than the object, so that the caller can store it in a component's
// field. No picture is set here. Orders in use run from -10 for the backdrop over 0 for the cell
// to 1 to 5 for the gear parts; a new part has to fit into that stack.
engine::SpriteRenderer* Sprite(GameObject* parent, const std::string& name, int order) {
    auto* renderer = Under(parent, name)->AddComponent<engine::SpriteRenderer>();
    renderer->SetSortingOrder(order);
    return renderer;
}

GameObject* BuildGrid() {
    auto* root = GameObject::CreateTemplate(kGearGridAddress);
    auto* cell = root->AddComponent<GridMono>();
    // Presses and drags on the cell reach it through the world's pointer ray casts.
    auto* box = root->AddComponent<engine::BoxCollider2D>();
    box->SetSize(engine::Vector2(kCellPitch, kCellPitch));
    box->SetIsTrigger(true);
    Sprite(root, "Bg", 0);
    // The three highlights start hidden, and the cell holds them as objects so that each can be
    // switched on by itself.
    cell->areaBlue = engine::Ref<GameObject>(Under(root, "AreaBlue", false));
    cell->areaGreen = engine::Ref<GameObject>(Under(root, "AreaGreen", false));
    cell->areaRed = engine::Ref<GameObject>(Under(root, "AreaRed", false));
    return root;
}

// Stacks the parts by sorting order: shadow 1, body 2, icon 3, ice 4, lock 5. Ice and lock have
// components of their own on the root, which get their sprites first and are then referenced from
// the gear.
GameObject* BuildDriven() {
    auto* root = GameObject::CreateTemplate(kGearDrivenAddress);
    auto* gear = root->AddComponent<GearDriven>();
    gear->shadow = engine::Ref<engine::SpriteRenderer>(Sprite(root, "Shadow", 1));
    // The body hangs under a separate Wheel object, while shadow, icon and speed text are children
    // of the root. Turning Wheel therefore turns the body and leaves the others as they are.
    gear->bgMod = engine::Ref<engine::SpriteRenderer>(Sprite(Under(root, "Wheel"), "Body", 2));
    gear->fgMod = engine::Ref<engine::SpriteRenderer>(Sprite(root, "Icon", 3));
    auto* freeze = root->AddComponent<GearDrivenFreeze>();
    freeze->freezeSprite = engine::Ref<engine::SpriteRenderer>(Sprite(root, "Ice", 4));
    gear->cmptFreeze = engine::Ref<GearDrivenFreeze>(freeze);
    auto* lock = root->AddComponent<GearDrivenLock>();
    auto* lockSprite = Sprite(root, "Lock", 5);
    // Hidden through its object, so the renderer component itself stays enabled and activating the
    // object is enough to show it.
    lockSprite->gameObject()->SetActive(false);
    lock->lockSprite = engine::Ref<engine::SpriteRenderer>(lockSprite);
    gear->cmptLock = engine::Ref<GearDrivenLock>(lock);
    gear->textSpeed = engine::Ref<engine::Text>(Under(root, "Speed")->AddComponent<engine::Text>());
    gear->canUpgrade = engine::Ref<GameObject>(Under(root, "CanUpgrade", false));
    return root;
}

// Uses the same Wheel and Body nesting and the same orders 1 and 2 as the driven gear, but has no
// icon, ice or lock.
GameObject* BuildPower() {
    auto* root = GameObject::CreateTemplate(kGearPowerAddress);
    auto* gear = root->AddComponent<GearPower>();
    gear->shadow = engine::Ref<engine::SpriteRenderer>(Sprite(root, "Shadow", 1));
    gear->bgMod = engine::Ref<engine::SpriteRenderer>(Sprite(Under(root, "Wheel"), "Body", 2));
    gear->highEft = engine::Ref<GameObject>(Under(root, "HighEft", false));
    // After a drive that met a gear the wheel starts slowly and catches up.
    gear->slowCurve = engine::AnimationCurve::EaseInOut(0.0F, 0.0F, 1.0F, 1.0F);
    return root;
}

GameObject* BuildAds() {
    auto* root = GameObject::CreateTemplate(kGearAdsAddress);
    auto* gear = root->AddComponent<GearAds>();
    gear->bgMod = engine::Ref<engine::SpriteRenderer>(Sprite(root, "Body", 2));
    gear->fgMod = engine::Ref<engine::SpriteRenderer>(Sprite(root, "Icon", 3));
    // This gear has a trigger box of its own, as large as a cell's; the driven and power templates
    // get none here.
    auto* box = root->AddComponent<engine::BoxCollider2D>();
    box->SetSize(engine::Vector2(kCellPitch, kCellPitch));
    box->SetIsTrigger(true);
    return root;
}

GameObject* BuildBattleScene() {
    auto* root = GameObject::CreateTemplate(kBeltBattleSceneAddress);
    auto* scene = root->AddComponent<TransmissionBelt::BattleScene>();
    // Order -10 keeps the backdrop below the cells at 0 and the gears from 1 upwards.
    scene->Level = engine::Ref<engine::SpriteRenderer>(Sprite(root, "Level", -10));
    scene->beltParent = engine::Ref<engine::Transform>(Under(root, "Belt")->transform());
    return root;
}

// No field of UnitWallView is set here, so the order of the children matters: add further children
// after BloodCenter, or the anchor is no longer the first.
GameObject* BuildWallView() {
    auto* root = GameObject::CreateTemplate(kUnitWallViewAddress);
    root->AddComponent<engine::SpriteRenderer>();
    // The first child is the blood anchor, above the wall's middle.
    Under(root, "BloodCenter")->transform()->SetLocalPosition(engine::Vector3(0.0F, 0.8F, 0.0F));
    root->AddComponent<UnitWallView>();
    return root;
}

GameObject* BuildWallHp() {
    auto* root = GameObject::CreateTemplate(kPlayerWallHpAddress, true);
    auto* bar = root->AddComponent<UI_PlayerWallHp>();
    // Made directly instead of with Under, because Under does not pass on the second argument of
    // Create.
    auto* trans = GameObject::Create("Blood", true);
    trans->transform()->SetParent(root->transform(), false);
    bar->bloodTrans = engine::Ref<engine::RectTransform>(layout::Rect(trans));
    bar->BloodBG = engine::Ref<engine::Image>(Under(trans, "Bg")->AddComponent<engine::Image>());
    // Makes a picture under Blood that is cut off horizontally by its fill amount: at 0.5 half of
    // its width shows. Shadow and icon are built alike, so the two can show different amounts of
    // the same bar.
    const auto filled = [&](const std::string& name) {
        auto* image = Under(trans, name)->AddComponent<engine::Image>();
        image->SetType(engine::Image::Type::Filled);
        image->SetFillMethod(engine::Image::FillMethod::Horizontal);
        return engine::Ref<engine::Image>(image);
    };
    bar->progressShadow = filled("Shadow");
    bar->bloodIcon = filled("Icon");
    bar->bloodText = engine::Ref<engine::Text>(Under(trans, "Text")->AddComponent<engine::Text>());
    return root;
}

// Gives the component on the template itself, not on a copy, so a change made through it changes
// the template. T has to sit on the root object, where the builders above put it. The result is
// null if the address loads no object.
template <class T>
T* Template(const std::string& address) {
    auto* object = engine::AssetDatabase::LoadAssetImmediate<GameObject>(address);
    return object ? object->GetComponent<T>() : nullptr;
}

}  // namespace

// The list is built on the first call and lives until the process ends, so callers may keep the
// reference. Registration walks the same list, so a picture added here gets its catalog entry
// without further code.
const std::vector<std::string>& GearPictureAddresses() {
    static const std::vector<std::string> addresses = {
        "Gears/Body_1",        "Gears/Body_2",         "Gears/Archer", "Gears/Archer_goods",
        "Gears/Cannon",        "Gears/Cannon_goods",   "Gears/Booster", "Gears/Booster_goods",
        "Belts/Forest",        "Belts/Desert",         "Belts/Snow",   "Gates/Wood",
        "Gates/Stone",         "Gates/Ice"};
    return addresses;
}

// Adds a new manager on each call, so call it once for a mode object.
void AddGearBoard(GameObject* modeObject) {
    auto* manager = modeObject->AddComponent<GearManager>();
    manager->pfGrid = engine::Ref<GridMono>(Template<GridMono>(kGearGridAddress));
    manager->pfGearDriven = engine::Ref<GearDriven>(Template<GearDriven>(kGearDrivenAddress));
    manager->pfPowerGear = engine::Ref<GearPower>(Template<GearPower>(kGearPowerAddress));
    manager->pfAdsGear = engine::Ref<GearAds>(Template<GearAds>(kGearAdsAddress));
    manager->interval = kCellPitch;
}

void RegisterGearBoardContent() {
    engine::AssetDatabase::RegisterTemplate(kGearGridAddress, &BuildGrid);
    engine::AssetDatabase::RegisterTemplate(kGearDrivenAddress, &BuildDriven);
    engine::AssetDatabase::RegisterTemplate(kGearPowerAddress, &BuildPower);
    engine::AssetDatabase::RegisterTemplate(kGearAdsAddress, &BuildAds);
    engine::AssetDatabase::RegisterTemplate(kBeltBattleSceneAddress, &BuildBattleScene);
    engine::AssetDatabase::RegisterTemplate(kUnitWallViewAddress, &BuildWallView);
    engine::AssetDatabase::RegisterTemplate(kPlayerWallHpAddress, &BuildWallHp);
    for (const std::string& address : GearPictureAddresses())
        engine::AssetDatabase::AddCatalogEntry(address, "Sprite", {{"width", 128}, {"height", 128}});
}

}  // namespace KorvoContent
