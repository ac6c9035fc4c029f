/*
 * Builds the hole-digging mode's maps, units, battle object and pages as object trees in code, and
 * registers a builder for each under an address or a page type's name. Builders get at one
 * another's results by address through AssetDatabase: the map loads its board and tiles, the enemy
 * factory its smoke, the mode object its shaft and factory. The functions outside the unnamed
 * namespace are the shared part: they take the map component, the cell component or the page as an
 * argument, so that another side mode can reuse the same layout. RegisterHoleDigContent ties it
 * together and fills in placeholder pages last.
 */
#include "content/HoleDigContent.h"

#include "config/gen/Tables.h"
#include "content/BattleContent.h"
#include "content/BonusMapContent.h"
#include "content/ContentLayout.h"
#include "content/LevelShopPagesContent.h"
#include "content/PlaceholderPage.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/VirtualCamera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/battle/ColliderLayerDefine.h"
#include "game/modes/BonusBall.h"
#include "game/modes/BonusBoard.h"
#include "game/modes/BonusGrid.h"
#include "game/modes/hole/GameMode_HoleDiggingGame.h"
#include "game/modes/hole/HoleBackGround.h"
#include "game/modes/hole/HoleBoard.h"
#include "game/modes/hole/HoleDigCameraMgr.h"
#include "game/modes/hole/HoleDigMap.h"
#include "game/modes/hole/HoleEnemies.h"
#include "game/modes/hole/HoleGrid.h"
#include "game/modes/hole/HoleFlash.h"
#include "game/ui/MoreGamePage.h"
#include "game/ui/TestBall.h"
#include "game/ui/TrackLine.h"
#include "game/ui/UI_HoleDigPages.h"

namespace KorvoContent {

namespace {

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;

// The pipe map's cells and where it stands: its lower edge at the shaft's top.
constexpr float kTilePitch = 0.6F;
constexpr float kMapBottomY = 0.0F;

// Pass `rect` as true when the child is laid out by size, since callers then cast its transform to
// RectTransform, as BuildSideModeMap does with "Grid".
GameObject* Child(GameObject* parent, const std::string& name, bool rect = false) {
    auto* child = GameObject::Create(name, rect);
    child->transform()->SetParent(parent->transform(), false);
    return child;
}

// The cell component comes from `addCell`, so one builder serves every cell class derived from
// BonusGrid. The callback must return the component it added, because the result is used at once
// to set the type.
GameObject* BuildTile(const std::string& address, BonusGrid::E_Type type, const AddCell& addCell) {
    auto* root = GameObject::CreateTemplate(address, true);
    // The cast relies on the `true` given to CreateTemplate above. The picture, the box below and
    // the map's layout cells all measure kTilePitch, so the area that answers the pointer matches
    // what is seen.
    static_cast<engine::RectTransform*>(root->transform())->SetSizeDelta(Vector2(kTilePitch, kTilePitch));
    root->AddComponent<engine::Image>()->SetColor(engine::Color(0.5F, 0.4F, 0.3F, 0.6F));
    addCell(root)->SetGridType(type);
    // The pointer finds the cell through the camera's raycaster by this box.
    root->AddComponent<engine::BoxCollider2D>()->SetSize(Vector2(kTilePitch, kTilePitch));
    return root;
}

// The map's size is read from the config when this builder runs, so the tables must be loaded by
// then.
GameObject* BuildMap() {
    const auto& hole = cfg::Tables::Instance().TblHoleDigGameConfig();
    // BuildSideModeMap fills pfBoard with the common bonus board. The replacement by the hole's
    // board therefore has to come after this call, or it would be overwritten.
    GameObject* root = BuildSideModeMap(kHoleMapAddress, hole.MapX(), hole.MapY(), kHoleTiles,
                                        [](GameObject* r) -> HoleDigMap* { return r->AddComponent<HoleDigMap>(); });
    // The hole game's boards play by its own rules.
    root->GetComponent<HoleDigMap>()->pfBoard =
        engine::Ref<BonusBoard>(engine::AssetDatabase::LoadAssetImmediate<HoleBoard>(kHoleBoardAddress));
    return root;
}

// The picture sits on a child, not on the root, and HoleBackGround gets that child's transform, so
// the picture can be moved or scaled apart from the shaft object.
GameObject* BuildBackGround() {
    auto* root = GameObject::CreateTemplate(kHoleBackAddress);
    auto* back = Child(root, "Back");
    back->AddComponent<engine::SpriteRenderer>()->SetColor(engine::Color(0.35F, 0.25F, 0.15F, 1.0F));
    root->AddComponent<HoleBackGround>()->backTrans = engine::Ref(back->transform());
    return root;
}

// Just a tinted sprite, with no behaviour of its own; BuildFactory hands it to the enemy factory.
GameObject* BuildSmoke() {
    auto* root = GameObject::CreateTemplate(kHoleSmokeAddress);
    root->AddComponent<engine::SpriteRenderer>()->SetColor(engine::Color(0.8F, 0.8F, 0.8F, 0.8F));
    return root;
}

// The "Enemies" child gives the factory a parent of its own for what it spawns, apart from the
// root.
GameObject* BuildFactory() {
    auto* root = GameObject::CreateTemplate(kHoleFactoryAddress);
    auto* enemies = Child(root, "Enemies");
    auto* factory = root->AddComponent<HoleEnemyFactory>();
    factory->enemysParentTrans = engine::Ref(enemies->transform());
    // Despite the field's name, this is the break smoke template.
    factory->skele = engine::Ref(engine::AssetDatabase::LoadAssetImmediate<GameObject>(kHoleSmokeAddress));
    return root;
}

// Used both for the block's sprite and for its template, so that the two keep the same size.
constexpr float kBlockRadius = 0.5F;

// One plain unit: where it is registered, how large it is and its colour. `address` is a bare
// pointer that registered builders keep, so it must point to text that lives as long as the
// program, such as a literal.
struct HoleUnitLook {
    const char* address;
    float radius;
    engine::Color color;
};
// Each row gets a sprite and a template in RegisterHoleDigContent, so a new plain unit needs only
// a row here. The block is left out because it carries extra components and has its own builder.
const HoleUnitLook kHoleUnits[] = {
    {"Units/Hole/Board", 0.6F, engine::Color(0.7F, 0.7F, 0.8F, 1.0F)},
    {"Units/Hole/Monster", 0.35F, engine::Color(0.6F, 0.2F, 0.6F, 1.0F)},
    {"Units/Hole/Boss", 1.0F, engine::Color(0.8F, 0.1F, 0.3F, 1.0F)},
};

// Starts from the common unit template and adds what a block needs on top: its component, the hit
// point text and the place for a monster.
GameObject* BuildBlock() {
    GameObject* root = BuildUnitTemplate("Units/Hole/Block", kBlockRadius, engine::Color(0.55F, 0.4F, 0.25F, 1.0F));
    auto* block = root->AddComponent<HoleBlock>();
    // The sprite is looked up, not created, since BuildUnitTemplate owns the unit's look; if none
    // is found, blockSprite stays unset.
    if (auto* sprite = root->GetComponentInChildren<engine::SpriteRenderer>(true)) block->blockSprite = engine::Ref(sprite);
    auto* hp = Child(root, "BlockHp");
    block->hpText = engine::Ref(hp->AddComponent<engine::Text>());
    // "MonsterAt" is given no offset here, so it marks the block's own position.
    block->spawnTrans = engine::Ref(Child(root, "MonsterAt")->transform());
    return root;
}

// The order matters: AddSideModeCameras copies its view from a "VirtualCamera" child of the root,
// so the battle systems are added first.
GameObject* BuildMode() {
    auto* root = GameObject::CreateTemplate(kHoleDigModeAddress);
    auto* mode = root->AddComponent<GameMode_HoleDiggingGame>();
    AddBattleSystems(root);
    auto* cameras = root->AddComponent<HoleDigCameraMgr>();
    const SideModeCameras views = AddSideModeCameras(root);
    // The switch's "main" camera is the shop view; the battle view is the other one.
    cameras->mainCamera = engine::Ref(views.shop);
    cameras->battleCamera = engine::Ref(views.battle);
    // These fields refer to templates by way of their addresses, so both must be registered before
    // this builder runs.
    mode->holeBack = engine::Ref(engine::AssetDatabase::LoadAssetImmediate<GameObject>(kHoleBackAddress));
    mode->enemyFactoryPre = engine::Ref(engine::AssetDatabase::LoadAssetImmediate<GameObject>(kHoleFactoryAddress));
    return root;
}

// ---- pages ----

GameObject* BuildGamePage() {
    // The root is named with the same ToString value under which the page is registered; keep the
    // two in step when changing the type.
    GameObject* root = CreatePageTemplateRoot(ToString(E_UIPageType::UI_GameMode_HoleDig));
    auto* page = root->AddComponent<UI_HoleDiggingGame>();
    page->goldText = engine::Ref(SideLabel(root, "Gold", Vector2(0.2F, 0.95F), Vector2(200.0F, 50.0F)));
    page->lvText = engine::Ref(SideLabel(root, "ChooseLv", Vector2(0.8F, 0.95F), Vector2(100.0F, 50.0F)));
    page->powerFill = engine::Ref(SideFill(root, "Energy", Vector2(0.5F, 0.9F), Vector2(400.0F, 24.0F)));
    page->expSliderFillImage = engine::Ref(SideFill(root, "Exp", Vector2(0.5F, 0.87F), Vector2(400.0F, 16.0F)));
    // "HpGrids" is the row for the hit point marks, while "HpMark" below is the pattern for one
    // mark and hangs under the page root, outside the row.
    GameObject* marks = layout::Child(root, "HpGrids", Vector2(0.5F, 0.82F), Vector2(300.0F, 40.0F));
    page->hpGridsTrans = engine::Ref(marks->transform());
    GameObject* mark = layout::Child(root, "HpMark", Vector2(0.5F, 0.5F), Vector2(36.0F, 36.0F));
    mark->AddComponent<engine::Image>()->SetRaycastTarget(false);
    // The pattern is kept inactive so that it does not show on the page itself.
    mark->SetActive(false);
    page->hpPre = engine::Ref(mark);
    engine::Button* jump = SideButton(root, "BtnJump", Vector2(0.85F, 0.1F), Vector2(180.0F, 180.0F));
    // jumpBtn and jumpButton belong to one object: the first is its Button, the second its Image.
    // SideButton adds both, so the lookup finds a picture.
    page->jumpBtn = engine::Ref(jump);
    page->jumpButton = engine::Ref(jump->GetComponent<engine::Image>());
    page->settingBtn = engine::Ref(SideButton(root, "BtnSetting", Vector2(0.92F, 0.95F),
                                              Vector2(80.0F, 80.0F), layout::ButtonLook::Icon));
    // The damage estimate the shop asks before a battle (invisible, as on the board game's page).
    GameObject* ballGo = layout::Child(root, "TestBall", Vector2(0.5F, 1.0F), Vector2(400.0F, 60.0F));
    auto* ball = ballGo->AddComponent<TestBall>();
    ball->textDPS = engine::Ref(SideLabel(ballGo, "Dps", Vector2(0.5F, 0.5F), Vector2(400.0F, 60.0F)));
    // The track is made directly, with no anchor or size, and starts inactive, so that the
    // estimate draws no line on the page.
    GameObject* trackGo = GameObject::Create("Track", true);
    trackGo->transform()->SetParent(ballGo->transform(), false);
    ball->track = engine::Ref(trackGo->AddComponent<TrackLine>());
    trackGo->SetActive(false);
    // The progress bar with its markers, and the hurt and boss flashes over the page.
    GameObject* bar = layout::Child(root, "Progress", Vector2(0.05F, 0.5F), Vector2(24.0F, 900.0F));
    auto* slider = bar->AddComponent<GameProgressSlider>();
    slider->progressFill = engine::Ref(SideFill(bar, "Fill", Vector2(0.5F, 0.5F), Vector2(24.0F, 900.0F)));
    // The markers' parent is the bar's own rect, so they share the 24 by 900 area that the fill
    // covers.
    slider->spawnMonsterTrans = engine::Ref(static_cast<engine::RectTransform*>(bar->transform()));
    page->progressSlider = engine::Ref(slider);
    // The curve starts at 0, rises to 0.6 halfway and returns to 0 at the end, so a flash never
    // reaches full strength and leaves nothing behind.
    const engine::AnimationCurve flashCurve({engine::Keyframe(0.0F, 0.0F), engine::Keyframe(0.5F, 0.6F),
                                             engine::Keyframe(1.0F, 0.0F)});
    // Both flashes get the same size, curve and time; the name alone decides which page field
    // receives the result. It is turned into a std::string for the test because comparing two char
    // pointers would compare addresses, not text.
    for (const char* name : {"HurtFlash", "BossFlash"}) {
        GameObject* object = layout::Child(root, name, Vector2(0.5F, 0.5F), Vector2(1080.0F, 1920.0F));
        auto* flash = object->AddComponent<Flash>();
        // SideFill turns raycasts off, which matters here: a picture of 1080 by 1920 would
        // otherwise take the presses meant for the buttons under it.
        flash->image = engine::Ref(SideFill(object, "Image", Vector2(0.5F, 0.5F), Vector2(1080.0F, 1920.0F)));
        // Disabled at first, so that nothing covers the page before a flash is played.
        flash->image->SetEnabled(false);
        flash->flashCurve = flashCurve;
        flash->time = 0.4F;
        (std::string(name) == "HurtFlash" ? page->hurtFlash : page->bossFlash) = engine::Ref(flash);
    }
    return root;
}

// The page has no layout of its own; the controls come from the shared shop builder, which works
// on the UI_SideModeShop part of UI_HoleDigShop.
GameObject* BuildShopPage() {
    GameObject* root = CreatePageTemplateRoot(ToString(E_UIPageType::UI_HoleDigBonusShop));
    FillSideModeShopPage(root, root->AddComponent<UI_HoleDigShop>());
    return root;
}

// The dark picture is put on the root itself, so it lies behind the cards and buttons, which are
// children.
GameObject* BuildChoosePage() {
    GameObject* root = CreatePageTemplateRoot(ToString(E_UIPageType::UI_HoleChoosePage));
    root->AddComponent<engine::Image>()->SetColor(engine::Color(0.0F, 0.0F, 0.0F, 0.6F));
    FillSideModeChoosePage(root, root->AddComponent<UI_HoleBonusChoose>());
    return root;
}

GameObject* BuildSettlePage() {
    GameObject* root = CreatePageTemplateRoot(ToString(E_UIPageType::UI_HoleSettlement));
    root->AddComponent<engine::Image>()->SetColor(engine::Color(0.0F, 0.0F, 0.0F, 0.6F));
    auto* page = root->AddComponent<UI_HoleSettle>();
    // Success and failure have the same anchor and size, so they cover each other exactly if both
    // are active.
    page->successPanel = engine::Ref(layout::Child(root, "Success", Vector2(0.5F, 0.6F), Vector2(600.0F, 300.0F)));
    page->failurePanel = engine::Ref(layout::Child(root, "Failure", Vector2(0.5F, 0.6F), Vector2(600.0F, 300.0F)));
    page->confettiFullscreen = engine::Ref(layout::Child(root, "Confetti", Vector2(0.5F, 0.5F), Vector2(1080.0F, 1920.0F)));
    page->confirmButton = engine::Ref(SideButton(root, "BtnConfirm", Vector2(0.5F, 0.3F), Vector2(260.0F, 100.0F)));
    return root;
}

// Two fills of equal size lie on each other, with a count label beside them and four colours for
// the page to choose from.
GameObject* BuildBossBar() {
    GameObject* root = CreatePageTemplateRoot(ToString(E_UIPageType::UI_HoleBossBloodBar));
    auto* page = root->AddComponent<BossBloodBar>();
    GameObject* bar = layout::Child(root, "Bar", Vector2(0.5F, 0.8F), Vector2(600.0F, 40.0F));
    // The lower fill is created first although its index is 1: later siblings are drawn over
    // earlier ones, so index 0 ends up on top. Swapping these two lines would hide the top fill.
    page->imageFills[1] = engine::Ref(SideFill(bar, "Lower", Vector2(0.5F, 0.5F), Vector2(600.0F, 40.0F)));
    page->imageFills[0] = engine::Ref(SideFill(bar, "Top", Vector2(0.5F, 0.5F), Vector2(600.0F, 40.0F)));
    // The anchor is a fraction of the parent: 1.05 of a bar 600 wide is 630, which is 30 units
    // past its right end.
    page->fillNumText = engine::Ref(SideLabel(bar, "Count", Vector2(1.05F, 0.5F), Vector2(100.0F, 40.0F)));
    page->fillNumText->SetAlignment(engine::TextAnchor::MiddleLeft);  // reads on from the bar's end
    page->colors = {engine::Color(0.9F, 0.2F, 0.2F, 1.0F), engine::Color(0.9F, 0.6F, 0.1F, 1.0F),
                    engine::Color(0.8F, 0.8F, 0.2F, 1.0F), engine::Color(0.3F, 0.7F, 0.3F, 1.0F)};
    return root;
}

// Two large entries, one per game, each with a "Lock" picture of the button's own size as a child.
GameObject* BuildMoreGamePage() {
    GameObject* root = CreatePageTemplateRoot(ToString(E_UIPageType::MoreGamePage));
    root->AddComponent<engine::Image>()->SetColor(engine::Color(0.0F, 0.0F, 0.0F, 0.6F));
    auto* page = root->AddComponent<MoreGamePage>();
    page->closeBtn = engine::Ref(
        SideButton(root, "BtnClose", Vector2(0.9F, 0.85F), Vector2(90.0F, 90.0F), layout::ButtonLook::Icon));
    engine::Button* dragon = SideButton(root, "BtnDragon", Vector2(0.5F, 0.6F), Vector2(500.0F, 220.0F),
                                        layout::ButtonLook::Secondary);
    page->FirstGameBtn = engine::Ref(dragon);
    GameObject* dragonMask = layout::Child(dragon->gameObject(), "Lock", Vector2(0.5F, 0.5F), Vector2(500.0F, 220.0F));
    // The mask takes no raycasts, so a press on it still reaches the button. It shows the locked
    // state but does not by itself stop a click.
    dragonMask->AddComponent<engine::Image>()->SetRaycastTarget(false);
    page->FirstGameMask = engine::Ref(dragonMask);
    engine::Button* hole = SideButton(root, "BtnHole", Vector2(0.5F, 0.35F), Vector2(500.0F, 220.0F),
                                      layout::ButtonLook::Secondary);
    page->holeGame = engine::Ref(hole);
    GameObject* holeMask = layout::Child(hole->gameObject(), "Lock", Vector2(0.5F, 0.5F), Vector2(500.0F, 220.0F));
    holeMask->AddComponent<engine::Image>()->SetRaycastTarget(false);
    page->holeGameGameMask = engine::Ref(holeMask);
    return root;
}

}  // namespace

// Labels never take the pointer, so one placed on a button, such as a "Spend" price, does not
// swallow the press. The text is left for the caller or the page to set.
engine::Text* SideLabel(GameObject* parent, const std::string& name, Vector2 anchor, Vector2 size) {
    auto* text = layout::Child(parent, name, anchor, size)->AddComponent<engine::Text>();
    text->SetRaycastTarget(false);
    return text;
}

// The Image is what the pointer hits, so raycasts are switched on explicitly here, unlike in
// SideLabel and SideFill. The Button is returned; callers reach the object through gameObject() to
// hang labels or masks on it.
engine::Button* SideButton(GameObject* parent, const std::string& name, Vector2 anchor, Vector2 size,
                           layout::ButtonLook look) {
    GameObject* go = layout::Child(parent, name, anchor, size);
    layout::ButtonPicture(go->AddComponent<engine::Image>(), look)->SetRaycastTarget(true);
    return go->AddComponent<engine::Button>();
}

// Only the raycast flag is set; colour, sprite and fill settings stay at the Image's defaults
// unless the caller changes them.
engine::Image* SideFill(GameObject* parent, const std::string& name, Vector2 anchor, Vector2 size) {
    auto* image = layout::Child(parent, name, anchor, size)->AddComponent<engine::Image>();
    image->SetRaycastTarget(false);
    return image;
}

// Sizes follow from the cell count. For 7 by 5 cells the map is 4.2 wide and 3.0 high, and its
// root stands at y 1.5, because the root is the map's centre and the lower edge must lie at
// kMapBottomY.
GameObject* BuildSideModeMap(const std::string& address, int32_t mapX, int32_t mapY, const SideModeTiles& tiles,
                             const std::function<HoleDigMap*(GameObject*)>& addMap) {
    const float width = kTilePitch * static_cast<float>(mapX);
    const float height = kTilePitch * static_cast<float>(mapY);
    auto* root = GameObject::CreateTemplate(address, true);
    root->transform()->SetLocalPosition(Vector3(0.0F, kMapBottomY + height * 0.5F, 0.0F));
    root->SetTag("GearGrid");
    // World space makes the map part of the scene, seen by the cameras like the units, while the
    // raycaster still lets the pointer find its cells.
    root->AddComponent<engine::Canvas>()->SetRenderMode(engine::RenderMode::WorldSpace);
    root->AddComponent<engine::GraphicRaycaster>();
    // What the rising blocks touch: the whole map, on the layer that meets the units.
    auto* reachObject = Child(root, "Reach");
    reachObject->SetTag("GearGrid");
    reachObject->SetLayer(ColliderLayerDefine::Area());
    auto* reach = reachObject->AddComponent<engine::BoxCollider2D>();
    // As a trigger the box reports what touches it without pushing it back, so blocks can pass
    // into the map area.
    reach->SetIsTrigger(true);
    reach->SetSize(Vector2(width, height));

    auto* grid = Child(root, "Grid", true);
    static_cast<engine::RectTransform*>(grid->transform())->SetSizeDelta(Vector2(width, height));
    auto* layout = grid->AddComponent<engine::GridLayoutGroup>();
    layout->SetConstraint(engine::GridLayoutGroup::Constraint::FixedColumnCount);
    layout->SetCellSize(Vector2(kTilePitch, kTilePitch));
    // The layout is disabled, so it does not arrange children; here it carries the cell size and
    // constraint for the map, which gets it as gridLayout.
    layout->SetEnabled(false);

    // `addMap` picks the concrete map class and must return the component, because the common
    // fields are filled through the result. A caller wanting other values sets them after this
    // function returns, as BuildMap does.
    HoleDigMap* map = addMap(root);
    map->gridLayout = engine::Ref(layout);
    map->pfBoard = engine::Ref(engine::AssetDatabase::LoadAssetImmediate<BonusBoard>(kBonusBoardAddress));
    map->bodyBall = engine::Ref(engine::AssetDatabase::LoadAssetImmediate<BonusBall>(kBonusBodyBallAddress));
    map->headBall = engine::Ref(engine::AssetDatabase::LoadAssetImmediate<BonusBall>("Skins/Default/Head"));
    // `tiles` is captured by reference, which is fine because the lambda is used only inside this
    // call.
    auto tile = [&tiles](std::size_t index) {
        return engine::Ref(engine::AssetDatabase::LoadAssetImmediate<BonusGrid>(tiles[index]));
    };
    // The indices follow the order fixed by SideModeTiles: corner, border, normal, start.
    // Reordering the array would silently swap the templates.
    map->cornerTemplate = tile(0);
    map->borderTemplate = tile(1);
    map->normalTemplate = tile(2);
    map->startTemplate = tile(3);
    return root;
}

SideModeCameras AddSideModeCameras(GameObject* root) {
    // Where the battle view's own camera looks from: in front of the maps' plane (z 0), so the
    // map is seen and the camera's raycaster reaches its cells.
    const engine::Transform* view = root->transform()->Find("VirtualCamera");
    // With no "VirtualCamera" child both pointers stay null, and the new cameras keep their
    // default position and lens.
    const engine::VirtualCamera* lens = view ? view->GetComponent<engine::VirtualCamera>() : nullptr;
    auto add = [&](const std::string& name) {
        GameObject* object = Child(root, name);
        auto* camera = object->AddComponent<engine::VirtualCamera>();
        if (view) object->transform()->SetLocalPosition(view->localPosition());
        if (lens) camera->m_Lens = lens->m_Lens;
        return camera;
    };
    // Braces evaluate their parts from left to right, so the shop camera is created first and the
    // order matches the struct's fields. The cameras belong to children of the root; the struct
    // only points to them.
    return {add("ShopCamera"), add("BattleCamera")};
}

void RegisterSideModeTiles(const SideModeTiles& tiles, const AddCell& addCell) {
    // Parallel to SideModeTiles: index 2, the normal tile, is the one board cell, and the corner,
    // border and start are pipes. Both arrays must keep the same length and order.
    constexpr BonusGrid::E_Type kTypes[] = {BonusGrid::E_Type::Pipeline, BonusGrid::E_Type::Pipeline,
                                            BonusGrid::E_Type::Grid, BonusGrid::E_Type::Pipeline};
    for (std::size_t i = 0; i < tiles.size(); ++i) {
        // The address, the type and `addCell` are copied into the registered builder, which can
        // run after this call has returned, when the references passed in may no longer be valid.
        const std::string address = tiles[i];
        const BonusGrid::E_Type type = kTypes[i];
        engine::AssetDatabase::RegisterTemplate(address,
                                                [address, type, addCell] { return BuildTile(address, type, addCell); });
    }
}

// FillBoardShopPage has to run first, because it is what sets btnBuyBall, the button that the
// price label hangs on.
void FillSideModeShopPage(GameObject* root, UI_SideModeShop* page) {
    FillBoardShopPage(root, page);
    // Without a buy button the label is skipped and buyBallSpend stays unset. Anchor y 0 puts the
    // label on the button's lower edge.
    if (engine::Button* buy = page->btnBuyBall.Get())
        page->buyBallSpend = engine::Ref(SideLabel(buy->gameObject(), "Spend", Vector2(0.5F, 0.0F), Vector2(120.0F, 40.0F)));
}

// Places and card always go under `root`; `buttonParent` moves just the two buttons.
void FillSideModeChoosePage(GameObject* root, UI_SideModeChoose* page, GameObject* buttonParent) {
    GameObject* buttons = buttonParent ? buttonParent : root;
    // The places stand at 0.2, 0.5 and 0.8 of the width. On a page 1080 wide that is 324 apart,
    // which leaves 44 between places 280 wide. They are appended, so filling the same page twice
    // would give it six.
    for (int i = 0; i < 3; ++i)
        page->itemParents.emplace_back(layout::Child(root, "Place" + std::to_string(i),
                                                     Vector2(0.2F + 0.3F * static_cast<float>(i), 0.55F),
                                                     Vector2(280.0F, 420.0F))
                                           ->transform());
    // The card has the size of a place, so a copy fills it exactly. The whole card is the button:
    // its picture takes the press, and the icon and description let it through.
    GameObject* card = layout::Child(root, "Card", Vector2(0.5F, 0.5F), Vector2(280.0F, 420.0F));
    layout::ButtonPicture(card->AddComponent<engine::Image>(), layout::ButtonLook::Secondary)
        ->SetRaycastTarget(true);
    auto* item = card->AddComponent<Cmpt_BonusChooseItem>();
    item->button = engine::Ref(card->AddComponent<engine::Button>());
    item->icon = engine::Ref(SideFill(card, "Icon", Vector2(0.5F, 0.65F), Vector2(96.0F, 96.0F)));
    item->desc = engine::Ref(SideLabel(card, "Desc", Vector2(0.5F, 0.3F), Vector2(260.0F, 120.0F)));
    // The card is a pattern for the page to use, so it stays hidden itself.
    card->SetActive(false);
    page->cardTemplate = engine::Ref(item);
    // The price label is a child of its button and so moves and hides with it; the same holds for
    // the new-deal button below.
    engine::Button* getAll = SideButton(buttons, "BtnGetAll", Vector2(0.7F, 0.2F), Vector2(240.0F, 90.0F));
    page->getAll = engine::Ref(getAll);
    page->getAllText = engine::Ref(SideLabel(getAll->gameObject(), "Spend", Vector2(0.5F, 0.5F), Vector2(200.0F, 40.0F)));
    engine::Button* batch = SideButton(buttons, "BtnChangeABatch", Vector2(0.3F, 0.2F),
                                       Vector2(240.0F, 90.0F), layout::ButtonLook::Secondary);
    page->changeABatch = engine::Ref(batch);
    page->changeABatchText =
        engine::Ref(SideLabel(batch->gameObject(), "Spend", Vector2(0.5F, 0.5F), Vector2(200.0F, 40.0F)));
}

// Templates are registered after the ones from this function that they load: tiles and board
// before the map, smoke before the factory, shaft and factory before the mode object. Keep that
// order when adding more.
void RegisterHoleDigContent() {
    engine::AssetDatabase::RegisterTemplate(ToString(E_UIPageType::MoreGamePage), &BuildMoreGamePage);
    // The hole's cells pick boards up by the hole's own rule.
    RegisterSideModeTiles(kHoleTiles, [](GameObject* root) -> BonusGrid* { return root->AddComponent<HoleGrid>(); });
    // The board's address is given twice, once to register it and once to name the template;
    // BuildBoardTemplate makes the common board and the lambda adds the hole's own component.
    engine::AssetDatabase::RegisterTemplate(kHoleBoardAddress, [] {
        return BuildBoardTemplate(kHoleBoardAddress, [](GameObject* root) -> BonusBoard* {
            return root->AddComponent<HoleBoard>();
        });
    });
    engine::AssetDatabase::RegisterTemplate(kHoleMapAddress, &BuildMap);
    engine::AssetDatabase::RegisterTemplate(kHoleBackAddress, &BuildBackGround);
    engine::AssetDatabase::RegisterTemplate(kHoleSmokeAddress, &BuildSmoke);
    engine::AssetDatabase::RegisterTemplate(kHoleFactoryAddress, &BuildFactory);
    RegisterUnitSprite("Units/Hole/Block", kBlockRadius);
    engine::AssetDatabase::RegisterTemplate("Units/Hole/Block", &BuildBlock);
    for (const HoleUnitLook& look : kHoleUnits) {
        RegisterUnitSprite(look.address, look.radius);
        // `look` is captured by value, so each builder keeps its own row and does not depend on
        // the loop variable.
        engine::AssetDatabase::RegisterTemplate(
            look.address, [look] { return BuildUnitTemplate(look.address, look.radius, look.color); });
    }
    engine::AssetDatabase::RegisterTemplate(kHoleDigModeAddress, &BuildMode);
    engine::AssetDatabase::RegisterTemplate(ToString(E_UIPageType::UI_GameMode_HoleDig), &BuildGamePage);
    engine::AssetDatabase::RegisterTemplate(ToString(E_UIPageType::UI_HoleDigBonusShop), &BuildShopPage);
    engine::AssetDatabase::RegisterTemplate(ToString(E_UIPageType::UI_HoleChoosePage), &BuildChoosePage);
    engine::AssetDatabase::RegisterTemplate(ToString(E_UIPageType::UI_HoleSettlement), &BuildSettlePage);
    engine::AssetDatabase::RegisterTemplate(ToString(E_UIPageType::UI_HoleBossBloodBar), &BuildBossBar);
    // The pages built for the mode first; placeholders take only the types still free.
    for (E_UIPageType type : HoleDigPageTypes())
        if (!engine::AssetDatabase::IsRegistered(ToString(type))) RegisterPlaceholderPage(type);
}

// The list is built on the first call and lives until the program ends, so the returned reference
// may be kept. A type added here without a builder gets a placeholder page from
// RegisterHoleDigContent.
const std::vector<E_UIPageType>& HoleDigPageTypes() {
    static const std::vector<E_UIPageType> types = {
        E_UIPageType::UI_GameMode_HoleDig, E_UIPageType::UI_HoleDigBonusShop, E_UIPageType::UI_HoleChoosePage,
        E_UIPageType::UI_HoleSettlement, E_UIPageType::UI_HoleBossBloodBar};
    return types;
}

}  // namespace KorvoContent
