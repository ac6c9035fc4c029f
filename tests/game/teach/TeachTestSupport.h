#pragma once
// Fixtures of the tutorial tests: the save records in a store of the test's own and the
// shipped tables (SaveTest), the runtime's class-level state reset and its content
// registered, the script engine with the game's modules and a test module (a log of
// notes, a failing step, settable condition variables, a stand-in CurGameMode), the
// save-data and tutorial modules, and, for the page tests, the interface as the
// loading sequence makes it (the UI module with the shipped configuration and the
// menu canvas).

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "config/Json.h"
#include "content/RuntimeContent.h"
#include "content/UIContent.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/assets/AssetList.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/platform/Screen.h"
#include "extensions/EngineUtils.h"
#include "game/core/SaveDataModule.h"
#include "game/script/GameScriptModules.h"
#include "script/KorvoScript.h"
#include "script/NormalVarSystem.h"
#include "script/ScriptUtil.h"
#include "game/teach/TeachModule.h"
#include "tests/framework/runtime/RuntimeTestSupport.h"
#include "tests/game/core/SaveTestSupport.h"

namespace teachtest {

using namespace Korvo::Script;

inline std::vector<std::string>& Notes() {
    static std::vector<std::string> notes;
    return notes;
}

// Note "x": appends "x" to Notes(). Instant; every data type.
class Note final : public IInstructionHandler<> {
public:
    void Start(InstructionData<>& data) override {
        Notes().push_back(data.GetString(0));
        data.SetEnd(true);
    }
};
// Fails in its start.
class Fail final : public IInstructionHandler<> {
public:
    void Start(InstructionData<>&) override { throw std::runtime_error("a broken step"); }
};
// Flag[i]: settable values for start conditions (0 until set).
class Flag final : public IArrayFloat<> {
public:
    static inline std::map<int32_t, float> values;
    float GetArrFloat(IVar<>&, int32_t i) override { return values[i]; }
    void SetArrFloat(IVar<>&, int32_t i, float v) override { values[i] = v; }
};
// Stands in for the game's CurGameMode until the query variables are there.
class TestGameMode final : public IFloat<> {
public:
    static inline float mode = 0;
    float GetFloat(IVar<>&) override { return mode; }
    void SetFloat(IVar<>&, float) override {}
};

inline std::shared_ptr<const ScriptModule> TestModule() {
    auto m = std::make_shared<ScriptModule>("Tests");
    m->Handler<Note>("Note").Handler<Fail>("Fail").Variable<Flag>("Flag").Variable<TestGameMode>(
        "CurGameMode");
    return m;
}

// A data object of another type than the tutorial module, for generic instructions.
struct OtherData : ISimpleVar<OtherData> {};

class TeachTest : public savetest::SaveTest {
protected:
    void SetUp() override {
        SaveTest::SetUp();
        runtimetest::ResetRuntime();
        KorvoContent::RegisterRuntimeContent();
        ResetScripts();
        ScriptModuleList modules = GameScriptModules();
        modules.push_back(TestModule());
        ScriptUtil::InitScriptAssemblies(std::move(modules));
        save = engine::GameObject::Create("SaveDataModule")->AddComponent<SaveDataModule>();
        save->InitGameModule();
    }
    void TearDown() override {
        ResetScripts();
        runtimetest::ResetRuntime();
        TeachModule::ResetInstance();
        SaveDataModule::ResetInstance();
        engine::Screen::ResetForTests();
        SaveTest::TearDown();
    }
    static void ResetScripts() {
        ScriptUtil::ResetForTests();
        Notes().clear();
        Flag::values.clear();
        TestGameMode::mode = 0;
    }

    // Replaces the tutorial rows: {id, resetType, checkType, script} each.
    struct Row {
        int32_t id;
        int32_t resetType;
        int32_t checkType;
        std::string script;
    };
    static void SetTeachRows(const std::vector<Row>& rows) {
        cfg::Json list = cfg::Json::array();
        for (const Row& r : rows)
            list.push_back({{"id", r.id},
                            {"key", "Teach_" + std::to_string(r.id)},
                            {"resetType", r.resetType},
                            {"checkType", r.checkType},
                            {"script", r.script}});
        cfg::Tables::Instance().InitTableJson("tblteach", list);
    }
    // Loads script texts into the store (one script each); fails the test on an error.
    static void LoadScripts(const std::vector<std::string>& texts) {
        std::vector<ScriptUtil::ScriptText> list;
        for (std::size_t i = 0; i < texts.size(); ++i)
            list.push_back({"script" + std::to_string(i), texts[i]});
        for (const std::string& e : ScriptUtil::Prewarm(list))
            ADD_FAILURE() << e;
    }
    // The shipped scripts of "Config/Scripts".
    static void LoadShippedScripts() {
        const auto* list =
            engine::AssetDatabase::LoadAssetImmediate<engine::AssetList>(ScriptUtil::ScriptsAddress);
        ASSERT_NE(list, nullptr);
        for (const std::string& e : ScriptUtil::Prewarm(*list))
            ADD_FAILURE() << e;
    }
    // The tutorial module on its own object, its open tutorials selected.
    TeachModule* StartTeach() {
        teach = engine::GameObject::Create("TeachModule")->AddComponent<TeachModule>();
        teach->InitGameModule();
        return teach;
    }
    // One frame of `dt` seconds with the modules' updates, as the game instance runs them.
    void Frame(float dt = 0.02f) {
        Step(1, dt);
        if (teach != nullptr && teach->Enabled()) teach->OnUpdate(dt);
        save->OnUpdate(dt);
    }
    void Frames(int count, float dt = 0.02f) {
        for (int i = 0; i < count; ++i)
            Frame(dt);
    }
    static std::vector<std::string> TakeNotes() {
        std::vector<std::string> out;
        out.swap(Notes());
        return out;
    }
    // The stored text of "TeachData" as a fresh start would read it.
    static std::string StoredTeachData() {
        Restart();
        return engine::StoredSettings::GetString("TeachData");
    }

    SaveDataModule* save = nullptr;
    TeachModule* teach = nullptr;
};

// The same with the interface up: the UI module with the shipped configuration and
// the menu canvas attached, as the loading sequence leaves them.
class TeachUITest : public TeachTest {
protected:
    void SetUp() override {
        TeachTest::SetUp();
        engine::Screen::ResetForTests();
        EngineExtensions::EngineUtils::Initialize();
        ui = engine::GameObject::Create("UIModule")->AddComponent<UIModule>();
        KorvoContent::ConfigureUIModule(*ui);
        ui->InitGameModule();
        canvas = engine::Object::Instantiate(
            engine::AssetDatabase::LoadAssetImmediate<engine::GameObject>(KorvoContent::kMenuCanvasAddress));
        ASSERT_TRUE(KorvoContent::AttachMenuCanvas(canvas));
        baseLayer = canvas->transform()->Find("Content")->Find("BaseLayer");
        ASSERT_NE(baseLayer, nullptr);
    }

    UIModule* ui = nullptr;
    engine::GameObject* canvas = nullptr;
    engine::Transform* baseLayer = nullptr;
};

}  // namespace teachtest
