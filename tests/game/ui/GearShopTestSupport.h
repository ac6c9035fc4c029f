#pragma once
// Fixture of the gear shop page tests: the belt tests' gear mode (the gameplay mode with its
// battle systems, the conveyor belt and the gear board of the shipped content) with the
// interface up (the UI module and the menu canvas), an event system that hits the canvas'
// widgets first and the world's cells through the main camera, the gameplay page (the battle
// gold) and the gear shop page open in the main phase. Fingers press, move and lift at screen
// points (tests/support/PointerDriver.h); the next adverts end as the test says.

#include <gtest/gtest.h>

#include <array>
#include <deque>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "config/gen/Tables.h"
#include "content/UIContent.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/input/Physics2DRaycaster.h"
#include "engine/platform/Application.h"
#include "engine/platform/Screen.h"
#include "engine/platform/StoredSettings.h"
#include "engine/render/Camera.h"
#include "extensions/EngineUtils.h"
#include "framework/runtime/ui/UITips.h"
#include "framework/runtime/ui/UITipsModule.h"
#include "framework/runtime/language/LanguageUtil.h"
#include "framework/runtime/ui/UIModule.h"
#include "game/core/SaveDataModule.h"
#include "game/belts/GateBuff.h"
#include "game/gears/GearDriven.h"
#include "game/gears/GearManager.h"
#include "game/ui/GameShopItem.h"
#include "game/ui/LevelPageUtil.h"
#include "game/ui/UI_GamePlay_Page.h"
#include "game/ui/UI_GameShopPage.h"
#include "tests/game/belts/BeltTestSupport.h"
#include "tests/game/gears/GearLoopTestSupport.h"
#include "tests/support/PointerDriver.h"
#include "tests/support/WidgetTaps.h"
#include "tests/support/TestDataDir.h"

namespace gearshoptest {

using ShopItemRow = std::shared_ptr<const cfg::TblInnerShopConfig>;

class GearShopTest : public belttest::BeltTest {
protected:
    void SetUp() override {
        BeltTest::SetUp();
        if (::testing::Test::HasFatalFailure()) return;
        // The save records in a scratch store (card levels: every card locked).
        dir_ = testsupport::TestDataDir("gearshop");
        std::filesystem::remove_all(dir_);
        engine::StoredSettings::ResetForTests();
        engine::Application::SetPersistentDataPath(dir_);
        saves = engine::GameObject::Create("Save")->AddComponent<SaveDataModule>();
        saves->InitGameModule();
        saves->LoadAllData();
        engine::Screen::ResetForTests();
        EngineExtensions::EngineUtils::Initialize();
        camera = engine::Camera::main();
        ASSERT_NE(camera, nullptr);
        camera->gameObject()->AddComponent<engine::Physics2DRaycaster>();
        ui = engine::GameObject::Create("UIModule")->AddComponent<UIModule>();
        KorvoContent::ConfigureUIModule(*ui);
        ui->InitGameModule();
        auto* canvas = engine::Object::Instantiate(
            engine::AssetDatabase::LoadAssetImmediate<engine::GameObject>(KorvoContent::kMenuCanvasAddress));
        ASSERT_TRUE(KorvoContent::AttachMenuCanvas(canvas));
        // No game instance runs here to start the canvas' tips module.
        ASSERT_NE(UITipsModule::Instance(), nullptr);
        UITipsModule::Instance()->InitGameModule();
        LevelPageUtil::SetRequester(LevelPageUtil::Requester::Lambda(
            [this](const std::string& name, const std::string&, const lang::Action<bool>& done) {
                adRequests.push_back(name);
                const bool watched = !adverts.empty() && adverts.front();
                if (!adverts.empty()) adverts.pop_front();
                done(watched);
            }));
        // The first level's first wave (its shop weights, no boss, no free advert), on a ring of
        // phases that only announce themselves.
        loop = std::make_shared<geartest::TestLoop>();
        loop->SetLevel(1);
        loop->SetWave(0);
        std::vector<std::unique_ptr<::Phase>> ring;
        for (E_Phase type : {E_Phase::TurnStart, E_Phase::Main, E_Phase::Battle, E_Phase::Victory, E_Phase::TurnEnd})
            ring.push_back(std::make_unique<belttest::BarePhase>(type));
        loop->Phases()->AddNextPhase(std::move(ring));
        loop->Attach();
        OpenPlayPage();
        ASSERT_NE(play, nullptr);
        Phase(E_Phase::Main);
        shop = OpenShop(ShopType::General);
        ASSERT_NE(shop, nullptr);
    }
    void TearDown() override {
        LevelPageUtil::SetRequester({});
        Step();
        if (loop) loop->Release();
        loop.reset();
        GameSys_GearMainLoop::ResetInstance();
        PhaseSystem::ResetInstance();
        BeltTest::TearDown();
        engine::StoredSettings::ResetForTests();
        engine::Application::SetPersistentDataPath({});
        std::filesystem::remove_all(dir_);
    }

    // The gameplay page holds the battle gold (the mode opens it at its late start).
    void OpenPlayPage() {
        ui->OpenPage(E_UIPageType::UI_GamePlay).Forget();
        Step(2);
        play = ui->GetPage<UI_GamePlay_Page>();
    }
    UI_GameShopPage* OpenShop(ShopType type) {
        ui->OpenPage(E_UIPageType::UI_GameShop, type).Forget();
        Step(2);
        return ui->GetPage<UI_GameShopPage>();
    }
    void CloseShop() {
        ui->ClosePage(E_UIPageType::UI_GameShop);
        Step(2);
    }

    static ShopItemRow ShopRow(const std::string& key) {
        auto row = cfg::Tables::Instance().TblInnerShop().GetByKey(key);
        EXPECT_NE(row, nullptr) << key;
        return row;
    }
    GameShopItem* Slot(int index) const { return shop->gameShopItems[static_cast<std::size_t>(index)].Get(); }
    static GearManager* Board() { return GearManager::Instance(); }

    // Screen points: the middle of a widget (the canvas is an overlay), a board cell, a belt cell.
    static engine::Vector2 ScreenCenter(const engine::Component* c) { return pointer::CentreOf(c); }
    engine::Vector2 BoardCell(engine::Vector2Int l) const { return pointer::ScreenOf(Board()->LocToWorld(l), camera); }
    engine::Vector2 BeltCell(int index) const { return pointer::ScreenOf(*Cell(index)->gameObject(), camera); }

    void DragSlotTo(int index, engine::Vector2 to) { pointer::Drag(ScreenCenter(Slot(index)), to); }
    // In the pointer driver's own frames (1/60 s), not the fixture's Step.
    void TapAt(const engine::Component* c) { pointer::Tap(ScreenCenter(c)); }

    // The first wave again, changed by `change` (a boss wave, a free advert).
    void ChangeWave(const std::function<void(cfg::WaveInfo&)>& change) {
        auto row = std::make_shared<cfg::GameLevelConfig1>(*loop->LevelConfig());
        change(row->EnemyList[0]);
        loop->SetLevelRow(row);
    }
    // The not-enough-gold tips on the screen.
    static int NotEnoughGoldTips() {
        const std::string text = LanguageUtil::GetText("Tips_GameNotEnoughGold");
        int count = 0;
        if (engine::GameObject* parent = engine::GameObject::Find("MenuCanvas(Clone)/Tips"))
            for (const UITips* tip : parent->GetComponentsInChildren<UITips>())
                count += tip->content && tip->content->text() == text ? 1 : 0;
        return count;
    }

    static GameSaveData& Save() { return *SaveDataModule::GameSave(); }

    std::shared_ptr<geartest::TestLoop> loop;
    SaveDataModule* saves = nullptr;
    engine::Camera* camera = nullptr;
    UIModule* ui = nullptr;
    UI_GamePlay_Page* play = nullptr;
    UI_GameShopPage* shop = nullptr;
    std::deque<bool> adverts;
    std::vector<std::string> adRequests;

private:
    std::filesystem::path dir_;
};

}  // namespace gearshoptest
