#include "content/BattleContent.h"

#include "engine/assets/AssetDatabase.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Text.h"
#include "game/battle/BattleSys_GearSpawnUnit.h"
#include "game/battle/BattleSys_SpawnEnemy.h"
#include "game/battle/BattleSys_Unit.h"
#include "game/battle/ColliderLayerDefine.h"
#include "game/battle/GameMode_GamePlay.h"
#include "game/battle/RoadLine.h"
#include "game/battle/UnitActor.h"
#include "game/battle/UnitCmpt_Model.h"
#include "game/battle/UnitMovement.h"

namespace KorvoContent {

namespace {

struct UnitLook {
    const char* address;
    float radius;  // body radius; the movement capsule is as wide and twice as tall
    engine::Color color;
    bool box;  // snake bodies show a box sprite
};

const UnitLook kUnits[] = {
    {"Units/Archer", 0.3F, engine::Color(0.3F, 0.6F, 1.0F, 1.0F), false},
    {"Units/Gunner", 0.35F, engine::Color(0.2F, 0.4F, 0.9F, 1.0F), false},
    {"Units/Goblin", 0.3F, engine::Color(0.3F, 0.8F, 0.3F, 1.0F), false},
    {"Units/Orc", 0.4F, engine::Color(0.2F, 0.6F, 0.2F, 1.0F), false},
    {"Units/SnakeBody", 0.3F, engine::Color(0.7F, 0.7F, 0.2F, 1.0F), true},
    {"Units/OgreKing", 0.8F, engine::Color(0.6F, 0.2F, 0.2F, 1.0F), false},
    {"Units/PlayerWall", 1.0F, engine::Color(0.6F, 0.6F, 0.6F, 1.0F), false},
    {"Units/Dragon/DragonBody", 0.4F, engine::Color(0.9F, 0.3F, 0.1F, 1.0F), true},
    {"Units/Dragon/DragonScale", 0.4F, engine::Color(0.9F, 0.5F, 0.1F, 1.0F), true},
    {"Units/Dragon/DragonFlame", 0.4F, engine::Color(1.0F, 0.2F, 0.0F, 1.0F), true},
};

engine::GameObject* Child(engine::GameObject* parent, const std::string& name) {
    auto* child = engine::GameObject::Create(name);
    child->transform()->SetParent(parent->transform(), false);
    return child;
}

// A unit: the actor with its rigid body and damage collider on the root; a
// movement capsule on the UnitMove layer; three weapon slots; the "Scale" child
// that takes the unit's scale, with the model under it; the health text.
engine::GameObject* BuildUnit(const UnitLook& look) {
    auto* root = engine::GameObject::CreateTemplate(look.address);
    auto* body = root->AddComponent<engine::Rigidbody2D>();
    body->SetGravityScale(0.0F);
    auto* damage = root->AddComponent<engine::CircleCollider2D>();
    damage->SetIsTrigger(true);
    damage->SetRadius(look.radius);

    auto* move = Child(root, "MoveCollider");
    move->SetLayer(ColliderLayerDefine::UnitMove());
    auto* capsule = move->AddComponent<engine::CapsuleCollider2D>();
    capsule->SetSize(engine::Vector2(look.radius * 2.0F, look.radius * 2.0F));

    auto* weapons = Child(root, "Weapons");
    for (int slot = 0; slot < 3; ++slot)
        Child(weapons, "Slot" + std::to_string(slot))
            ->transform()
            ->SetLocalPosition(engine::Vector3(0.0F, look.radius, 0.0F));

    auto* scale = Child(root, "Scale");
    auto* model = Child(scale, "Model");
    model->AddComponent<engine::SpriteRenderer>()->SetColor(look.color);
    engine::SpriteRenderer* box = nullptr;
    if (look.box) {
        auto* boxObject = Child(model, "Box");
        box = boxObject->AddComponent<engine::SpriteRenderer>();
        boxObject->SetActive(false);
    }
    auto* hp = Child(root, "HPText");
    hp->transform()->SetLocalPosition(engine::Vector3(0.0F, look.radius * 2.0F + 0.2F, 0.0F));
    auto* text = hp->AddComponent<engine::Text>();

    auto* unit = root->AddComponent<UnitActor>();
    unit->actorMoveCollider2D = capsule;
    unit->damageCollider2D = damage;
    auto* modelCmpt = root->AddComponent<UnitCmpt_Model>();
    modelCmpt->modelParent = model->transform();
    modelCmpt->HPText = text;
    if (box) modelCmpt->BoxSprite = box;
    root->AddComponent<UnitCmpt_Movement>();
    return root;
}

engine::GameObject* BuildShadow() {
    auto* root = engine::GameObject::CreateTemplate(kUnitShadowAddress);
    root->AddComponent<engine::SpriteRenderer>()->SetColor(engine::Color(0.0F, 0.0F, 0.0F, 0.4F));
    return root;
}

engine::GameObject* BuildEffect(const std::string& address) {
    auto* root = engine::GameObject::CreateTemplate(address);
    root->AddComponent<engine::ParticleSystem>();
    return root;
}

// A level's map: the ground sprite under a root.
engine::GameObject* BuildMap(const std::string& address) {
    auto* root = engine::GameObject::CreateTemplate(address);
    Child(root, "Ground")->AddComponent<engine::SpriteRenderer>();
    return root;
}

RoadLine* Line(engine::GameObject* parent, const char* name, float side) {
    auto* line = Child(parent, name);
    // From the enemies' side (top) to the wall: three points, the road narrowing.
    const engine::Vector3 points[] = {
        {2.0F * side, 10.0F, 0.0F}, {2.2F * side, 6.0F, 0.0F}, {1.5F * side, 1.5F, 0.0F}};
    int index = 0;
    for (const auto& p : points)
        Child(line, "P" + std::to_string(index++))->transform()->SetLocalPosition(p);
    return line->AddComponent<RoadLine>();
}

engine::GameObject* BuildGamePlayMode() {
    auto* root = engine::GameObject::CreateTemplate(kGamePlayModeAddress);
    root->AddComponent<GameMode_GamePlay>();
    AddBattleSystems(root);
    return root;
}

}  // namespace

const std::vector<std::string>& UnitTemplateAddresses() {
    static const std::vector<std::string> addresses = [] {
        std::vector<std::string> list;
        for (const auto& look : kUnits)
            list.emplace_back(look.address);
        return list;
    }();
    return addresses;
}

const std::vector<std::string>& EffectTemplateAddresses() {
    static const std::vector<std::string> addresses = {"Effects/Burn",    "Effects/Ice",   "Effects/Hit",
                                                       "Effects/Explode", "Effects/Birth", "Effects/Death"};
    return addresses;
}

const std::vector<std::string>& MapAddresses() {
    static const std::vector<std::string> addresses = {"Maps/Forest", "Maps/Desert", "Maps/Snow"};
    return addresses;
}

void AddBattleSystems(engine::GameObject* modeObject) {
    // Order matters: the unit system and the road come up before the player wall,
    // and the battle view before the first unit with a hit-point bar. The path
    // view, battle view, player wall, bullets and effects take their places here
    // (after the road, in that order) with the firing side.
    auto* units = modeObject->AddComponent<BattleSys_Unit>();
    units->shadowPrefab = engine::AssetDatabase::LoadAssetImmediate<engine::GameObject>(kUnitShadowAddress);
    units->parabolaScaleCurve = engine::AnimationCurve(
        {engine::Keyframe(0.0F, 1.0F), engine::Keyframe(0.5F, 1.3F), engine::Keyframe(1.0F, 1.0F)});
    auto* road = Child(modeObject, "Road");
    auto* spawn = modeObject->AddComponent<BattleSys_SpawnEnemy>();
    spawn->minLine = Line(road, "MinLine", -1.0F);
    spawn->maxLine = Line(road, "MaxLine", 1.0F);
    modeObject->AddComponent<BattleSys_GearSpawnUnit>();
}

void RegisterBattleContent() {
    ColliderLayerDefine::RegisterBattleLayers();
    engine::AssetDatabase::RegisterTemplate(kUnitShadowAddress, &BuildShadow);
    for (const auto& look : kUnits)
        engine::AssetDatabase::RegisterTemplate(look.address, [look] { return BuildUnit(look); });
    for (const auto& address : EffectTemplateAddresses())
        engine::AssetDatabase::RegisterTemplate(address, [address] { return BuildEffect(address); });
    for (const auto& address : MapAddresses())
        engine::AssetDatabase::RegisterTemplate(address, [address] { return BuildMap(address); });
    // The levels' backgrounds and map images are sprites.
    for (const char* name : {"Forest", "Desert", "Snow"}) {
        engine::AssetDatabase::AddCatalogEntry(std::string("Backgrounds/") + name, "Sprite",
                                               {{"width", 1080}, {"height", 1920}});
        engine::AssetDatabase::AddCatalogEntry(std::string("Maps/") + name + "_Image", "Sprite",
                                               {{"width", 512}, {"height", 512}});
    }
    engine::AssetDatabase::RegisterTemplate(kGamePlayModeAddress, &BuildGamePlayMode);
}

}  // namespace KorvoContent
