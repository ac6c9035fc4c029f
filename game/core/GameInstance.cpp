#include "game/core/GameInstance.h"

#include "channel/AnalyticsHelper.h"
#include "channel/ChannelConfig.h"
#include "channel/ChannelUtil.h"
#include "engine/LogConsole.h"
#include "engine/core/Object.h"
#include "engine/core/Task.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/input/Input.h"
#include "engine/platform/StoredSettings.h"
#include "framework/runtime/GamePlayModule.h"
#include "framework/runtime/PrefabPoolModule.h"
#include "framework/runtime/SoundModule.h"
#include "framework/runtime/ui/UIModule.h"
#include "game/core/AdsUtils.h"
#include "game/core/D_ConfigPath.h"
#include "game/core/GameMode_Loading.h"
#include "game/core/GameSystemModule.h"
#include "game/core/SaveDataModule.h"
#include "lang/Format.h"
#include "script/ScriptUtil.h"

void GameInstance::LogUnobservedTaskException(const std::exception& exception) {
    engine::Debug::LogError(lang::Format("未捕获异常: {0}", std::string(exception.what())));
}

void GameInstance::Awake() {
    // The records' store is opened first: a first start's file is made on a worker while
    // the instance and the loading go on, and is waited for at the loading's one commit.
    engine::StoredSettings::OpenAhead();
    // The files the loading's lists name are read on a worker too, in the order the loading
    // takes them: the emitters and formations first, then the table set (every set a user
    // group can name, as the group may be drawn only later; sets naming the same files read
    // them once) and the scripts. The loading ends the reading ahead; a text no load took is
    // dropped then.
    engine::AssetDatabase::ReadAhead(GameMode_Loading::kEmittersAddress);
    engine::AssetDatabase::ReadAhead(GameMode_Loading::kFormationsAddress);
    for (const std::string_view tables : {D_ConfigPath::Tables01, D_ConfigPath::Tables02, D_ConfigPath::Tables03})
        engine::AssetDatabase::ReadAhead(tables);
    engine::AssetDatabase::ReadAhead(Korvo::Script::ScriptUtil::ScriptsAddress);
    engine::Tasks::SetUnobservedExceptionHandler(&GameInstance::LogUnobservedTaskException);
    BaseGameInstance::Awake();
    engine::Time::SetVSyncCount(0);
    engine::Time::SetTargetFrameRate(60);
    engine::Input::SetMultiTouchEnabled(false);
    engine::Object::DontDestroyOnLoad(gameObject());
    Korvo::Channel::ChannelUtil::InitPlatform([this] { OnChannelReady(); });
    Korvo::Channel::Analytics::TessalyDataAdapter::Instance().Init();
    AnalyticsHelper::SendLoadingStep(AnalyticsHelper::LoadingStep::loading_page_show);
}

void GameInstance::OnChannelReady() {
    AdsUtils::InitAdsUtil();
    if (!Korvo::Channel::ChannelConfig::Instance().GM) return;
#if KORVO_DEBUG_TOOLS
    if (engine::GameObject* prefab = gmPrefab.Get())
        engine::Object::Instantiate(prefab, transform(), false);
    else
        engine::Debug::LogError("GameInstance: the channel asks for the debug tool, but no template is set");
#else
    engine::Debug::Log("GameInstance: the channel asks for the debug tool, which this build leaves out");
#endif
}

void GameInstance::InitGameModule() {
    InternalAddGameModule<GameSystemModule>();
    InternalAddGameModule<SoundModule>();
    InternalAddGameModule<UIModule>();
    InternalAddGameModule<SaveDataModule>();
    InternalAddGameModule<PrefabPoolModule>();
    GamePlayModule* gamePlay = InternalAddGameModule<GamePlayModule>();
    gamePlay->GameStart();
    AnalyticsHelper::SendLoadingStep(AnalyticsHelper::LoadingStep::see_gamescreen_succ);
}
