// The game in a window: the first level's play drawn every frame under a display, probes at
// the places the engine's own layout gives (what a widget or sprite draws is where the frame
// changes when it is hidden), a click at the start button's drawn place starting the level,
// and a picture of each stage written for a person to see (the loading page, the main menu,
// the battle, the settlement; $KORVO_TEST_OUTPUT or /tmp/korvo-present).
#include <array>
#include <optional>

#include "engine/core/RectTransform.h"
#include "engine/platform/Screen.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "game/battle/BattleSys_Unit.h"
#include "game/battle/UnitActor.h"
#include "game/modes/BonusBall.h"
#include "game/modes/BonusMap.h"
#include "game/ui/UIStartPage.h"
#include "game/ui/UI_SettlementPage.h"
#include "tests/game/play/FirstLevelTestSupport.h"
#include "tests/present/PresentTestSupport.h"

namespace {

class PresenterPlayTest : public firstlevel::FirstLevelTest {
protected:
    void SetUp() override {
        present::WindowOptions options;
        options.width = 540;
        options.height = 960;
        options.software = true;
        options.vsync = false;
        options.screenHeight = 1920;  // the game's layout, drawn at half size
        std::string error;
        window_ = present::Window::Open(options, error);
        ASSERT_NE(window_, nullptr) << error;
        FirstLevelTest::SetUp();
    }
    void OnEngineStarted() override {
        // The engine's reset gave the screen its defaults: the window's size again.
        window_->Resized(window_->width(), window_->height());
        if (!presenter_) {
            std::string error;
            presenter_ = present::Presenter::Create(window_->renderer(), error);
            ASSERT_NE(presenter_, nullptr) << error;
        }
        engine::Engine::AddSystem<presenttest::DrawEachFrame>(1000, presenter_.get(), [this] {
            if (!loadingSaved_ && engine::Time::frameCount() == 2) loadingSaved_ = Save("loading");
        });
    }
    void TearDown() override {
        FirstLevelTest::TearDown();
        presenter_.reset();
        window_.reset();
    }

    presenttest::Frame Read() const {
        presenttest::Frame f;
        f.width = window_->width();
        f.height = window_->height();
        EXPECT_TRUE(window_->ReadPixels(f.pixels));
        return f;
    }
    presenttest::Frame Redraw() {
        presenter_->DrawFrame();
        return Read();
    }
    bool Save(const std::string& name) {
        std::string error;
        const bool ok = window_->SavePng(presenttest::OutputFolder() / (name + ".png"), error);
        EXPECT_TRUE(ok) << error;
        return ok;
    }
    // The window's box (pixels of the read-back frame, y down) of engine screen points.
    SDL_Rect WindowBox(const std::vector<engine::Vector2>& screen) const {
        const float k = static_cast<float>(window_->height()) / static_cast<float>(window_->screenHeight());
        float x0 = 1e9F, y0 = 1e9F, x1 = -1e9F, y1 = -1e9F;
        for (const engine::Vector2& p : screen) {
            const float x = p.x * k, y = (static_cast<float>(window_->screenHeight()) - p.y) * k;
            x0 = std::min(x0, x), x1 = std::max(x1, x), y0 = std::min(y0, y), y1 = std::max(y1, y);
        }
        return SDL_Rect{static_cast<int>(std::floor(x0)), static_cast<int>(std::floor(y0)),
                        static_cast<int>(std::ceil(x1) - std::floor(x0)), static_cast<int>(std::ceil(y1) - std::floor(y0))};
    }
    // Through the main camera.
    SDL_Rect ScreenBox(const std::vector<engine::Vector3>& points) const {
        std::vector<engine::Vector2> screen;
        const engine::Camera* cam = engine::Camera::main();
        for (const engine::Vector3& p : points) {
            const engine::Vector3 s = cam != nullptr ? cam->WorldToScreenPoint(p) : p;
            screen.emplace_back(s.x, s.y);
        }
        return WindowBox(screen);
    }
    // A widget of an overlay canvas (world x and y are screen pixels).
    SDL_Rect UIBox(const engine::Component* c) const {
        std::array<engine::Vector3, 4> corners{};
        static_cast<const engine::RectTransform*>(c->transform())->GetWorldCorners(corners);
        return WindowBox({{corners[0].x, corners[0].y}, {corners[2].x, corners[2].y}});
    }
    static ::testing::AssertionResult Inside(const SDL_Rect& drawn, const SDL_Rect& expected, int32_t slack = 2) {
        if (drawn.x >= expected.x - slack && drawn.y >= expected.y - slack &&
            drawn.x + drawn.w <= expected.x + expected.w + slack && drawn.y + drawn.h <= expected.y + expected.h + slack)
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "drawn at (" << drawn.x << ", " << drawn.y << ") " << drawn.w << "x"
                                             << drawn.h << ", the engine has it at (" << expected.x << ", "
                                             << expected.y << ") " << expected.w << "x" << expected.h;
    }
    // The drawn sprites at and below `go`.
    static std::vector<engine::SpriteRenderer*> SpritesOf(engine::GameObject* go) {
        std::vector<engine::SpriteRenderer*> out;
        go->VisitComponentsInChildren(
            false,
            [](engine::Component* c, void* list) {
                if (auto* sr = dynamic_cast<engine::SpriteRenderer*>(c);
                    sr != nullptr && sr->enabled() && sr->sprite() != nullptr && sr->size().x != 0.0F)
                    static_cast<std::vector<engine::SpriteRenderer*>*>(list)->push_back(sr);
                return false;
            },
            &out);
        return out;
    }
    // What the sprites draw: the frame with them, against the frame without them, differs
    // only inside their screen bounds, and there.
    void ExpectSpritesDrawn(const std::vector<engine::SpriteRenderer*>& sprites, const char* what) {
        ASSERT_FALSE(sprites.empty()) << what;
        std::vector<engine::Vector3> points;
        for (engine::SpriteRenderer* sr : sprites) {
            const engine::Bounds b = sr->bounds();
            points.push_back(b.min());
            points.push_back(b.max());
        }
        const presenttest::Frame with = Redraw();
        for (engine::SpriteRenderer* sr : sprites)
            sr->SetEnabled(false);
        const presenttest::Frame without = Redraw();
        for (engine::SpriteRenderer* sr : sprites)
            sr->SetEnabled(true);
        const presenttest::Difference d = presenttest::Diff(with, without);
        EXPECT_GT(d.count, 4) << what << " is not drawn";
        if (d.count > 0) {
            EXPECT_TRUE(Inside(d.box, ScreenBox(points))) << what;
        }
    }

    // The first of the sprite lists whose drawn box lies wholly in the window.
    std::vector<engine::SpriteRenderer*> OnScreen(const std::vector<std::vector<engine::SpriteRenderer*>>& lists) const {
        const SDL_Rect frame{0, 0, window_->width(), window_->height()};
        for (const auto& list : lists) {
            if (list.empty()) continue;
            std::vector<engine::Vector3> points;
            for (engine::SpriteRenderer* sr : list) {
                points.push_back(sr->bounds().min());
                points.push_back(sr->bounds().max());
            }
            if (Inside(ScreenBox(points), frame, 0)) return list;
        }
        return {};
    }
    // The pictures of the first ball of the chain in `state`.
    static std::vector<engine::SpriteRenderer*> BallSprites(BallState state) {
        if (const BonusMap* map = BonusMap::Instance())
            for (const auto& ball : map->Balls())
                if (ball.Get() != nullptr && ball->gameObject()->activeInHierarchy() && ball->ballState == state)
                    return SpritesOf(ball->gameObject());
        return {};
    }

    // The first particle system with live particles all in the window: true when one was
    // found (and probed).
    bool ExpectParticlesDrawn() {
        std::vector<engine::ParticleSystem*> systems;
        const int32_t scenes = engine::SceneManager::sceneCount();
        std::vector<engine::GameObject*> roots;
        for (int32_t i = 0; i <= scenes; ++i) {
            const engine::Scene scene = i < scenes ? engine::SceneManager::GetSceneAt(i)
                                                   : engine::SceneManager::GetDontDestroyOnLoadScene();
            if (!scene.IsValid()) continue;
            scene.GetRootGameObjects(roots);
            for (engine::GameObject* root : roots)
                for (engine::ParticleSystem* ps : root->GetComponentsInChildren<engine::ParticleSystem>(false))
                    systems.push_back(ps);
        }
        const SDL_Rect frame{0, 0, window_->width(), window_->height()};
        for (engine::ParticleSystem* ps : systems) {
            if (ps->particleCount() < 2) continue;
            std::vector<engine::Vector3> points;
            for (const engine::Particle& p : ps->particles()) {
                const engine::Vector3 half(p.size * 0.5F, p.size * 0.5F, 0.0F);
                points.push_back(p.position - half);
                points.push_back(p.position + half);
            }
            const SDL_Rect box = ScreenBox(points);
            if (!Inside(box, frame, 0)) continue;
            const presenttest::Frame with = Redraw();
            ps->Clear(false);
            const presenttest::Frame without = Redraw();
            const presenttest::Difference d = presenttest::Diff(with, without);
            EXPECT_GT(d.count, 0) << "the particles are not drawn";
            if (d.count > 0) {
                EXPECT_TRUE(Inside(d.box, box)) << "the particles";
            }
            return true;
        }
        return false;
    }

    std::unique_ptr<present::Window> window_;
    std::unique_ptr<present::Presenter> presenter_;
    bool loadingSaved_ = false;
};

TEST_F(PresenterPlayTest, TheMenuTheMapTheBallsAndTheEnemiesAreDrawnWhereTheEngineSaysAndAClickOnTheDrawnStartButtonStartsTheLevel) {
    EXPECT_TRUE(loadingSaved_);
    Step(3);
    auto* page = Page<UIStartPage>();
    ASSERT_NE(page, nullptr);
    ASSERT_NE(page->btnStart.Get(), nullptr);
    Save("main-menu");

    // The start button's picture: hidden, the frame changes only inside its rectangle.
    auto* image = page->btnStart->GetComponent<engine::Image>();
    ASSERT_NE(image, nullptr);
    const SDL_Rect button = UIBox(image);
    const presenttest::Frame with = Redraw();
    const engine::Color color = image->color();
    image->SetColor(engine::Color(color.r, color.g, color.b, 0.0F));
    const presenttest::Frame without = Redraw();
    image->SetColor(color);
    const presenttest::Difference d = presenttest::Diff(with, without);
    ASSERT_GT(d.count, 100) << "the start button is not drawn; the engine has it at " << button.x << ", " << button.y << " " << button.w << "x" << button.h;
    EXPECT_TRUE(Inside(d.box, button));

    // A click of the mouse where the button is drawn starts the level.
    SDL_Event press{};
    press.type = SDL_MOUSEBUTTONDOWN;
    press.button.windowID = SDL_GetWindowID(window_->window());
    press.button.button = SDL_BUTTON_LEFT;
    press.button.state = SDL_PRESSED;
    press.button.x = d.box.x + d.box.w / 2;
    press.button.y = d.box.y + d.box.h / 2;
    SDL_Event release = press;
    release.type = SDL_MOUSEBUTTONUP;
    release.button.state = SDL_RELEASED;
    // The display's pointer goes there first, as a hand moves the mouse before clicking.
    SDL_WarpMouseInWindow(window_->window(), press.button.x, press.button.y);
    SDL_PumpEvents();
    ASSERT_TRUE(window_->PumpEvents());
    SDL_PushEvent(&press);
    ASSERT_TRUE(window_->PumpEvents());
    Step();
    SDL_PushEvent(&release);
    ASSERT_TRUE(window_->PumpEvents());
    Step();
    for (int i = 0; i < 30 && !(GameMode_BonusGame::Instance() && !TheWorld()->IsPause()); ++i)
        Step();
    ASSERT_NE(GameMode_BonusGame::Instance(), nullptr) << "the click did not start the level";

    // The map's cells.
    Step(5);
    const BonusMap* map = BonusMap::Instance();
    ASSERT_NE(map, nullptr);
    ExpectSpritesDrawn(SpritesOf(map->gameObject()), "the map");

    // Into the battle, to the settlement; a picture of the battle once enemies are there.
    bool battle = false, settled = false, particlesSeen = false;
    for (int turn = 0; turn < 20000 && !settled; ++turn) {
        if (auto* settlement = Page<UI_SettlementPage>(); settlement && settlement->ShownWaveCount() > 0) {
            Step(30);
            Save("settlement");
            settled = true;
            break;
        }
        Play(true, 1, false);
        if (!battle && BattleSys_Unit::Instance() != nullptr &&
            BattleSys_Unit::Instance()->GetAllUnitsByPlayer(Korvo::E_Player::P2).size() >= 3) {
            Redraw();
            battle = Save("level-battle");
            // A ball of the chain on the ring, and an enemy in sight, drawn where the engine has them.
            // The head of the chain (once drawn as nothing: a tint without a picture) and a body ball.
            ExpectSpritesDrawn(BallSprites(BallState::Head), "the chain's head on the ring");
            ExpectSpritesDrawn(OnScreen({BallSprites(BallState::Body)}), "a ball on the ring");
            std::vector<engine::SpriteRenderer*> enemy;
            for (UnitActor* unit : BattleSys_Unit::Instance()->GetAllUnitsByPlayer(Korvo::E_Player::P2)) {
                if (unit == nullptr || !unit->gameObject()->activeInHierarchy()) continue;
                enemy = OnScreen({SpritesOf(unit->gameObject())});
                if (!enemy.empty()) break;
            }
            ExpectSpritesDrawn(enemy, "an enemy");
        }
        // Particles, once an effect in sight has some: cleared, the frame changes only inside their box.
        if (battle && !particlesSeen) particlesSeen = ExpectParticlesDrawn();
    }
    EXPECT_TRUE(battle) << "no battle was seen";
    EXPECT_TRUE(particlesSeen) << "no particle effect was seen in the battle";
    EXPECT_TRUE(settled) << "the level did not reach its settlement";
}

}  // namespace
