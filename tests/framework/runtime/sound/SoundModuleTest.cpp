#include "framework/runtime/SoundModule.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/LogConsole.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/core/GameObject.h"
#include "engine/input/ExecuteEvents.h"
#include "engine/platform/Application.h"
#include "engine/platform/StoredSettings.h"
#include "framework/foundation/KorvoEventSystem.h"
#include "framework/runtime/AudioUtil.h"
#include "framework/runtime/FrameEvent.h"
#include "framework/runtime/PrefabPoolModule.h"
#include "framework/runtime/sound/SoundSettings.h"
#include "framework/runtime/sound/UISoundEffect.h"
#include "tests/engine/platform/PlatformTestSupport.h"
#include "tests/framework/runtime/RuntimeTestSupport.h"

using engine::AssetDatabase;
using engine::AudioSource;
using engine::GameObject;

namespace {

class SoundModuleTest : public runtimetest::RuntimeTest {
protected:
    void SetUp() override {
        RuntimeTest::SetUp();
        engine::Application::SetPersistentDataPath(dir.path());
        AudioUtil::Reset();
        for (int i = 0; i < 20; ++i)
            AssetDatabase::AddCatalogEntry(Clip(i), "AudioClip", {{"length", 1.0}});
        MakeModule();
    }
    void TearDown() override {
        RuntimeTest::TearDown();
        AudioUtil::Reset();
        engine::StoredSettings::ResetForTests();
        engine::Application::ResetForTests();
    }

    // The module under a game object with the prefab pool module, initialised.
    void MakeModule() {
        game = GameObject::Create("Game");
        game->transform()->SetPosition({1, 2, 3});
        game->AddComponent<PrefabPoolModule>();
        sound = game->AddComponent<SoundModule>();
        sound->InitGameModule();
    }
    // A restart of the program: everything goes but the stored settings on disk.
    void Restart() {
        engine::Engine::Reset();
        engine::StoredSettings::ResetForTests();
        runtimetest::ResetRuntime();
        KorvoContent::RegisterRuntimeContent();
        MakeModule();
    }

    static std::string Clip(int i) { return "SFX_T" + std::to_string(i); }
    // Plays a clip and lets it arrive.
    void PlayLoaded(const std::string& clip) {
        sound->PlayOneShot(clip);
        if (!sound->GetClip(clip)) Step();
    }
    std::vector<std::string> Playing() const {
        std::vector<std::string> clips;
        for (const auto& used : sound->usedAudios())
            clips.push_back(used.ResPath);
        return clips;
    }
    AudioSource* Bgm() const { return sound->m_bgmSource.Get(); }

    platformtest::ScratchDir dir;
    GameObject* game = nullptr;
    SoundModule* sound = nullptr;
};

TEST_F(SoundModuleTest, FirstPlayLoadsAndPlaysOnceWhenTheClipArrives) {
    EXPECT_TRUE(sound->EnableSound);  // the stored switch, on when never stored
    sound->PlayOneShot("SFX_Btn");
    sound->PlayOneShot("SFX_Btn");  // still loading: nothing more
    EXPECT_TRUE(sound->HasClipEntry("SFX_Btn"));
    EXPECT_TRUE(Playing().empty());
    Step(1, 0.1F);
    ASSERT_EQ(Playing(), std::vector<std::string>{"SFX_Btn"});
    AudioSource* emitter = sound->usedAudios()[0].AudioSource.Get();
    ASSERT_EQ(emitter->oneShots().size(), 1U);
    EXPECT_EQ(emitter->oneShots()[0].clip.Get(), sound->GetClip("SFX_Btn"));
    EXPECT_EQ(emitter->transform()->parent(), nullptr);  // at the scene root, where the module is
    EXPECT_TRUE(emitter->transform()->position().Equals({1, 2, 3}));
    EXPECT_TRUE(emitter->gameObject()->activeSelf());
    EXPECT_EQ(AssetDatabase::RequestCount("SFX_Btn"), 1);

    Step(1, 0.1F);  // the clip lasts 0.2 s
    EXPECT_TRUE(Playing().empty());
    EXPECT_FALSE(emitter->gameObject()->activeSelf());  // back in the pool
    sound->PlayOneShot("SFX_Btn");                      // loaded: at once, on the pooled emitter
    EXPECT_EQ(sound->usedAudios()[0].AudioSource.Get(), emitter);
    EXPECT_EQ(AssetDatabase::RequestCount("SFX_Btn"), 1);
}

// A play's volume scale reaches its emitter, also for the play on the clip's arrival.
TEST_F(SoundModuleTest, AOneShotPlaysAtItsVolumeScale) {
    AudioUtil::PlayOneShotAtVolume(Clip(1), 0.0F, 0.15F);
    Step(1, 0.1F);
    ASSERT_EQ(Playing(), std::vector<std::string>{Clip(1)});
    ASSERT_EQ(sound->usedAudios()[0].AudioSource->oneShots().size(), 1U);
    EXPECT_FLOAT_EQ(sound->usedAudios()[0].AudioSource->oneShots()[0].volumeScale, 0.15F);
    AudioUtil::PlayOneShotAtVolume(Clip(1), 0.0F, 0.5F);  // loaded: at once
    ASSERT_EQ(Playing().size(), 2U);
    EXPECT_FLOAT_EQ(sound->usedAudios()[1].AudioSource->oneShots()[0].volumeScale, 0.5F);
    AudioUtil::PlayOneShot(Clip(1), 0.0F);
    EXPECT_FLOAT_EQ(sound->usedAudios()[2].AudioSource->oneShots()[0].volumeScale, 1.0F);
}

TEST_F(SoundModuleTest, TheSixteenthEffectEvictsTheFrontEntry) {
    for (int i = 0; i < 15; ++i)
        PlayLoaded(Clip(i));
    ASSERT_EQ(Playing().size(), 15U);
    AudioSource* front = sound->usedAudios()[0].AudioSource.Get();
    PlayLoaded(Clip(15));
    const std::vector<std::string> playing = Playing();
    ASSERT_EQ(playing.size(), 15U);
    EXPECT_EQ(playing.front(), Clip(14));  // the last entry moved into the front's place
    EXPECT_EQ(playing.back(), Clip(15));
    // The evicted emitter was stopped and given back, and the pool handed it
    // out again for the new clip.
    EXPECT_EQ(sound->usedAudios().back().AudioSource.Get(), front);
    ASSERT_EQ(front->oneShots().size(), 1U);
    EXPECT_EQ(front->oneShots()[0].clip.Get(), sound->GetClip(Clip(15)));

    sound->StopSound(Clip(3));
    EXPECT_EQ(Playing()[3], Clip(15));
    EXPECT_EQ(Playing().size(), 14U);
}

TEST_F(SoundModuleTest, EffectsOffOrEmptyAddressPlayNothingAndAFailedClipStaysSilent) {
    sound->EnableSound = false;
    sound->PlayOneShot("SFX_Btn");
    sound->EnableSound = true;
    sound->PlayOneShot("");
    EXPECT_FALSE(sound->HasClipEntry("SFX_Btn"));

    AssetDatabase::SetFailure("SFX_Missing");
    engine::LogCapture log;
    sound->PlayOneShot("SFX_Missing");
    Step();
    sound->PlayOneShot("SFX_Missing");
    Step();
    EXPECT_TRUE(sound->HasClipEntry("SFX_Missing"));
    EXPECT_EQ(sound->GetClip("SFX_Missing"), nullptr);
    EXPECT_EQ(AssetDatabase::RequestCount("SFX_Missing"), 1);  // not loaded again
    EXPECT_TRUE(Playing().empty());
}

TEST_F(SoundModuleTest, IntervalGateCountsTheFirstPlayFromTimeZero) {
    std::vector<std::string> played;
    AudioUtil::SetOneShotPlayer(
        lang::Action<const std::string&>::Lambda([&](const std::string& clip) { played.push_back(clip); }));
    Step(1, 0.1F);
    AudioUtil::PlayOneShot("SFX_Hit", 0.15F);  // 0.1 s after start-up: dropped
    Step(1, 0.1F);
    AudioUtil::PlayOneShot("SFX_Hit", 0.15F);
    AudioUtil::PlayOneShot("SFX_Hit", 0.15F);  // at once again: dropped
    AudioUtil::PlayOneShot("SFX_Arrow", 0.02F);
    EXPECT_EQ(played, (std::vector<std::string>{"SFX_Hit", "SFX_Arrow"}));

    // Through the module; the time is recorded even when effects are off.
    AudioUtil::SetOneShotPlayer({});
    sound->EnableSound = false;
    Step(1, 0.2F);
    AudioUtil::PlayOneShot("SFX_Hit", 0.15F);
    sound->EnableSound = true;
    Step(1, 0.1F);
    AudioUtil::PlayOneShot("SFX_Hit", 0.15F);  // 0.1 s after the silent one: dropped
    EXPECT_FALSE(sound->HasClipEntry("SFX_Hit"));
    Step(1, 0.1F);
    AudioUtil::PlayOneShot("SFX_Hit", 0.15F);
    EXPECT_TRUE(sound->HasClipEntry("SFX_Hit"));
}

TEST_F(SoundModuleTest, MusicChangesSwitchesAndTheMainMenu) {
    sound->ChangeBGM("BGM_MainMenu", 0.7F);
    EXPECT_EQ(sound->bgmName(), "BGM_MainMenu");
    EXPECT_FALSE(Bgm()->isPlaying());
    Step(1, 0.5F);
    ASSERT_TRUE(Bgm()->isPlaying());
    EXPECT_EQ(Bgm()->clip(), sound->GetClip("BGM_MainMenu"));
    EXPECT_TRUE(Bgm()->loop);
    EXPECT_NEAR(Bgm()->volume(), 0.7F, 1e-6F);  // the stored switch (on) applied at initialisation
    EXPECT_NEAR(Bgm()->time(), 0.5F, 1e-5F);

    sound->SetBGMEnable(false);
    EXPECT_EQ(Bgm()->volume(), 0.F);
    EXPECT_TRUE(Bgm()->isPlaying());  // silent, not stopped
    sound->SetBGMEnable(true);
    EXPECT_NEAR(Bgm()->volume(), 0.7F, 1e-6F);

    // Entering the main menu (twice) does not restart the music it already plays.
    KorvoEventSystem::Emit(FrameEvent::ChangeGameMode, EGameModeType::Loading, EGameModeType::MainMenu);
    KorvoEventSystem::Emit(FrameEvent::ChangeGameMode, EGameModeType::MainMenu, EGameModeType::MainMenu);
    EXPECT_NEAR(Bgm()->time(), 0.5F, 1e-5F);

    sound->ChangeBGM("SFX_T0", 0.7F);  // the previous music clip goes back to the loader
    EXPECT_FALSE(sound->HasClipEntry("BGM_MainMenu"));
    EXPECT_FALSE(AssetDatabase::IsLoaded("BGM_MainMenu"));
    Step();
    EXPECT_EQ(Bgm()->clip(), sound->GetClip("SFX_T0"));
    KorvoEventSystem::Emit(FrameEvent::ChangeGameMode, EGameModeType::Loading, EGameModeType::MainMenu);
    EXPECT_EQ(sound->bgmName(), "BGM_MainMenu");

    sound->ReleaseGameModule();  // no longer listening
    sound->ChangeBGM("SFX_T1", 0.7F);
    KorvoEventSystem::Emit(FrameEvent::ChangeGameMode, EGameModeType::Loading, EGameModeType::MainMenu);
    EXPECT_EQ(sound->bgmName(), "SFX_T1");
}

TEST_F(SoundModuleTest, AMusicClipThatArrivesAfterTheMusicChangedIsHandedBackUnheard) {
    // A to B while A loads: A comes back to the loader on arrival, never played.
    sound->ChangeBGM("SFX_T0", 0.7F);
    sound->ChangeBGM("SFX_T1", 0.7F);
    Step();
    EXPECT_FALSE(AssetDatabase::IsLoaded("SFX_T0"));
    EXPECT_FALSE(sound->HasClipEntry("SFX_T0"));
    EXPECT_EQ(Bgm()->clip(), sound->GetClip("SFX_T1"));
    EXPECT_TRUE(Playing().empty());

    // B to C and back to B while C loads, with B asked for again: the late C is
    // handed back; B starts once, from its second request.
    AssetDatabase::SetLatencyFrames("SFX_T2", 2);
    sound->ChangeBGM("SFX_T2", 0.7F);
    Step();
    sound->ChangeBGM("SFX_T3", 0.7F);
    sound->ChangeBGM("SFX_T2", 0.7F);  // a second request for C, due a frame after the first
    Step();                            // the first C arrives late
    EXPECT_FALSE(Bgm()->isPlaying());
    EXPECT_TRUE(Playing().empty());
    Step();
    EXPECT_TRUE(Bgm()->isPlaying());
    EXPECT_EQ(Bgm()->clip(), sound->GetClip("SFX_T2"));
    EXPECT_NEAR(Bgm()->time(), 0.02F, 1e-5F);  // started by the second arrival only
    EXPECT_EQ(AssetDatabase::RequestCount("SFX_T2"), 2);
    Step();  // T3 arrives after its release: back to the loader
    EXPECT_FALSE(AssetDatabase::IsLoaded("SFX_T3"));

    // A one-shot request of an address whose music request is still out plays the
    // clip once as an effect; the late music request plays nothing.
    AssetDatabase::SetLatencyFrames("SFX_T4", 2);
    sound->ChangeBGM("SFX_T4", 0.7F);
    Step();
    sound->ChangeBGM("SFX_T5", 0.7F);
    sound->PlayOneShot("SFX_T4");
    Step(3);
    EXPECT_EQ(Playing(), std::vector<std::string>{"SFX_T4"});
    EXPECT_EQ(Bgm()->clip(), sound->GetClip("SFX_T5"));
}

TEST_F(SoundModuleTest, SwitchesSurviveARestartThroughTheStoredSettings) {
    SoundSettings::SetMusicEnabled(false);
    SoundSettings::SetSoundEnabled(false);
    EXPECT_FALSE(sound->EnableSound);
    EXPECT_EQ(Bgm()->volume(), 0.F);
    Restart();
    EXPECT_FALSE(sound->EnableSound);
    EXPECT_EQ(Bgm()->volume(), 0.F);
    sound->PlayOneShot("SFX_Btn");
    EXPECT_FALSE(sound->HasClipEntry("SFX_Btn"));

    SoundSettings::SetMusicEnabled(true);
    SoundSettings::SetSoundEnabled(true);
    Restart();
    EXPECT_TRUE(sound->EnableSound);
    EXPECT_NEAR(Bgm()->volume(), 0.7F, 1e-6F);
}

TEST_F(SoundModuleTest, UISoundEffectPlaysOnItsEvent) {
    std::vector<std::string> played;
    AudioUtil::SetOneShotPlayer(
        lang::Action<const std::string&>::Lambda([&](const std::string& clip) { played.push_back(clip); }));
    Step(1, 1.F);
    auto* shown = GameObject::Create("panel");
    shown->SetActive(false);
    auto* onShow = shown->AddComponent<UISoundEffect>();
    onShow->SetId("SFX_Open");
    auto* clicked = GameObject::Create("button")->AddComponent<UISoundEffect>();
    clicked->SetPlayEvent(EUISoundEffectEvent::OnClick);
    clicked->SetId("SFX_Btn");
    EXPECT_TRUE(played.empty());  // the click one did not play on enable

    shown->SetActive(true);
    engine::PointerEventData click(0);
    engine::ExecuteEvents::Execute<engine::IPointerClickHandler>(clicked->gameObject(), click);
    engine::ExecuteEvents::Execute<engine::IPointerClickHandler>(shown, click);  // not its event
    EXPECT_EQ(played, (std::vector<std::string>{"SFX_Open", "SFX_Btn"}));
}

}  // namespace
