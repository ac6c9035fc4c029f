#pragma once
// Fixture of the gear mode's page tests: the gear board fixture (the battle fixture's gameplay
// mode with its board and conveyor belt, a loop of the test's own with the gear phases) with
// the save records in a scratch store, the UI module on the shipped configuration with the
// menu canvas, the adverts answered by the test, and the gameplay page (20000) opened as the
// mode opens it. Taps go through synthetic touches at a widget's place on the screen.

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "content/UIContent.h"
#include "engine/core/RectTransform.h"
#include "engine/input/Input.h"
#include "engine/platform/Application.h"
#include "engine/platform/Screen.h"
#include "engine/platform/StoredSettings.h"
#include "extensions/EngineUtils.h"
#include "framework/runtime/ui/UIModule.h"
#include "game/core/SaveDataModule.h"
#include "game/ui/LevelPageUtil.h"
#include "game/ui/UI_GamePlay_Page.h"
#include "tests/game/core/SaveTestSupport.h"
#include "tests/game/gears/GearBoardTestSupport.h"
#include "tests/support/WidgetTaps.h"
#include "tests/support/TestDataDir.h"

namespace gearpagestest {

class GearPagesTest : public pointer::WidgetTaps<gearboardtest::GearBoardTest> {
protected:
    void SetUp() override {
        GearBoardTest::SetUp();
        if (HasFatalFailure()) return;
        dir_ = testsupport::TestDataDir("gearpages");
        std::filesystem::remove_all(dir_);
        engine::StoredSettings::ResetForTests();
        engine::Application::SetPersistentDataPath(dir_);
        saves = engine::GameObject::Create("Save")->AddComponent<SaveDataModule>();
        saves->InitGameModule();
        saves->LoadAllData();

        engine::Screen::ResetForTests();
        EngineExtensions::EngineUtils::Initialize();
        ui = engine::GameObject::Create("UIModule")->AddComponent<UIModule>();
        KorvoContent::ConfigureUIModule(*ui);
        ui->InitGameModule();
        auto* canvas = engine::Object::Instantiate(
            engine::AssetDatabase::LoadAssetImmediate<engine::GameObject>(KorvoContent::kMenuCanvasAddress));
        ASSERT_TRUE(KorvoContent::AttachMenuCanvas(canvas));
        LevelPageUtil::SetRequester(LevelPageUtil::Requester::Lambda(
            [this](const std::string& name, const std::string&, const lang::Action<bool>& onClosed) {
                adverts.push_back(name);
                if (advertAnswer) onClosed.Invoke(*advertAnswer);
            }));
    }
    void TearDown() override {
        LevelPageUtil::SetRequester({});
        GearBoardTest::TearDown();
        engine::StoredSettings::ResetForTests();
        engine::Application::SetPersistentDataPath({});
        std::filesystem::remove_all(dir_);
    }

    static GameSaveData& Save() { return *SaveDataModule::GameSave(); }
    template <class T>
    static T* Page() {
        return UIModule::Instance()->GetPage<T>();
    }
    // The gameplay page, opened as the mode opens it.
    UI_GamePlay_Page* OpenPlayPage() {
        ui->OpenPage(E_UIPageType::UI_GamePlay).Forget();
        Step(2);
        return Page<UI_GamePlay_Page>();
    }

    // Frames of the engine's step until `done` holds (false when it never did).
    template <class F>
    static bool StepUntil(F done, int frames = 600) {
        for (int i = 0; i < frames && !done(); ++i)
            Step();
        return done();
    }

    savetest::SpyPlatform platform;
    SaveDataModule* saves = nullptr;
    UIModule* ui = nullptr;
    std::optional<bool> advertAnswer = true;
    std::vector<std::string> adverts;

private:
    std::filesystem::path dir_;
};

}  // namespace gearpagestest
