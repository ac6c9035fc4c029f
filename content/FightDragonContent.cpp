/*
 * Builds the templates of the dragon fight, from the dragon's units and the map to the mode's root
 * object and its UI pages, and registers a builder for each under its address. Because builders
 * are handed over rather than finished objects, what they read, such as the configured map size,
 * is read when a builder runs. The movers on head and body all take their track from
 * FightDragonPath, one shared object, so a change to that path reaches the whole dragon. The map,
 * the cameras and the shop and choose pages lean on shared side-mode helpers, to which this code
 * supplies its own component types.
 */
#include "content/FightDragonContent.h"

#include "config/gen/Tables.h"
#include "content/BattleContent.h"
#include "content/ContentLayout.h"
#include "content/HoleDigContent.h"
#include "content/PlaceholderPage.h"
#include "engine/animation/Animation.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/VirtualCamera.h"
#include "engine/ui/Image.h"
#include "game/battle/EnemyFormation.h"
#include "game/modes/BonusGrid.h"
#include "game/modes/dragon/DragonMove.h"
#include "game/modes/dragon/FightDraonMap.h"
#include "game/modes/dragon/FightDragonCameraMgr.h"
#include "game/modes/dragon/GameMode_FightDragon.h"
#include "game/ui/UI_FightDragonPages.h"

namespace KorvoContent {

namespace {

using engine::GameObject;
using engine::Vector2;

// A plain child without the UI rectangle that layout::Child creates, for objects that stand in the
// world.
GameObject* Child(GameObject* parent, const std::string& name) {
    auto* child = GameObject::Create(name);
    child->transform()->SetParent(parent->transform(), false);
    return child;
}

// Each call returns a new EnemyParam, but the trackConfig in all of them points to the same const
// track.
EnemyParam PathParam() {
    EnemyParam param;
    param.trackConfig = FightDragonPath();
    return param;
}

constexpr int kSegments = 3;
// Each radius goes both to the unit template and to the registration of its sprite, so changing it
// here keeps the two equal.
constexpr float kHeadRadius = 0.5F;
constexpr float kBodyRadius = 0.35F;

// The root carries DragonAllMove and each segment its own DragonMove, all on the same track.
// Nothing here offsets the segments, so in the template they lie on the root's origin.
GameObject* BuildBody(const std::string& address, const engine::Color& color) {
    GameObject* root = BuildUnitTemplate(address, kBodyRadius, color);
    // The segments draw the body's picture.
    const engine::SpriteRenderer* model = root->GetComponentInChildren<engine::SpriteRenderer>(true);
    root->AddComponent<UnitActorDieListener>();
    auto* all = root->AddComponent<DragonAllMove>();
    all->enemyParam = PathParam();
    all->editorModel = engine::Ref(root->transform());
    // The model was looked up before this loop, so it is the unit's own renderer and cannot be one
    // of the segments added here.
    for (int i = 0; i < kSegments; ++i) {
        GameObject* segment = Child(root, "Segment" + std::to_string(i));
        auto* picture = segment->AddComponent<engine::SpriteRenderer>();
        picture->SetColor(color);
        // If the unit template has no renderer, the segment keeps its colour and gets no sprite.
        if (model) picture->SetSprite(model->spritePtr());
        auto* move = segment->AddComponent<DragonMove>();
        move->enemyParam = PathParam();
        // A segment's mover refers to the segment's transform, while the root's mover above refers
        // to the root.
        move->editorModel = engine::Ref(segment->transform());
    }
    root->AddComponent<DragonUIHP>();
    return root;
}

// Unlike a body, the head has no segments: a single DragonHeadMove on the root takes the shared
// track.
GameObject* BuildHead() {
    GameObject* root = BuildUnitTemplate("Units/FightDragon/Head", kHeadRadius, engine::Color(0.8F, 0.1F, 0.1F, 1.0F));
    auto* head = root->AddComponent<DragonHeadMove>();
    head->enemyParam = PathParam();
    head->editorModel = engine::Ref(root->transform());
    return root;
}

// The map size comes from the config tables when this builder runs, so the tables must be loaded
// by then. The lambda returns the FightDraonMap as a HoleDigMap, the type the shared map builder
// works with.
GameObject* BuildMap() {
    const auto& global = cfg::Tables::Instance().TblGlobal();
    return BuildSideModeMap(kFightDragonMapAddress, global.DragonMapX(), global.DragonMapY(), kFightDragonTiles,
                            [](GameObject* root) -> HoleDigMap* { return root->AddComponent<FightDraonMap>(); });
}

GameObject* BuildMode() {
    auto* root = GameObject::CreateTemplate(kFightDragonModeAddress);
    root->AddComponent<GameMode_FightDragon>();
    AddBattleSystems(root);
    auto* cameras = root->AddComponent<FightDragonCameraMgr>();
    const SideModeCameras views = AddSideModeCameras(root);
    // The shop view becomes mainCamera; the helper and the camera manager use different names for
    // it.
    cameras->mainCamera = engine::Ref(views.shop);
    cameras->battleCamera = engine::Ref(views.battle);
    return root;
}

// ---- pages ----

GameObject* BuildGamePage() {
    GameObject* root = CreatePageTemplateRoot(ToString(E_UIPageType::UI_GameMode_FightDragon));
    auto* page = root->AddComponent<UI_FightDragon_Page>();
    page->settingBtn = engine::Ref(SideButton(root, "BtnSetting", Vector2(0.92F, 0.95F),
                                              Vector2(80.0F, 80.0F), layout::ButtonLook::Icon));
    return root;
}

GameObject* BuildShopPage() {
    GameObject* root = CreatePageTemplateRoot(ToString(E_UIPageType::UI_FightDragonBonusShop));
    FillSideModeShopPage(root, root->AddComponent<UI_FightDragonShop>());
    return root;
}

GameObject* BuildChoosePage() {
    GameObject* root = CreatePageTemplateRoot(ToString(E_UIPageType::UI_FightDragonChoosePage));
    root->AddComponent<engine::Image>()->SetColor(engine::Color(0.0F, 0.0F, 0.0F, 0.6F));
    auto* page = root->AddComponent<UI_FightDragonChoosePage>();
    // The buttons' group covers the page, so the buttons stand where the hole page has them.
    GameObject* group = layout::Child(root, "ButtonGroup", Vector2(0.5F, 0.5F), Vector2(1080.0F, 1920.0F));
    FillSideModeChoosePage(root, page, group);
    page->buttonGroup = engine::Ref(group);
    return root;
}

GameObject* BuildEndPage() {
    GameObject* root = CreatePageTemplateRoot(ToString(E_UIPageType::MoreGameOver));
    root->AddComponent<engine::Image>()->SetColor(engine::Color(0.0F, 0.0F, 0.0F, 0.6F));
    auto* page = root->AddComponent<UI_MoreGameOver>();
    // Both panels have the same place and size and neither is hidden here, so the template alone
    // does not choose between them.
    page->successPanel = engine::Ref(layout::Child(root, "Success", Vector2(0.5F, 0.6F), Vector2(600.0F, 300.0F)));
    page->failurePanel = engine::Ref(layout::Child(root, "Failure", Vector2(0.5F, 0.6F), Vector2(600.0F, 300.0F)));
    auto* anims = root->AddComponent<engine::Animation>();
    // Neither clip may start by itself, as the right one depends on how the fight ended. Their
    // names come from the page class, so clips and page cannot drift apart.
    anims->playAutomatically = false;
    anims->AddClip(engine::AnimationClipData(UI_MoreGameOver::kWinAnim, 1.0F, false));
    anims->AddClip(engine::AnimationClipData(UI_MoreGameOver::kLoseAnim, 1.0F, false));
    page->anims = engine::Ref(anims);
    page->closeBtn = engine::Ref(SideButton(root, "BtnClose", Vector2(0.5F, 0.3F), Vector2(260.0F, 100.0F),
                                            layout::ButtonLook::Secondary));
    return root;
}

}  // namespace

// The track is built on the first call and kept for the program's lifetime; callers share it and
// cannot change it, since it is const. It runs along three rows, right, left and right again, from
// (-4, 12) to (4, 9), and does not loop.
std::shared_ptr<const EnemyTrackConfig> FightDragonPath() {
    static const std::shared_ptr<const EnemyTrackConfig> path = [] {
        auto track = std::make_shared<EnemyTrackConfig>();
        track->loop = false;
        const float left = -4.0F, right = 4.0F;
        const float rows[] = {12.0F, 10.5F, 9.0F};
        std::vector<BezierCurve2> lines;
        // The control point in the middle of a straight line makes a quadratic curve advance
        // evenly along it. For the first row, from (-4, 12) to (4, 12), it is (0, 12).
        auto straight = [&lines](Vector2 a, Vector2 b) { lines.push_back({a, (a + b) * 0.5F, b}); };
        straight({left, rows[0]}, {right, rows[0]});
        // The turn bulges outwards: with its control point at (5, 11.25) the curve reaches x = 4.5
        // halfway, then returns to x = 4 on the next row. Each curve must start where the previous
        // one ended, or the path would jump.
        lines.push_back({{right, rows[0]}, {right + 1.0F, (rows[0] + rows[1]) * 0.5F}, {right, rows[1]}});
        straight({right, rows[1]}, {left, rows[1]});
        lines.push_back({{left, rows[1]}, {left - 1.0F, (rows[1] + rows[2]) * 0.5F}, {left, rows[2]}});
        straight({left, rows[2]}, {right, rows[2]});
        track->SetLines(std::move(lines));
        return track;
    }();
    return path;
}

void RegisterFightDragonContent() {
    RegisterUnitSprite("Units/FightDragon/Head", kHeadRadius);
    for (const char* part : {"Body", "Scale", "Flame"})
        RegisterUnitSprite(std::string("Units/FightDragon/") + part, kBodyRadius);
    engine::AssetDatabase::RegisterTemplate("Units/FightDragon/Head", &BuildHead);
    // BuildBody needs an address and a colour, so a lambda binds them. The three body units differ
    // in nothing else.
    engine::AssetDatabase::RegisterTemplate("Units/FightDragon/Body", [] {
        return BuildBody("Units/FightDragon/Body", engine::Color(0.9F, 0.3F, 0.1F, 1.0F));
    });
    engine::AssetDatabase::RegisterTemplate("Units/FightDragon/Scale", [] {
        return BuildBody("Units/FightDragon/Scale", engine::Color(0.9F, 0.7F, 0.1F, 1.0F));
    });
    engine::AssetDatabase::RegisterTemplate("Units/FightDragon/Flame", [] {
        return BuildBody("Units/FightDragon/Flame", engine::Color(0.2F, 0.5F, 1.0F, 1.0F));
    });
    // The fight's cells are the board game's own.
    RegisterSideModeTiles(kFightDragonTiles, [](GameObject* root) { return root->AddComponent<BonusGrid>(); });
    engine::AssetDatabase::RegisterTemplate(kFightDragonMapAddress, &BuildMap);
    engine::AssetDatabase::RegisterTemplate(kFightDragonModeAddress, &BuildMode);
    // These four page types are the ones FightDragonPageTypes lists; a page added here needs an
    // entry there too, or the two fall out of step.
    engine::AssetDatabase::RegisterTemplate(ToString(E_UIPageType::UI_GameMode_FightDragon), &BuildGamePage);
    engine::AssetDatabase::RegisterTemplate(ToString(E_UIPageType::UI_FightDragonBonusShop), &BuildShopPage);
    engine::AssetDatabase::RegisterTemplate(ToString(E_UIPageType::UI_FightDragonChoosePage), &BuildChoosePage);
    engine::AssetDatabase::RegisterTemplate(ToString(E_UIPageType::MoreGameOver), &BuildEndPage);
}

// The list is built once, and the returned reference stays valid for later calls.
const std::vector<E_UIPageType>& FightDragonPageTypes() {
    static const std::vector<E_UIPageType> types = {E_UIPageType::UI_GameMode_FightDragon,
                                                    E_UIPageType::UI_FightDragonBonusShop,
                                                    E_UIPageType::UI_FightDragonChoosePage, E_UIPageType::MoreGameOver};
    return types;
}

}  // namespace KorvoContent
