/*
 * Registers the templates and picture entries the battle loads by address, and assembles the
 * playing mode's object. RegisterBattleContent sets up the collision layers first, then stores
 * builders that create unit, bullet, effect and map templates, the units and bullet models from
 * small look tables. BuildGamePlayMode calls AddBattleSystems, which adds the systems, road lines
 * and snake paths and loads the shadow and bullet templates while it runs, so those must be
 * registered before a mode object is built. The address lists of units and bullet models come from
 * the same tables as their builders, so a new row reaches both.
 */
#include "content/BattleContent.h"

#include "content/GearBoardContent.h"

#include <cmath>
#include <iterator>
#include <memory>
#include <type_traits>
#include <vector>

#include "content/BattleViewContent.h"
#include "content/BeltContent.h"
#include "content/PlaceholderPage.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/assets/Sprite.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Text.h"
#include "game/battle/ActorCmpt_View.h"
#include "game/battle/BACmpt_HUD.h"
#include "game/battle/BattleSys_BulletActor.h"
#include "game/battle/BattleSys_GearSpawnUnit.h"
#include "game/battle/BattleSys_PlayerWall.h"
#include "game/battle/BattleSys_SpawnEnemy.h"
#include "game/battle/BattleSys_Unit.h"
#include "game/battle/BattleSys_VFX.h"
#include "game/battle/BulletActor.h"
#include "game/battle/ColliderLayerDefine.h"
#include "game/battle/GameMode_GamePlay.h"
#include "game/battle/RoadLine.h"
#include "game/battle/UnitActor.h"
#include "game/battle/UnitCmpt_EmitterGroup.h"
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

// A row gives a unit its builder, its place in UnitTemplateAddresses and, unless its alpha is
// zero, its sprite entry. The alpha test stands in BuildUnit and in RegisterBattleContent and must
// stay the same in both, otherwise a unit could ask for a picture that was not registered.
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
    // The unit that carries a board's weapon in the board game: not drawn.
    {"Units/Invisible", 0.05F, engine::Color(1.0F, 1.0F, 1.0F, 0.0F), false},
};

// The picture of a unit or a bullet model: the template address under "Sprites/".
std::string SpriteAddressOf(const std::string& address) {
    return "Sprites/" + address;
}

// Loads at once and gives null when the result is not a sprite, so the catalogue entry has to
// exist before a template using it is built.
std::shared_ptr<engine::Sprite> SpriteAt(const std::string& address) {
    return std::dynamic_pointer_cast<engine::Sprite>(
        engine::AssetDatabase::LoadOwnedImmediate(address, typeid(engine::Sprite)));
}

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
    // Without this, physics would pull the body down the screen.
    body->SetGravityScale(0.0F);
    auto* damage = root->AddComponent<engine::CircleCollider2D>();
    // As a trigger it reports hits without pushing bodies apart.
    damage->SetIsTrigger(true);
    damage->SetRadius(look.radius);

    auto* move = Child(root, "MoveCollider");
    move->SetLayer(ColliderLayerDefine::UnitMove());
    auto* capsule = move->AddComponent<engine::CapsuleCollider2D>();
    // Width and height are both two radii, 0.6 by 0.6 for a radius of 0.3, so the capsule is round
    // and covers the same circle as the damage collider.
    capsule->SetSize(engine::Vector2(look.radius * 2.0F, look.radius * 2.0F));

    auto* weapons = Child(root, "Weapons");
    std::vector<engine::Ref<engine::Transform>> slots;
    // The three slots start at the same point, one radius above the centre; their index in
    // weaponSlot follows the slot number.
    for (int slot = 0; slot < 3; ++slot) {
        auto* at = Child(weapons, "Slot" + std::to_string(slot));
        at->transform()->SetLocalPosition(engine::Vector3(0.0F, look.radius, 0.0F));
        slots.emplace_back(at->transform());
    }

    // Scaling this child changes the picture and the box under it; the colliders, weapon slots and
    // health text are outside it and keep their size.
    auto* scale = Child(root, "Scale");
    auto* model = Child(scale, "Model");
    auto* picture = model->AddComponent<engine::SpriteRenderer>();
    picture->SetColor(look.color);
    // An alpha of zero, as in "Units/Invisible", leaves the renderer without a sprite.
    if (look.color.a > 0.0F) picture->SetSprite(SpriteAt(SpriteAddressOf(look.address)));
    // box stays null for looks without a box, and BoxSprite is then left untouched. The box object
    // starts hidden.
    engine::SpriteRenderer* box = nullptr;
    if (look.box) {
        auto* boxObject = Child(model, "Box");
        box = boxObject->AddComponent<engine::SpriteRenderer>();
        boxObject->SetActive(false);
    }
    auto* hp = Child(root, "HPText");
    // Keeps the text above the body: a radius of 0.3 puts it at 0.8, a radius of 0.8 at 1.8.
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
    // slots is moved from here and must not be read afterwards.
    root->AddComponent<UnitCmpt_EmitterGroup>()->weaponSlot = std::move(slots);
    // The view and the health display (the skills and auras come with the unit itself).
    root->AddComponent<ActorCmpt_View>();
    root->AddComponent<BACmpt_HUD>();
    return root;
}

// A bullet: the actor on a root without a body (its trigger collider follows the
// transform), on the player's bullet layer until launched.
template <class C>
engine::GameObject* BuildBullet(const std::string& address, bool beam) {
    // C picks the collider at compile time: a circle, a box, or none for other types, which is how
    // void gives the bullet without a collider. beam matters for the box alone.
    auto* root = engine::GameObject::CreateTemplate(address);
    root->SetLayer(ColliderLayerDefine::PlayerBullet());
    auto* bullet = root->AddComponent<BulletActor>();
    if constexpr (std::is_same_v<C, engine::CircleCollider2D>) {
        auto* circle = root->AddComponent<engine::CircleCollider2D>();
        circle->SetIsTrigger(true);
        bullet->circleCollider = circle;
    } else if constexpr (std::is_same_v<C, engine::BoxCollider2D>) {
        auto* box = root->AddComponent<engine::BoxCollider2D>();
        box->SetIsTrigger(true);
        // A beam's box runs from its middle along its facing, one unit long per unit of model scale.
        if (beam) box->SetSize(engine::Vector2(0.3F, 1.0F));
        bullet->boxCollider = box;
    }
    return root;
}

// A bullet's model: its tinted picture.
engine::GameObject* BuildBulletModel(const std::string& address, engine::Color color) {
    auto* root = engine::GameObject::CreateTemplate(address);
    auto* picture = root->AddComponent<engine::SpriteRenderer>();
    picture->SetColor(color);
    picture->SetSprite(SpriteAt(SpriteAddressOf(address)));
    return root;
}

// The bullets' pictures (pixels at 100 a unit): an arrow along its facing, round bombs,
// blasts, claws and slams as wide as their hits.
struct BulletLook {
    const char* address;
    engine::Color color;
    // At that scale the arrow's 20 by 60 pixels come out as 0.2 by 0.6 units.
    int width;
    int height;
};
// A row yields a sprite entry under "Sprites/" and a model template under the address itself.
const BulletLook kBullets[] = {
    {"Bullets/Arrow", engine::Color(0.9F, 0.9F, 0.6F, 1.0F), 20, 60},
    {"Bullets/Bomb", engine::Color(0.3F, 0.3F, 0.3F, 1.0F), 40, 40},
    {"Bullets/Blast", engine::Color(1.0F, 0.5F, 0.1F, 0.6F), 100, 100},
    {"Bullets/Claw", engine::Color(0.8F, 0.2F, 0.2F, 1.0F), 60, 60},
    {"Bullets/Slam", engine::Color(0.5F, 0.3F, 0.1F, 0.8F), 100, 100},
};

engine::GameObject* BuildShadow() {
    auto* root = engine::GameObject::CreateTemplate(kUnitShadowAddress);
    root->AddComponent<engine::SpriteRenderer>()->SetColor(engine::Color(0.0F, 0.0F, 0.0F, 0.4F));
    return root;
}

engine::GameObject* BuildEffect(const std::string& address) {
    auto* root = engine::GameObject::CreateTemplate(address);
    // A particle system with default settings stands in for the effect, whatever the address.
    root->AddComponent<engine::ParticleSystem>();
    return root;
}

// A level's map: the ground sprite under a root.
engine::GameObject* BuildMap(const std::string& address) {
    auto* root = engine::GameObject::CreateTemplate(address);
    Child(root, "Ground")->AddComponent<engine::SpriteRenderer>();
    return root;
}

// side mirrors the line: 1 gives x values of 2.0, 2.2 and 1.5 from the top to the wall, -1 the
// same on the left, and 0 a straight line down the middle.
RoadLine* Line(engine::GameObject* parent, const char* name, float side) {
    auto* line = Child(parent, name);
    // From the enemies' side (top) to the wall: three points, the road narrowing.
    const engine::Vector3 points[] = {
        {2.0F * side, 10.0F, 0.0F}, {2.2F * side, 6.0F, 0.0F}, {1.5F * side, 1.5F, 0.0F}};
    // P0 is the far end and P2 the one at the wall. The RoadLine is added after its points, so
    // they exist when it is created.
    int index = 0;
    for (const auto& p : points)
        Child(line, "P" + std::to_string(index++))->transform()->SetLocalPosition(p);
    return line->AddComponent<RoadLine>();
}

engine::GameObject* BuildGamePlayMode() {
    auto* root = engine::GameObject::CreateTemplate(kGamePlayModeAddress);
    root->AddComponent<GameMode_GamePlay>();
    AddBattleSystems(root);
    AddGearBoard(root);
    // The gear mode's conveyor belt (after the battle systems: its cargo becomes their units).
    AddConveyBelt(root);
    return root;
}

}  // namespace

// The temporary UnitLook borrows the caller's string, so BuildUnit must not keep the pointer.
// Units built here have no box, and with a visible colour their picture has to be registered
// beforehand.
engine::GameObject* BuildUnitTemplate(const std::string& address, float radius, const engine::Color& color) {
    return BuildUnit(UnitLook{address.c_str(), radius, color, false});
}

void RegisterUnitSprite(const std::string& address, float radius) {
    // Two radii at 100 pixels a unit make radius times 200: 0.35 gives 70, 1.0 gives 200. Rounding
    // keeps a product just under a whole number from losing a pixel.
    const int side = static_cast<int>(std::lround(radius * 200.0F));
    engine::AssetDatabase::AddCatalogEntry(SpriteAddressOf(address), "Sprite", {{"width", side}, {"height", side}});
}

// Built once, on first use, in table order and including the invisible unit; the reference stays
// valid until the program ends.
const std::vector<std::string>& UnitTemplateAddresses() {
    static const std::vector<std::string> addresses = [] {
        std::vector<std::string> list;
        for (const auto& look : kUnits)
            list.emplace_back(look.address);
        return list;
    }();
    return addresses;
}

// The same list drives the registration, so an address added here gets its placeholder template
// without further code.
const std::vector<std::string>& EffectTemplateAddresses() {
    static const std::vector<std::string> addresses = {"Effects/Burn",       "Effects/Ice",   "Effects/Hit",
                                                       "Effects/Explode",    "Effects/Birth", "Effects/Death",
                                                       "Effects/WallRecover"};
    return addresses;
}

const std::vector<std::string>& BulletModelAddresses() {
    static const std::vector<std::string> addresses = [] {
        std::vector<std::string> list;
        for (const auto& look : kBullets)
            list.emplace_back(look.address);
        return list;
    }();
    return addresses;
}

// Adding a map here registers its template; its background and map image come from the separate
// name list in RegisterBattleContent, which has to be extended as well.
const std::vector<std::string>& MapAddresses() {
    static const std::vector<std::string> addresses = {"Maps/Forest", "Maps/Desert", "Maps/Snow"};
    return addresses;
}

// Call this after the shadow and bullet templates are registered, since it loads them right away.
// It adds components and children to modeObject, so one call per object is enough.
void AddBattleSystems(engine::GameObject* modeObject) {
    // Order matters: the unit system and the road come up before the player wall,
    // and the battle view before the first unit with a hit-point bar (it takes its
    // place after the path view).
    auto* units = modeObject->AddComponent<BattleSys_Unit>();
    units->shadowPrefab = engine::AssetDatabase::LoadAssetImmediate<engine::GameObject>(kUnitShadowAddress);
    // The scale is 1 at the start and end and 1.3 halfway, so something flying in an arc looks
    // largest in the middle of its flight.
    units->parabolaScaleCurve = engine::AnimationCurve(
        {engine::Keyframe(0.0F, 1.0F), engine::Keyframe(0.5F, 1.3F), engine::Keyframe(1.0F, 1.0F)});
    auto* road = Child(modeObject, "Road");
    auto* spawn = modeObject->AddComponent<BattleSys_SpawnEnemy>();
    // The two lines mirror each other and bound the road: 4.0 wide at the top, 4.4 at y = 6 and
    // 3.0 at the wall.
    spawn->minLine = Line(road, "MinLine", -1.0F);
    spawn->maxLine = Line(road, "MaxLine", 1.0F);
    // The snakes' paths: down the road's middle, and along each of its sides.
    auto* pathView = modeObject->AddComponent<BattleSys_PathView>();
    auto* paths = Child(modeObject, "Paths");
    // The order fixes the indices in Paths: 0 is the middle, 1 the left, 2 the right. Comparing
    // floats for equality works here because the sides are exact literals.
    for (float side : {0.0F, -1.0F, 1.0F})
        pathView->Paths.emplace_back(Line(paths,
                                          side == 0.0F  ? "Middle"
                                          : side < 0.0F ? "Left"
                                                        : "Right",
                                          side));
    AddBattleView(modeObject);
    modeObject->AddComponent<BattleSys_PlayerWall>();
    modeObject->AddComponent<BattleSys_GearSpawnUnit>();
    auto* bullets = modeObject->AddComponent<BattleSys_BulletActor>();
    // The loaded template is dereferenced at once, so its address must already lead to a template
    // object; the BulletActor on it is what the system keeps.
    auto bulletTemplate = [](const std::string& address) {
        return engine::AssetDatabase::LoadAssetImmediate<engine::GameObject>(address)
            ->GetComponent<BulletActor>();
    };
    bullets->pfNone = bulletTemplate(kBulletNoneAddress);
    bullets->pfCircle = bulletTemplate(kBulletCircleAddress);
    bullets->pfLazer = bulletTemplate(kBulletLaserAddress);
    bullets->pfRect = bulletTemplate(kBulletRectAddress);
    modeObject->AddComponent<BattleSys_VFX>();
}

void RegisterBattleContent() {
    // The layers come first because the unit and bullet builders ask ColliderLayerDefine for
    // theirs.
    ColliderLayerDefine::RegisterBattleLayers();
    RegisterBattleViewContent();
    engine::AssetDatabase::RegisterTemplate(kUnitShadowAddress, &BuildShadow);
    // The look is captured by copy and its address points at a literal, so the stored builder can
    // run long after this loop.
    for (const auto& look : kUnits)
        engine::AssetDatabase::RegisterTemplate(look.address, [look] { return BuildUnit(look); });
    for (const auto& address : EffectTemplateAddresses())
        engine::AssetDatabase::RegisterTemplate(address, [address] { return BuildEffect(address); });
    engine::AssetDatabase::RegisterTemplate(kBulletNoneAddress,
                                            [] { return BuildBullet<void>(kBulletNoneAddress, false); });
    engine::AssetDatabase::RegisterTemplate(kBulletCircleAddress, [] {
        return BuildBullet<engine::CircleCollider2D>(kBulletCircleAddress, false);
    });
    engine::AssetDatabase::RegisterTemplate(
        kBulletLaserAddress, [] { return BuildBullet<engine::BoxCollider2D>(kBulletLaserAddress, true); });
    engine::AssetDatabase::RegisterTemplate(
        kBulletRectAddress, [] { return BuildBullet<engine::BoxCollider2D>(kBulletRectAddress, false); });
    // Units with zero alpha get no entry, as BuildUnit asks for none.
    for (const auto& look : kUnits)
        if (look.color.a > 0.0F) RegisterUnitSprite(look.address, look.radius);
    for (const auto& look : kBullets) {
        const std::string address = look.address;
        const engine::Color color = look.color;
        engine::AssetDatabase::AddCatalogEntry(SpriteAddressOf(address), "Sprite",
                                               {{"width", look.width}, {"height", look.height}});
        // Address and colour are copied into the builder, which therefore does not depend on the
        // loop's variables.
        engine::AssetDatabase::RegisterTemplate(
            address, [address, color] { return BuildBulletModel(address, color); });
    }
    for (const auto& address : MapAddresses())
        engine::AssetDatabase::RegisterTemplate(address, [address] { return BuildMap(address); });
    // The levels' backgrounds and map images are sprites.
    for (const char* name : {"Forest", "Desert", "Snow"}) {
        engine::AssetDatabase::AddCatalogEntry(std::string("Backgrounds/") + name, "Sprite",
                                               {{"width", 1080}, {"height", 1920}});
        // The suffix keeps the two addresses apart: "Maps/Forest" is the map's template,
        // "Maps/Forest_Image" a sprite.
        engine::AssetDatabase::AddCatalogEntry(std::string("Maps/") + name + "_Image", "Sprite",
                                               {{"width", 512}, {"height", 512}});
    }
    engine::AssetDatabase::RegisterTemplate(kGamePlayModeAddress, &BuildGamePlayMode);
}

}  // namespace KorvoContent
