/*
 * Builds the board game's maps, boards, balls and skin page as templates, and enters the pictures,
 * skeletons and sounds they use in the catalogue. A map comes from seven strings of nine
 * characters: BuildMap turns each character into a cell, remembers the start pipe, and links the
 * board, body ball and head ball templates to the map component. Those three are loaded while a
 * map is being built, so they must be registered by then. BuildBoardTemplate is shared: its caller
 * chooses the board component, and the function adds the pictures, freeze, lock and pick-ups
 * around it.
 */
#include "content/BonusMapContent.h"

#include "content/ContentLayout.h"
#include "content/PlaceholderPage.h"

#include <memory>
#include <nlohmann/json.hpp>

#include "config/gen/Tables.h"
#include "engine/animation/Animation.h"
#include "engine/animation/SkeletonAnimation.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/assets/Sprite.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "extensions/tween/TransformTweens.h"
#include "extensions/tween/TweenPlayer.h"
#include "game/modes/BoardComponents.h"
#include "game/modes/BonusBall.h"
#include "game/modes/BonusBoard.h"
#include "game/modes/BonusBoardParam.h"
#include "game/modes/BonusGrid.h"
#include "game/modes/BonusMap.h"
#include "game/modes/Skins.h"

namespace KorvoContent {

namespace {

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;

// A map's cells, rows from the top: 'P' pipe, 'S' the start pipe, '+' an icy pipe (balls 1.25
// times as fast), '.' a board cell, '-' a sandy board cell (0.8 times), 'W' a wall, 'C' a
// board cell with a fixed charge board.
struct MapLayout {
    const char* address;
    // Every row needs at least kMapWidth characters, since BuildMap reads that many without
    // checking the length. Row 0 is the top of the map, whereas a cell's y counts from the bottom.
    const char* rows[7];
};

// These two sizes drive the loops over the layout strings, the grid's rectangle and the column
// count, so they must be changed together with the rows in kMaps.
constexpr int kMapWidth = 9;
constexpr int kMapHeight = 7;
// One cell is one world unit. Cell rectangles, tap boxes, the lock and the pick-up offsets all
// derive from it, so a map measures 9 by 7 units.
constexpr float kCellPitch = 1.0F;
// Where the map's centre sits below the player wall.
constexpr float kMapCentreY = -4.5F;

// The outer ring is pipe and the inside is board cells. Each map has its single 'S' in the middle
// of the bottom row, at x 4, y 0; the centre cell at x 4, y 3 is a wall in Desert and a fixed
// charge board in Snow.
const MapLayout kMaps[] = {
    {"BonusMaps/Forest",
     {"PPPPPPPPP", "P.......P", "P.......P", "P.......P", "P.......P", "P.......P", "PPPPSPPPP"}},
    {"BonusMaps/Desert",
     {"PPPPPPPPP", "P.......P", "P--...--P", "P...W...P", "P--...--P", "P.......P", "PPPPSPPPP"}},
    {"BonusMaps/Snow",
     {"+++++++++", "+.......+", "+.......+", "+...C...+", "+.......+", "+.......+", "++++S++++"}},
};

constexpr const char* kFixedBoardKey = "BB_Charge";
constexpr const char* kAppleSprite = "BonusBoard/Apple";
constexpr const char* kCanSetSprite = "BonusBoard/CanSet";
constexpr const char* kCanNotSetSprite = "BonusBoard/CanNotSet";
constexpr const char* kIceSprites[] = {"BonusBoard/Ice_0", "BonusBoard/Ice_1", "BonusBoard/Ice_2"};
constexpr const char* kLockSprite = "BonusBoard/Lock";
// The pictures of the pipe ring's cells and of a wall cell (board cells show the map's ground).
constexpr const char* kPipeSprite = "BonusMaps/Pipe";
constexpr const char* kIcyPipeSprite = "BonusMaps/PipeIce";
constexpr const char* kStartPipeSprite = "BonusMaps/PipeStart";
constexpr const char* kWallSprite = "BonusMaps/Wall";

// Each skin's pictures (its coin, body, tail and head) are under its folder.
struct SkinLook {
    const char* folder;
};
// Adding a folder here registers its four pictures and its head ball and gives it an entry on the
// skin page. The first folder also supplies the head ball that maps are linked to.
const SkinLook kSkins[] = {{"Skins/Default"}, {"Skins/Dragon"}, {"Skins/Candy"}};

constexpr const char* kBoardIcons[] = {"Icons/Board/arrow", "Icons/Board/cannon", "Icons/Board/charge",
                                       "Icons/Board/speed", "Icons/Board/turn",   "Icons/Board/frost",
                                       "Icons/Board/bomb",  "Icons/Board/gold",   "Icons/Board/rocket"};
constexpr const char* kChooseIcons[] = {
    "Icons/Choose/attack", "Icons/Choose/crit",     "Icons/Choose/ball_speed", "Icons/Choose/recover",
    "Icons/Choose/gold",   "Icons/Choose/ball",     "Icons/Choose/buy_off",    "Icons/Choose/double",
    "Icons/Choose/multi",  "Icons/Choose/overload", "Icons/Choose/evade",      "Icons/Choose/upgrade"};

GameObject* Child(GameObject* parent, const std::string& name, bool rect = false) {
    auto* child = GameObject::Create(name, rect);
    child->transform()->SetParent(parent->transform(), false);
    return child;
}

// Null when nothing is found or the asset is not a sprite, so a wrong address shows up as an
// object without a picture.
std::shared_ptr<engine::Sprite> SpriteAt(const std::string& address) {
    return std::dynamic_pointer_cast<engine::Sprite>(
        engine::AssetDatabase::LoadOwnedImmediate(address, typeid(engine::Sprite)));
}

std::shared_ptr<engine::SkeletonData> SkeletonAt(const std::string& address) {
    return std::dynamic_pointer_cast<engine::SkeletonData>(
        engine::AssetDatabase::LoadOwnedImmediate(address, typeid(engine::SkeletonData)));
}

// Always makes a new child for the renderer. A null sprite is allowed and leaves the picture
// empty, to be set later: the board's background and icon and the body ball's skin are made that
// way.
engine::SpriteRenderer* Picture(GameObject* parent, const std::string& name, const char* sprite, int order) {
    auto* go = Child(parent, name);
    auto* renderer = go->AddComponent<engine::SpriteRenderer>();
    if (sprite) renderer->SetSprite(SpriteAt(sprite));
    renderer->SetSortingOrder(order);
    return renderer;
}

// A bump: the object's scale out to 1.1 and back, stopped until played.
EngineExtensions::Tween::TweenPlayer* Bump(GameObject* go) {
    auto* player = go->AddComponent<EngineExtensions::Tween::TweenPlayer>();
    player->SetDuration(0.12F);
    auto* scale = player->AddAnimation<EngineExtensions::Tween::TweenTransformScale>();
    scale->from = Vector3::one;
    scale->to = Vector3(1.1F, 1.1F, 1.0F);
    // The target is the object's own transform, so its children grow with it: a bumped cell takes
    // its apple and markers along, a board its icon and ice.
    scale->targets.emplace_back(go->transform());
    player->SetEnabled(false);
    return player;
}

// ---- the board ----

BonusPickCmpt* Pick(GameObject* board, const char* name, Vector3 at) {
    auto* go = Child(board, name);
    go->transform()->SetLocalPosition(at);
    auto* spine = go->AddComponent<engine::SkeletonAnimation>();
    // Needs the catalogue entry of this skeleton, which RegisterPictures adds before any board can
    // be built.
    spine->SetSkeletonData(SkeletonAt(kPickSpineAddress));
    auto* pick = go->AddComponent<BonusPickCmpt>();
    pick->skeleton = engine::Ref<engine::SkeletonAnimation>(spine);
    // Switched off after the components are in place; a board shows the pick-ups it needs.
    go->SetActive(false);
    return pick;
}

GameObject* BuildBoard() {
    return BuildBoardTemplate(kBonusBoardAddress, [](GameObject* root) { return root->AddComponent<BonusBoard>(); });
}

}  // namespace

// The callback must add a BonusBoard, or a class derived from it, to the root and return it. It
// runs before the children are made, and its result is used without a null test. The board then
// gets a link to each piece, so derived boards need no lookup by name.
GameObject* BuildBoardTemplate(const std::string& address, const std::function<BonusBoard*(GameObject*)>& addBoard) {
    auto* root = GameObject::CreateTemplate(address);
    BonusBoard* board = addBoard(root);
    // Sorting orders stack the board: background 10, icon 11, ice 12. The balls' skins use 20 and
    // so pass above a board even when it is frozen.
    board->bgRenderer = engine::Ref(Picture(root, "Bg", nullptr, 10));
    board->iconRenderer = engine::Ref(Picture(root, "Icon", nullptr, 11));

    auto* spine = Child(root, "Charge")->AddComponent<engine::SkeletonAnimation>();
    spine->SetSkeletonData(SkeletonAt(kChargeSpineAddress));
    board->skeleton = engine::Ref(spine);

    auto* ice = Child(root, "Ice");
    auto* freeze = ice->AddComponent<Cmpt_Freeze>();
    auto* iceRenderer = ice->AddComponent<engine::SpriteRenderer>();
    iceRenderer->SetSortingOrder(12);
    freeze->freezeSprite = engine::Ref(iceRenderer);
    // The order is kept, so Ice_0 is index 0 and Ice_2 is index 2 for whoever picks a freeze
    // picture by number.
    for (const char* sprite : kIceSprites)
        freeze->freezeSprites.push_back(SpriteAt(sprite));
    auto* crack = ice->AddComponent<engine::Animation>();
    crack->AddClip(engine::AnimationClipData("Crack", 0.3F));
    // Without this the crack could play as soon as the ice appears, instead of when the freeze
    // component asks for it.
    crack->playAutomatically = false;
    freeze->animation = engine::Ref(crack);
    board->cmptFreeze = engine::Ref(freeze);

    // The lock takes taps: an image over the board, a little nearer the camera than the board's
    // cell so that a tap finds the lock first.
    auto* lock = Child(root, "Lock", true);
    static_cast<engine::RectTransform*>(lock->transform())->SetSizeDelta(Vector2(kCellPitch, kCellPitch));
    lock->transform()->SetLocalPosition(Vector3(0.0F, 0.0F, -0.1F));
    lock->AddComponent<engine::Image>()->SetSprite(SpriteAt(kLockSprite));
    // The tap is found through this collider and not through the image, so the box has to cover
    // the full cell just as the picture does.
    lock->AddComponent<engine::BoxCollider2D>()->SetSize(Vector2(kCellPitch, kCellPitch));
    board->cmptAdLock = engine::Ref(lock->AddComponent<Cmpt_AdLock>());
    // Boards start unlocked; the lock is hidden once it is complete.
    lock->SetActive(false);

    // Pick-ups sit just inside the cell's border, 0.45 from the centre where the border is at 0.5.
    // The list runs clockwise from the top: index 0 up, 1 right, 2 down, 3 left.
    const float edge = kCellPitch * 0.45F;
    board->cmptPicks = {engine::Ref(Pick(root, "PickUp", Vector3(0.0F, edge, 0.0F))),
                        engine::Ref(Pick(root, "PickRight", Vector3(edge, 0.0F, 0.0F))),
                        engine::Ref(Pick(root, "PickDown", Vector3(0.0F, -edge, 0.0F))),
                        engine::Ref(Pick(root, "PickLeft", Vector3(-edge, 0.0F, 0.0F)))};
    // The bump is on the root, so the whole board pulses and not the icon alone.
    board->tweenPlayer = engine::Ref(Bump(root));
    return root;
}

namespace {

// ---- the balls ----

void BuildBall(GameObject* root, BallState state, const engine::Color& color, float size, const char* picture) {
    // Body and head balls share this setup; they differ in state, size and whether a picture is
    // given.
    auto* ball = root->AddComponent<BonusBall>();
    ball->ballState = state;
    // A body ball takes its skin's picture when placed; the head keeps its own.
    auto* skin = Picture(root, "Skin", picture, 20);
    skin->SetColor(color);
    // The size is applied to the skin child and not to the root, so the trails are not shrunk
    // along with the picture.
    skin->transform()->SetLocalScale(Vector3(size, size, 1.0F));
    ball->skinSprite = engine::Ref(skin);
    // Trails of gears 1 to 3, then the overload's.
    // Each trail leaves its particles behind the moving ball, a warmer colour for each gear.
    const engine::Color trailColors[] = {engine::Color(1.0F, 1.0F, 1.0F, 0.8F), engine::Color(1.0F, 0.85F, 0.3F, 0.8F),
                                         engine::Color(1.0F, 0.5F, 0.2F, 0.8F), engine::Color(0.6F, 0.4F, 1.0F, 0.9F)};
    // Pairs each trail name with the colour at the same position, so the two lists must keep the
    // same length and order.
    int index = 0;
    for (const char* name : {"Trail1", "Trail2", "Trail3", "TrailOverload"}) {
        auto* trail = Child(root, name);
        auto* particles = trail->AddComponent<engine::ParticleSystem>();
        particles->main().startSpeed = 0.1F;
        particles->main().startLifetime = 0.35F;
        particles->main().startSize = 0.18F;
        particles->main().startColor = trailColors[index++];
        // With a lifetime of 0.35 this keeps about ten particles alive at once, 30 * 0.35 = 10.5,
        // which sets how dense the trail looks.
        particles->emission().rateOverTime = 30.0F;
        trail->SetActive(false);
        // The position in tails is the meaning: 0 to 2 are gears 1 to 3 and 3 is the overload. All
        // four start hidden.
        ball->tails.emplace_back(trail->GetComponent<engine::ParticleSystem>());
    }
}

// No picture is passed, because one body template serves all skins.
GameObject* BuildBodyBall() {
    auto* root = GameObject::CreateTemplate(kBonusBodyBallAddress);
    BuildBall(root, BallState::Body, engine::Color::white, 0.4F, nullptr);
    return root;
}

// Two addresses here differ only in case: "/Head" is the ball's template and "/head" its sprite.
// Mixing them up would ask for an asset of the wrong type.
GameObject* BuildHeadBall(const SkinLook& skin) {
    auto* root = GameObject::CreateTemplate(std::string(skin.folder) + "/Head");
    BuildBall(root, BallState::Head, engine::Color::white, 0.55F, (std::string(skin.folder) + "/head").c_str());
    return root;
}

// ---- the maps ----

GameObject* Cell(GameObject* layout, char kind, int x, int y) {
    // The name holds the cell's coordinates, with y counted from the bottom: the start pipe is
    // "Cell_4_0".
    auto* go = Child(layout, "Cell_" + std::to_string(x) + "_" + std::to_string(y), true);
    static_cast<engine::RectTransform*>(go->transform())->SetSizeDelta(Vector2(kCellPitch, kCellPitch));
    auto* image = go->AddComponent<engine::Image>();
    // Board cells of every sort, '.', '-' and 'C', get no picture. Their image is made fully
    // transparent below, so the map's ground shows through.
    const char* picture = kind == 'P' ? kPipeSprite
                          : kind == 'S' ? kStartPipeSprite
                          : kind == '+' ? kIcyPipeSprite
                          : kind == 'W' ? kWallSprite
                                        : nullptr;
    if (picture)
        image->SetSprite(SpriteAt(picture));
    else
        image->SetColor(engine::Color(1.0F, 1.0F, 1.0F, 0.0F));
    auto* cell = go->AddComponent<BonusGrid>();
    switch (kind) {
        case 'P':
        // The start pipe behaves as an ordinary pipe here; BuildMap alone singles it out.
        case 'S':
            cell->SetGridType(BonusGrid::E_Type::Pipeline);
            break;
        case '+':
            cell->SetGridType(BonusGrid::E_Type::Pipeline);
            // Icy and sandy cells differ from plain ones by this factor: a ball crosses 1.25 times
            // as fast on ice and 0.8 times on sand.
            cell->speedScale = 1.25F;
            break;
        case 'W':
            cell->SetGridType(BonusGrid::E_Type::Wall);
            image->SetRaycastTarget(false);
            break;
        case '-':
            cell->SetGridType(BonusGrid::E_Type::Grid);
            cell->speedScale = 0.8F;
            break;
        case 'C':
            cell->SetGridType(BonusGrid::E_Type::Grid);
            // The cell stores just the key of the board it starts with; no board object is made
            // while the map template is built.
            cell->startBoard = kFixedBoardKey;
            break;
        // Reached by '.', but also by any character not listed above, so a mistyped letter becomes
        // an empty board cell.
        default:
            cell->SetGridType(BonusGrid::E_Type::Grid);
            break;
    }
    // The pointer finds the cell through the camera's raycaster by this box (walls take none).
    if (cell->GridType() != BonusGrid::E_Type::Wall)
        go->AddComponent<engine::BoxCollider2D>()->SetSize(Vector2(kCellPitch, kCellPitch));
    // The apple and the two placement markers are ready-made children that start hidden, so
    // showing one is a matter of switching it on.
    auto* apple = Child(go, "Apple");
    apple->AddComponent<engine::SpriteRenderer>()->SetSprite(SpriteAt(kAppleSprite));
    apple->SetActive(false);
    cell->apple = engine::Ref(apple);
    auto* canSet = Child(go, "CanSet");
    canSet->AddComponent<engine::SpriteRenderer>()->SetSprite(SpriteAt(kCanSetSprite));
    canSet->SetActive(false);
    cell->objCanSet = engine::Ref(canSet);
    auto* canNotSet = Child(go, "CanNotSet");
    canNotSet->AddComponent<engine::SpriteRenderer>()->SetSprite(SpriteAt(kCanNotSetSprite));
    canNotSet->SetActive(false);
    cell->objCanNotSet = engine::Ref(canNotSet);
    cell->tweenPlayer = engine::Ref(Bump(go));
    return go;
}

// Builds the root, the grid and its cells, and links the map component last, when the start pipe
// and the templates it needs are known.
GameObject* BuildMap(const MapLayout& layout) {
    auto* root = GameObject::CreateTemplate(layout.address, true);
    root->transform()->SetLocalPosition(Vector3(0.0F, kMapCentreY, 0.0F));
    // Drawn as a world-space canvas; taps and drags find its cells and locks by their 2D
    // colliders through the camera's world raycaster, not by their pictures.
    root->AddComponent<engine::Canvas>()->SetRenderMode(engine::RenderMode::WorldSpace);

    auto* grid = Child(root, "Grid", true);
    // The rectangle is the exact size of the cells together, 9 by 7 units, leaving no margin
    // around them.
    static_cast<engine::RectTransform*>(grid->transform())
        ->SetSizeDelta(Vector2(kCellPitch * kMapWidth, kCellPitch * kMapHeight));
    auto* gridLayout = grid->AddComponent<engine::GridLayoutGroup>();
    gridLayout->SetConstraint(engine::GridLayoutGroup::Constraint::FixedColumnCount);
    gridLayout->SetConstraintCount(kMapWidth);
    gridLayout->SetCellSize(Vector2(kCellPitch, kCellPitch));
    // The group is fully set up but left disabled, and the map component receives it in that state
    // through gridLayout.
    gridLayout->SetEnabled(false);

    BonusGrid* start = nullptr;
    // Column by column from the bottom: the map's order of its cells.
    for (int x = 0; x < kMapWidth; ++x) {
        for (int y = 0; y < kMapHeight; ++y) {
            // Flips the rows: for y 0 this reads rows[6], the bottom string, and for y 6 rows[0].
            // A cell's child index is x * 7 + y, so the start pipe at x 4, y 0 is child 28.
            // Swapping the loops would change that order.
            const char kind = layout.rows[kMapHeight - 1 - y][x];
            GameObject* cell = Cell(grid, kind, x, y);
            // A layout without an 'S' leaves start null, and with several the last one visited
            // wins, so keep exactly one per map.
            if (kind == 'S') start = cell->GetComponent<BonusGrid>();
        }
    }

    auto* boardTemplate = engine::AssetDatabase::LoadAssetImmediate<BonusBoard>(kBonusBoardAddress);
    auto* body = engine::AssetDatabase::LoadAssetImmediate<BonusBall>(kBonusBodyBallAddress);
    // Maps are linked to the first skin's head ball, whichever skin the player wears.
    auto* head =
        engine::AssetDatabase::LoadAssetImmediate<BonusBall>(std::string(kSkins[0].folder) + "/Head");
    auto* map = root->AddComponent<BonusMap>();
    // These refer to the templates themselves, so boards and balls are made from them later and
    // are not children of the map.
    map->pfBoard = engine::Ref(boardTemplate);
    map->bodyBall = engine::Ref(body);
    map->headBall = engine::Ref(head);
    map->gridLayout = engine::Ref(gridLayout);
    map->startPipeline = engine::Ref(start);
    return root;
}

// ---- the skin page ----

engine::Text* Label(GameObject* parent, const std::string& name, Vector2 anchor, Vector2 size) {
    auto* text = layout::Child(parent, name, anchor, size)->AddComponent<engine::Text>();
    // Keeps the text from catching a tap meant for the entry underneath it.
    text->SetRaycastTarget(false);
    return text;
}

GameObject* BuildSkinPage() {
    GameObject* root = CreatePageTemplateRoot(ToString(E_UIPageType::UI_SkinPage));
    // Black at 0.6 alpha over the page's root darkens whatever is behind the page.
    root->AddComponent<engine::Image>()->SetColor(engine::Color(0.0F, 0.0F, 0.0F, 0.6F));
    auto* page = root->AddComponent<SkinPage>();
    GameObject* close = layout::Child(root, "Close", Vector2(0.9F, 0.9F), Vector2(96.0F, 96.0F));
    layout::ButtonPicture(close->AddComponent<engine::Image>(), layout::ButtonLook::Icon);
    page->closeBtn = engine::Ref(close->AddComponent<engine::Button>());
    // Taken from kSkins, so a new skin gets its entry without a change here, though the entries
    // then move closer together.
    const int count = static_cast<int>(std::size(kSkins));
    for (int i = 0; i < count; ++i) {
        // Centres the entries in equal shares of the width: with three skins the anchors are 1/6,
        // 1/2 and 5/6.
        const float x = (static_cast<float>(i) + 0.5F) / static_cast<float>(count);
        GameObject* entry =
            layout::Child(root, "Skin" + std::to_string(i), Vector2(x, 0.5F), Vector2(260.0F, 360.0F));
        // The game shows the skin's coin on it once the page opens.
        auto* picture =
            layout::ButtonPicture(entry->AddComponent<engine::Image>(), layout::ButtonLook::Secondary);
        auto* item = entry->AddComponent<SkinItem>();
        // The button picture doubles as the coin image, so setting the coin replaces the entry's
        // look instead of adding a second picture.
        item->coinImage = engine::Ref(picture);
        item->Name = engine::Ref(Label(entry, "Name", Vector2(0.5F, 0.15F), Vector2(240.0F, 50.0F)));
        item->Count = engine::Ref(Label(entry, "Count", Vector2(0.5F, 0.85F), Vector2(120.0F, 40.0F)));
        GameObject* check = layout::Child(entry, "Check", Vector2(0.85F, 0.85F), Vector2(48.0F, 48.0F));
        check->AddComponent<engine::Image>()->SetRaycastTarget(false);
        // The check mark starts hidden, while the AD mark beside it stays active; both ignore
        // raycasts so that the entry gets the tap.
        check->SetActive(false);
        item->check = engine::Ref(check);
        GameObject* ad = layout::Child(entry, "AD", Vector2(0.15F, 0.85F), Vector2(48.0F, 48.0F));
        ad->AddComponent<engine::Image>()->SetRaycastTarget(false);
        item->AD = engine::Ref(ad);
    }
    return root;
}

// ---- pictures, skeletons and sounds ----

void AddSprite(const std::string& address, int size = 128) {
    // Pictures are square; the size is in pixels, 128 unless the caller says otherwise.
    engine::AssetDatabase::AddCatalogEntry(address, "Sprite", {{"width", size}, {"height", size}});
}

void RegisterPictures() {
    // Covers each notch at each level: 9 levels times 5 notches makes 45 calls. The address comes
    // from BgPicture, so a board asking for its background uses the same naming.
    for (int level = 1; level <= 9; ++level)
        for (auto notch : {cfg::E_Direction::Mid, cfg::E_Direction::RightUp, cfg::E_Direction::RightDown,
                           cfg::E_Direction::LeftDown, cfg::E_Direction::LeftUp})
            AddSprite(BonusBoardParam::BgPicture(notch, level));
    for (const char* icon : kBoardIcons)
        AddSprite(icon);
    for (const char* icon : kChooseIcons)
        AddSprite(icon);
    for (const char* sprite : {kAppleSprite, kCanSetSprite, kCanNotSetSprite, kLockSprite})
        AddSprite(sprite);
    for (const char* sprite : kIceSprites)
        AddSprite(sprite);
    // Cell pictures are 100 pixels, not 128: at 100 pixels per unit that is exactly one
    // kCellPitch, so neighbouring pipes meet without a gap.
    for (const char* sprite : {kPipeSprite, kIcyPipeSprite, kStartPipeSprite, kWallSprite})
        AddSprite(sprite, 100);
    // Four pictures for each of the three skins, twelve entries in all. The "/head" among them is
    // what BuildHeadBall loads.
    for (const SkinLook& skin : kSkins)
        for (const char* part : {"/coin", "/body", "/tail", "/head"})
            AddSprite(std::string(skin.folder) + part);
    // Code that plays an animation or sets a skin on a pick-up has to use these names as spelled
    // here.
    engine::AssetDatabase::AddCatalogEntry(
        kPickSpineAddress, "SkeletonData",
        {{"animations",
          {{"Show", 0.3}, {"Show_Idle", 1.0}, {"Hide", 0.3}, {"Hide_Idle", 1.0}, {"Charge", 0.4}}},
         {"skins", {"Skin1", "Skin2", "Skin3", "Skin4"}}});
    engine::AssetDatabase::AddCatalogEntry(kChargeSpineAddress, "SkeletonData",
                                           {{"animations", {{"Charge", 0.4}}}});
    // The three sounds of a ball striking a board.
    for (int i = 1; i <= BonusBoard::kTouchSounds; ++i)
        engine::AssetDatabase::AddCatalogEntry(BonusBoard::TouchSound(i), "AudioClip",
                                               {{"length", 0.15}, {"channels", 1}});
}

}  // namespace

// Built once from kMaps and in its order, so index 0 is Forest, 1 Desert and 2 Snow; the reference
// stays valid.
const std::vector<std::string>& BonusMapAddresses() {
    static const std::vector<std::string> addresses = [] {
        std::vector<std::string> list;
        for (const auto& map : kMaps)
            list.emplace_back(map.address);
        return list;
    }();
    return addresses;
}

// Pictures go first, then the board and the balls, then the maps that load them. Keep new
// templates in that order if a map is to use them.
void RegisterBonusMapContent() {
    RegisterPictures();
    engine::AssetDatabase::RegisterTemplate(kBonusBoardAddress, &BuildBoard);
    engine::AssetDatabase::RegisterTemplate(kBonusBodyBallAddress, &BuildBodyBall);
    // The row is copied into the lambda. It holds just a pointer to a string literal, so the copy
    // stays valid for as long as the builder is kept.
    for (const SkinLook& skin : kSkins)
        engine::AssetDatabase::RegisterTemplate(std::string(skin.folder) + "/Head",
                                                [skin] { return BuildHeadBall(skin); });
    for (const MapLayout& map : kMaps)
        engine::AssetDatabase::RegisterTemplate(map.address, [map] { return BuildMap(map); });
    engine::AssetDatabase::RegisterTemplate(ToString(E_UIPageType::UI_SkinPage), &BuildSkinPage);
}

}  // namespace KorvoContent
