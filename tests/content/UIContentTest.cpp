/*
 * Checks the shipped UI content: that configured addresses and language keys resolve, and that the
 * menu canvas, confirm dialog and tips work when run. The first two tests load assets and a table
 * without starting a UI. The others call StartUI, which configures and initialises a module, then
 * attaches an instance of the menu canvas to it. Dialog tests then open a page through that
 * module, step frames until it has loaded and shown, and tap at the centres of its buttons. Screen
 * and tables are process-wide, so the fixture resets both.
 */
#include <gtest/gtest.h>

#include <array>
#include <fstream>
#include <sstream>

#include "config/Json.h"
#include "config/gen/Tables.h"
#include "content/GameCoreContent.h"
#include "content/UIContent.h"
#include "engine/input/EventSystem.h"
#include "engine/input/Input.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "extensions/EngineUtils.h"
#include "framework/runtime/language/UILanguageLabel.h"
#include "framework/runtime/ui/KorvoPointerInputModule.h"
#include "framework/runtime/ui/UICommonConfirmPage.h"
#include "framework/runtime/ui/UIModule.h"
#include "framework/runtime/ui/UITips.h"
#include "framework/runtime/ui/UITipsModule.h"
#include "tests/framework/runtime/RuntimeTestSupport.h"
#include "tests/support/SourceDir.h"
#include "tests/support/WidgetTaps.h"

using engine::AssetDatabase;
using engine::GameObject;

namespace {

class UIContentTest : public runtimetest::RuntimeTest {
protected:
    void SetUp() override {
        RuntimeTest::SetUp();
        engine::Screen::ResetForTests();
        EngineExtensions::EngineUtils::Initialize();
    }
    void TearDown() override {
        RuntimeTest::TearDown();
        engine::Screen::ResetForTests();
        cfg::Tables::Instance().Reset();
    }
    // The menu canvas as the loading sequence makes it, with the UI module attached.
    GameObject* StartUI() {
        auto* moduleGo = GameObject::Create("UIModule");
        module = moduleGo->AddComponent<UIModule>();
        KorvoContent::ConfigureUIModule(*module);
        module->InitGameModule();
        GameObject* canvas = Object::Instantiate(
            AssetDatabase::LoadAssetImmediate<GameObject>(KorvoContent::kMenuCanvasAddress));
        // ASSERT macros need a function that returns void, so a failed attach is recorded here and
        // the canvas is still returned.
        EXPECT_TRUE(KorvoContent::AttachMenuCanvas(canvas));
        return canvas;
    }
    static engine::Vector2 CentreOf(engine::Component* c) { return pointer::CentreOf(c); }
    static void Tap(engine::Vector2 at) { pointer::Tap(at, 0, pointer::kTestFrame); }
    using Object = engine::Object;
    // Null until StartUI has run; a test that skips it must not touch the module.
    UIModule* module = nullptr;
};

// The streams are not checked, so a file that cannot be opened gives an empty string.
std::string ReadAsset(const std::string& path) {
    std::ifstream in(std::string(KORVO_SOURCE_DIR) + "/assets/" + path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace

TEST_F(UIContentTest, EveryPageOfTheConfigurationHasATemplateThatReportsItsType) {
    KorvoContent::RegisterGameCoreContent();  // the game's own pages (the channel's debug pages)
    // The cast gives null for an asset of another type, so the assertion below catches a wrong
    // type too.
    auto config = std::dynamic_pointer_cast<UIConfig>(
        AssetDatabase::LoadOwnedImmediate(KorvoContent::kUIConfigAddress, typeid(UIConfig)));
    ASSERT_NE(config, nullptr);
    config->Init();
    EXPECT_EQ(config->GetLayerByName("BaseLayer"), 0);  // every game mode closes this layer when it ends
    // Without this an empty configuration would pass, since the loop would check nothing.
    ASSERT_FALSE(config->Configs().empty());
    for (const auto& info : config->Configs()) {
        const std::string& address = info->m_pageReference.address();
        SCOPED_TRACE(address);
        ASSERT_TRUE(AssetDatabase::IsRegistered(address));
        auto* page = AssetDatabase::LoadAssetImmediate<UIPageBase<>>(address);
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(page->PageType(), info->m_uiPageType);
    }
    auto animations = std::dynamic_pointer_cast<UIAnimationConfig>(AssetDatabase::LoadOwnedImmediate(
        KorvoContent::kUIAnimationConfigAddress, typeid(UIAnimationConfig)));
    ASSERT_NE(animations, nullptr);
    // Sprites are only looked up as registered addresses; unlike the page templates they are not
    // loaded.
    for (const auto& data : animations->Datas)
        for (const auto& sprite : data.spriteReferences)
            EXPECT_TRUE(AssetDatabase::IsRegistered(sprite.address()));
}

TEST_F(UIContentTest, EveryLanguageKeyTheTemplatesAndDialogShowHasItsTexts) {
    cfg::Tables::Instance().InitTableJson("tbllanguage",
                                          cfg::Json::parse(ReadAsset("Config/Tables/01/tbllanguage.json")));
    std::vector<std::string> keys{KorvoContent::kKeyCommonTips, KorvoContent::kKeyCommonConfirm,
                                  KorvoContent::kKeyCommonCancel};
    // Keys are gathered from the labels inside the templates, so a label added to one of the three
    // is checked with no change here. A key used twice is just looked up twice.
    for (const std::string& address : {KorvoContent::kMenuCanvasAddress, KorvoContent::kUITipsAddress,
                                       KorvoContent::kCommonConfirmPageAddress})
        for (auto* label :
             AssetDatabase::LoadAssetImmediate<GameObject>(address)->GetComponentsInChildren<UILanguageLabel>(
                 true))
            keys.push_back(label->key);
    for (const std::string& key : keys) {
        SCOPED_TRACE(key);
        auto row = cfg::Tables::Instance().TblLanguage().GetOrDefault(key);
        ASSERT_NE(row, nullptr);
        EXPECT_FALSE(row->ZHCN.empty());
        EXPECT_FALSE(row->ZHHK.empty());
        EXPECT_FALSE(row->EN.empty());
    }
}

TEST_F(UIContentTest, TheMenuCanvasGivesTheModuleItsPageRootAndThePathsTutorialsUse) {
    GameObject* canvas = StartUI();
    // Instantiate adds the (Clone) suffix, and the full path is looked up below, so renaming the
    // canvas or the template breaks that path.
    EXPECT_EQ(canvas->name(), "MenuCanvas(Clone)");
    ASSERT_EQ(module->PageLayerRoots().size(), module->UIConfig()->LayerDef().size());
    EXPECT_NE(GameObject::Find("MenuCanvas(Clone)/Content/BaseLayer"), nullptr);
    EXPECT_NE(module->UICanvas(), nullptr);
    EXPECT_EQ(module->UICanvas()->gameObject(), canvas);
    EXPECT_NE(engine::EventSystem::current(), nullptr);
    ASSERT_NE(UITipsModule::Instance(), nullptr);
    EXPECT_EQ(UITipsModule::Instance()->parent->gameObject(),
              canvas->transform()->Find("Tips")->gameObject());
    EXPECT_NE(UITipsModule::Instance()->prefab.Get(), nullptr);
    EXPECT_FALSE(KorvoContent::AttachMenuCanvas(GameObject::Create("NotACanvas")));
}

TEST_F(UIContentTest, TheConfirmDialogWithOnlyConfirmShowsOneButtonAndAPressClosesThenCallsOnce) {
    StartUI();
    int confirmed = 0;
    // Starts as true so that the later check also fails if the callback never ran.
    bool openWhenCalled = true;
    UICommonConfirmPage::InitParam param;
    param.title = "提示";
    param.text = "确定要退出吗？";
    param.textConfirm = "确定";
    // onCancel is left unset, and the page is expected to hide its cancel button for that reason.
    param.onConfirm = lang::Action<>::Lambda([&] {
        ++confirmed;
        openWhenCalled = module->GetPage<UICommonConfirmPage>() != nullptr;
    });
    // The task is kept because loading spans frames: it must have finished without an error by the
    // end of the steps below.
    engine::Task<void> open = module->OpenPage(E_UIPageType::UI_CommonConfirmPage, param);
    Step(20);  // loaded, then the show clip
    ASSERT_TRUE(open.IsCompletedSuccessfully());
    auto* page = module->GetPage<UICommonConfirmPage>();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->gameObject()->name(), "UI_CommonConfirmPage(Clone)");
    EXPECT_EQ(page->titleTxt->text(), "提示");
    EXPECT_EQ(page->confirmText->text(), "确定");
    EXPECT_TRUE(page->btnConfirm->gameObject()->activeSelf());
    EXPECT_FALSE(page->btnCancel->gameObject()->activeSelf());
    EXPECT_EQ(module->CurUIPageType(), E_UIPageType::UI_CommonConfirmPage);

    Tap(CentreOf(page->btnCancel.Get()));  // hidden: the dimmed background swallows it
    Tap({10, 10});                         // the background: nothing
    EXPECT_EQ(confirmed, 0);
    Tap(CentreOf(page->btnConfirm.Get()));
    EXPECT_EQ(confirmed, 1);
    EXPECT_FALSE(openWhenCalled);  // closed before the callback
    EXPECT_TRUE(module->PagesOpened().empty());
    Step(20);  // the hide clip, then kept for reuse
    EXPECT_EQ(module->PagePool().size(), 1u);
    // The pooled page still exists, so its button can still be located, but a tap there must not
    // confirm a second time.
    Tap(CentreOf(page->btnConfirm.Get()));
    EXPECT_EQ(confirmed, 1);
}

TEST_F(UIContentTest, ADialogWithBothButtonsCancelsOnceAndForgetsTheConfirm) {
    StartUI();
    int confirmed = 0;
    int cancelled = 0;
    UICommonConfirmPage::InitParam param;
    param.onConfirm = lang::Action<>::Lambda([&] { ++confirmed; });
    param.onCancel = lang::Action<>::Lambda([&] { ++cancelled; });
    module->OpenPage(E_UIPageType::UI_CommonConfirmPage, param);
    Step(20);
    auto* page = module->GetPage<UICommonConfirmPage>();
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(page->btnCancel->gameObject()->activeSelf());
    // The two buttons sit side by side, centred in their row.
    EXPECT_LT(CentreOf(page->btnConfirm.Get()).x, 540.f);
    // Confirm has to be left of x 540 and cancel right of it, so swapped buttons fail.
    EXPECT_GT(CentreOf(page->btnCancel.Get()).x, 540.f);
    Tap(CentreOf(page->btnCancel.Get()));
    EXPECT_EQ(cancelled, 1);
    // Called directly, since a tap on a closing page might never reach the button; this shows that
    // the callback itself is gone.
    page->OnClickConfirm();  // the confirm callback went with the cancel
    EXPECT_EQ(confirmed, 0);
}

TEST_F(UIContentTest, TheShippedTipShowsATextAndFadesOut) {
    StartUI();
    UITipsModule* tips = UITipsModule::Instance();
    tips->InitGameModule();  // as the running game instance does for it
    UITipsModule::ShowTips("hello", 0.5f);
    ASSERT_EQ(tips->parent->childCount(), 1);
    auto* tip = tips->parent->GetChild(0)->GetComponent<UITips>();
    EXPECT_EQ(tip->content->text(), "hello");
    // 0.1 s in, out of the 0.5 given to ShowTips, the tip must still be visible.
    Step(5, 0.02f);
    EXPECT_GT(tip->canvasGroup->alpha(), 0.f);
    // 60 more frames bring the total to 1.3 s, well past 0.5, so the tip has left the parent and
    // waits among the idle ones for reuse.
    Step(60, 0.02f);
    EXPECT_EQ(tips->parent->childCount(), 0);
    EXPECT_EQ(tips->IdleCount(), 1);
}
