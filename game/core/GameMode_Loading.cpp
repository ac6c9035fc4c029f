/*
 * Loads what the game needs before its first real mode, as a tree of steps. LateInit builds and
 * starts the tree, the nodes come back through RunStep, and a step advances its node either at
 * once or later from a load callback. Those callbacks do their work through Attempt, which drops
 * it once the mode is gone, released or failed and turns an exception into Fail.
 * OnLoadingLineComplete counts the finished lines down and picks the next mode at the last one.
 * The flags and the save batch record what LateInit opened, so that failure, release and
 * destruction can close it without doing so twice.
 */
#include "game/core/GameMode_Loading.h"

#include <exception>
#include <functional>
#include <utility>

#include "channel/ChannelConfig.h"
#include "config/gen/Tables.h"
#include "engine/LogConsole.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/assets/AssetList.h"
#include "engine/assets/TextAsset.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "framework/foundation/KorvoEventSystem.h"
#include "framework/runtime/TopBlock.h"
#include "framework/runtime/World.h"
#include "framework/runtime/language/LanguageUtil.h"
#include "framework/runtime/ui/UIModule.h"
#include "game/core/D_ConfigPath.h"
#include "game/core/E_CustomEvent.h"
#include "game/core/GameSystem_RedPoint.h"
#include "game/core/PendingModuleHooks.h"
#include "game/core/SaveDataModule.h"
#include "game/script/TriggerScriptEngine.h"
#include "lang/EnumNames.h"
#include "lang/Exceptions.h"
#include "lang/Format.h"
#include "library/RandomSource.h"
#include "script/ScriptUtil.h"

namespace {

// The channel whose players all get user group 0.
constexpr const char* kGroupZeroChannel = "tessaly";
// The tutorial whose state decides the first mode.
constexpr int32_t kFirstTeachId = 1;

// Loads an asset of kind T and calls `onLoaded` with it, or `onFailed` with the reason.
template <class T>
void Load(const std::string& address, std::function<void(T*)> onLoaded,
          std::function<void(const std::string&)> onFailed) {
    engine::AssetHandle<T> handle;
    // A request that throws at once ends in onFailed like a load that fails later, so callers have
    // a single failure path.
    try {
        handle = engine::AssetDatabase::LoadAssetAsync<T>(address);
    } catch (const std::exception& e) {
        onFailed(e.what());
        return;
    }
    handle.Completed(lang::Action<engine::AssetHandle<T>>::Lambda(
        [onLoaded = std::move(onLoaded), onFailed = std::move(onFailed)](const engine::AssetHandle<T>& done) {
            if (T* asset = done.Result()) {
                onLoaded(asset);
            } else {
                // A load can end without an asset and without a reason; the stand-by sentence
                // keeps the failure text from ending in nothing.
                const std::string reason = done.OperationException();
                onFailed(reason.empty() ? std::string("the load ended without the asset") : reason);
            }
        }));
}

SaveDataModule& Saves() {
    SaveDataModule* module = SaveDataModule::Instance();
    // Throwing instead of returning null lets RunStep or Attempt turn a missing module into an
    // ordinary step failure.
    if (!module) throw lang::InvalidOperationException("the save-data module is missing");
    return *module;
}

}  // namespace

void GameMode_Loading::Attempt(const engine::Ref<GameMode_Loading>& self, LoadNode& node,
                               const std::string& asset, const std::function<void()>& work) {
    // The node belongs to the tree that self owns, so callbacks holding it by reference may touch
    // it only after this test. The test also stops steps still under way once another step has
    // failed.
    if (!self || !self->Live()) return;
    try {
        work();
    } catch (const std::exception& e) {
        self->Fail(node, asset, e.what());
    }
}

GameMode_Loading::GameMode_Loading() : _startStep(std::make_unique<LoadNode>(LoadStep::Start, this)) {}

// The new tree is given this object, not the copied one, so its steps report to the copy.
// Progress, failure and the open-resource flags keep their defaults, so destroying a copy that
// never started ends no read-ahead and removes no listener of the original.
GameMode_Loading::GameMode_Loading(const GameMode_Loading& other)
    : GameModeBase<GameMode_Loading>(other),
      loadingProgress(other.loadingProgress),
      loadingProgressText(other.loadingProgressText),
      progressSpeed(other.progressSpeed),
      _startStep(std::make_unique<LoadNode>(LoadStep::Start, this)) {}

// Covers a mode destroyed without OnPreRelease; after a release the flags are already false and
// the batch is empty, so nothing is closed a second time.
GameMode_Loading::~GameMode_Loading() {
    if (readingAhead_) engine::AssetDatabase::EndReadAhead();
    saveBatch_.reset();
    if (listening_)
        KorvoEventSystem::Off(E_CustomEvent::LoadingLineComplete,
                              lang::Action<>(this, &GameMode_Loading::OnLoadingLineComplete));
}

// The text lives in a function-local static rather than in the mode, so it can still be read after
// the mode has been destroyed.
std::optional<std::string>& GameMode_Loading::LastFailureSlot() {
    static std::optional<std::string> failure;
    return failure;
}

// ---- the tree ----

void GameMode_Loading::LateInit() {
    // Opened before any step runs, because a step may save a record as soon as the tree starts.
    saveBatch_.emplace();
    // The files of the table set and the scripts are read on a worker from the moment the
    // set's address is known (LoadTables) while the other steps run.
    readingAhead_ = true;
    LoadNode* root = _startStep.get();
    root->Add(LoadStep::LoadUI);
    root->Add(LoadStep::LoadChannelData)
        ->Add(LoadStep::LoadTables)
        ->Add(LoadStep::LoadGameData)
        ->Add(LoadStep::InitRedPointModule);
    // Add hands back the new child, so each chain goes one level deeper; Find returns to
    // LoadTables to hang a second and a third branch beside LoadGameData.
    root->Find(LoadStep::LoadTables)
        ->Add(LoadStep::LoadSettingData)
        ->Add(LoadStep::InitLang)
        ->Add(LoadStep::CardData);
    root->Find(LoadStep::LoadTables)
        ->Add(LoadStep::PrewarmScripts)
        ->Add(LoadStep::LoadTeachData)
        ->Add(LoadStep::InitTeachModule);
    root->Add(LoadStep::PrewarmSoCfg);

    // Listening, counting and clearing the old failure all come before StartStep. A step whose
    // record is already loaded advances inside that call, and a completion or failure raised there
    // would otherwise be missed or wiped.
    KorvoEventSystem::On(E_CustomEvent::LoadingLineComplete,
                         lang::Action<>(this, &GameMode_Loading::OnLoadingLineComplete));
    listening_ = true;
    _loadingLineCount = root->LineCount();
    LastFailureSlot().reset();
    root->StartStep();
}

void GameMode_Loading::OnPreRelease() {
    // Set first, so that a load callback arriving during or after the clean-up finds Live() false
    // and does no work.
    released_ = true;
    EndReadAhead();
    saveBatch_.reset();
    if (listening_) {
        KorvoEventSystem::Off(E_CustomEvent::LoadingLineComplete,
                              lang::Action<>(this, &GameMode_Loading::OnLoadingLineComplete));
        listening_ = false;
    }
}

void GameMode_Loading::EndReadAhead() {
    // Reading ahead is ended by the last line, a failure, a release or the destructor; the flag
    // lets only the first of them through.
    if (!readingAhead_) return;
    readingAhead_ = false;
    engine::AssetDatabase::EndReadAhead();
}

void GameMode_Loading::OnLoadingLineComplete() {
    // The old value is compared and then lowered. With five lines the first four calls see 5, 4, 3
    // and 2 and return, the fifth sees 1 and goes on, and a further call would see 0 and return.
    if (released_ || _loadingLineCount-- != 1) return;
    EndReadAhead();  // every list is loaded
    // What one line's data names in another's (a table row naming an emitter file) is
    // checked once both are there.
    if (const auto& check = PendingModuleHooks::Current().checkContent) {
        try {
            check();
        } catch (const std::exception& e) {
            // No single step is to blame for a mismatch between lines, so the failure is put on
            // the root step, and returning here keeps the loading page open.
            Fail(*_startStep, {}, e.what());
            return;
        }
    }
    // The main menu is the fallback: an unset hook, a disabled module, a missing tutorial record
    // or a state that has reached CompleteState all leave this value in place.
    EGameModeType target = EGameModeType::MainMenu;
    const auto& teachEnabled = PendingModuleHooks::Current().teachModuleEnabled;
    const TeachSaveData* teach = SaveDataModule::TeachSave();
    if (teachEnabled && teachEnabled() && teach &&
        teach->GetState(kFirstTeachId) < TeachSaveData::CompleteState)
        target = EGameModeType::GamePlay;
    if (World* world = World::Current()) world->ChangeGameMode(target, false);
}

void GameMode_Loading::OnUpdate(float delta) {
    // Stopping here keeps the failure text on the label, which the percentage would otherwise
    // overwrite on the next frame.
    if (failure_) return;
    progress_ += delta * progressSpeed;
    const LoadNode& root = *_startStep;
    const float total = root.TotalProgressMax();
    const float lower = root.TotalProgress() / total;
    const float upper = root.StartProgressMax() / total;
    // Say 3 of 10 units are complete and 5 started, so the limits are 0.3 and 0.5. At speed 0.2 a
    // frame of 0.5 s adds 0.1: 0.1 becomes 0.2 and is lifted to 0.3, 0.35 becomes 0.45 and stays,
    // 0.45 becomes 0.55 and is cut to 0.5.
    if (progress_ < lower)
        progress_ = lower;
    else if (progress_ > upper)
        progress_ = upper;
    if (engine::Image* bar = loadingProgress.Get()) bar->SetFillAmount(progress_);
    if (engine::Text* text = loadingProgressText.Get()) text->SetText(lang::ToText(progress_, "P0"));
}

void GameMode_Loading::Fail(LoadNode& node, const std::string& asset, const std::string& reason) {
    // Only the first failure is kept, as later ones are often its consequences. Setting failure_
    // below also makes Live() false, which halts the remaining steps.
    if (failure_) return;
    std::string text = "Loading failed at step " + std::string(lang::EnumText(node.step())) + ": ";
    // With asset "TeachData" and reason "bad" the text ends in "TeachData": bad; without an asset
    // the reason follows the step name directly.
    if (!asset.empty()) text += "\"" + asset + "\": ";
    text += reason;
    failure_ = text;
    LastFailureSlot() = text;
    EndReadAhead();
    saveBatch_.reset();
    engine::Debug::LogError(text);
    if (engine::Text* label = loadingProgressText.Get()) label->SetText(text);
}

// ---- the steps ----

void GameMode_Loading::RunStep(LoadNode& node) {
    if (!Live()) return;
    // This catches only what a step throws before returning. Work that continues in a load
    // callback runs outside this block and needs Attempt for the same effect.
    try {
        switch (node.step()) {
            case LoadStep::Start:
            case LoadStep::InitRedPointModule:
                node.NextStep();
                break;
            case LoadStep::LoadUI:
                LoadUI(node);
                break;
            case LoadStep::LoadChannelData:
                LoadChannelData(node);
                break;
            case LoadStep::LoadTables:
                LoadTables(node);
                break;
            case LoadStep::LoadGameData:
                LoadGameData(node);
                break;
            case LoadStep::LoadSettingData:
                CompleteWhenLoaded(node, Saves().settingStrategy, "SettingData");
                break;
            case LoadStep::InitLang:
                // Data() can be read here because the parent step, LoadSettingData, advances only
                // once the setting record has loaded.
                LanguageUtil::SetCurLanguage(
                    static_cast<engine::SystemLanguage>(Saves().settingStrategy.Data()->selectedLanguage));
                node.NextStep();
                break;
            case LoadStep::CardData:
                // All the records, and the bag badges; this line announces no completion.
                Saves().LoadAllData();
                if (GameSystem_RedPoint* redPoints = GameSystem_RedPoint::Instance())
                    redPoints->InitCardRedPoint();
                break;
            case LoadStep::PrewarmScripts:
                PrewarmScripts(node);
                break;
            case LoadStep::LoadTeachData:
                CompleteWhenLoaded(node, Saves().teachStrategy, "TeachData");
                break;
            case LoadStep::InitTeachModule:
                // An unset hook skips the work but still advances the node, so the line can finish
                // without a tutorial module.
                if (const auto& init = PendingModuleHooks::Current().initTeachModule) init();
                node.NextStep();
                break;
            case LoadStep::PrewarmSoCfg:
                PrewarmSoCfg(node);
                break;
            case LoadStep::InitRedPoint:
                break;
        }
    } catch (const std::exception& e) {
        Fail(node, {}, e.what());
    }
}

template <class Strategy>
void GameMode_Loading::CompleteWhenLoaded(LoadNode& node, Strategy& strategy, const char* record) {
    if (strategy.Loaded()) {
        node.NextStep();
        return;
    }
    const engine::Ref<GameMode_Loading> self(this);
    // The callback is registered before LoadData is called, so a load that finishes inside that
    // call is still noticed. The record name serves only the failure text.
    strategy.OnLoad(lang::Action<>::Lambda(
        [self, &node, record] { Attempt(self, node, record, [&node] { node.NextStep(); }); }));
    strategy.LoadData();
}

void GameMode_Loading::LoadUI(LoadNode& node) {
    const std::string reason = D_BlockReason::GetLoadReason(kMenuCanvasAddress);
    // The reason is copied into both callbacks, and RemoveBlock stands outside Attempt, which may
    // skip the work or absorb its exception. Moving it inside would leave clicks blocked after
    // such a load.
    TopBlock::AddBlock(reason);
    const engine::Ref<GameMode_Loading> self(this);
    // The block goes whatever happens to the load or to this mode.
    Load<engine::GameObject>(
        kMenuCanvasAddress,
        [self, &node, reason](engine::GameObject* canvas) {
            Attempt(self, node, kMenuCanvasAddress, [&node, canvas] {
                engine::GameObject* instance = engine::Object::Instantiate(canvas);
                engine::Object::DontDestroyOnLoad(instance);
                // A missing UI module is only a warning; the canvas stays and the step completes.
                if (!UIModule::AttachMenuCanvas(instance))
                    engine::Debug::LogWarning("Loading: the menu canvas has no UI module to serve");
                node.NextStep();
            });
            TopBlock::RemoveBlock(reason);
        },
        [self, &node, reason](const std::string& why) {
            if (self && self->Live()) self->Fail(node, kMenuCanvasAddress, why);
            TopBlock::RemoveBlock(reason);
        });
    engine::Debug::Log("UI Loading");
}

void GameMode_Loading::LoadChannelData(LoadNode& node) {
    auto& strategy = Saves().channelStrategy;
    if (strategy.Loaded()) {
        // ChooseUserGroup advances the node itself, so neither path here calls NextStep.
        ChooseUserGroup(node);
        return;
    }
    const engine::Ref<GameMode_Loading> self(this);
    strategy.OnLoad(lang::Action<>::Lambda(
        [self, &node] { Attempt(self, node, "ChannelData", [&] { self->ChooseUserGroup(node); }); }));
    strategy.LoadData();
}

void GameMode_Loading::ChooseUserGroup(LoadNode& node) {
    ChannelSaveData* channel = SaveDataModule::ChannelSave();
    // -1 marks a record without a group. A draw of 2, for instance, is stored, and the next start
    // finds 2 and skips the draw.
    if (channel->userGroup == -1) {
        const bool groupZero = Korvo::Channel::ChannelConfig::Instance().channel == kGroupZeroChannel;
        channel->userGroup = groupZero ? 0 : Korvo::detail::RandomSource::Range(0, 4);
        // Saved before the tables load, so that every later start reads the same set.
        Saves().channelStrategy.SaveData();
    }
    node.NextStep();
}

void GameMode_Loading::LoadTables(LoadNode& node) {
    const std::string path = D_ConfigPath::GetTablesPath();
    // Once reading ahead has ended, this mode will not end it again, so no new file may be queued
    // then.
    if (readingAhead_) {
        engine::AssetDatabase::ReadAhead(path);
        engine::AssetDatabase::ReadAhead(Korvo::Script::ScriptUtil::ScriptsAddress);
    }
    const engine::Ref<GameMode_Loading> self(this);
    Load<engine::AssetList>(
        path,
        [self, &node, path](engine::AssetList* list) {
            Attempt(self, node, path, [&node, list] {
                // Each text straight from its asset, in the list's order; the first error ends it.
                for (engine::TextAsset* text : list->EntriesOf<engine::TextAsset>())
                    cfg::Tables::Instance().InitTable(text->name(), text->text());
                // A row naming a row of another table that is not there fails here, not in play.
                if (const auto problems = cfg::Tables::Instance().CheckReferences(); !problems.empty()) {
                    for (const std::string& problem : problems)
                        engine::Debug::LogError("Loading: " + problem);
                    // Every problem has been logged by now, but the page gets one line: three
                    // problems give the first followed by "(and 2 more)", a single one stands
                    // alone. Throwing also skips NextStep and the DataTableLoaded event.
                    throw lang::FormatException(problems.front() + (problems.size() > 1
                                                                        ? " (and " + std::to_string(problems.size() - 1) +
                                                                              " more)"
                                                                        : std::string()));
                }
                node.NextStep();
                KorvoEventSystem::Emit(E_CustomEvent::DataTableLoaded);
            });
            // Outside Attempt, so the list is released even when a table is broken or the mode has
            // gone.
            engine::AssetDatabase::Unload(path);
        },
        [self, &node, path](const std::string& why) {
            if (self && self->Live()) self->Fail(node, path, why);
        });
}

void GameMode_Loading::LoadGameData(LoadNode& node) {
    auto& strategy = Saves().gameStrategy;
    // Unlike the other records, this one is asked to load before Loaded() is tested, so a load
    // that finishes inside the call takes the direct path below and only a pending one registers a
    // callback.
    strategy.LoadData();
    auto completed = [&node] {
        node.NextStep();
        KorvoEventSystem::Emit(E_CustomEvent::GameDataLoaded);
    };
    if (strategy.Loaded()) {
        completed();
        return;
    }
    const engine::Ref<GameMode_Loading> self(this);
    strategy.OnLoad(
        lang::Action<>::Lambda([self, &node, completed] { Attempt(self, node, "GameData", completed); }));
}

void GameMode_Loading::PrewarmScripts(LoadNode& node) {
    const std::string path(Korvo::Script::ScriptUtil::ScriptsAddress);
    const engine::Ref<GameMode_Loading> self(this);
    Load<engine::AssetList>(
        path,
        [self, &node, path](engine::AssetList* list) {
            Attempt(self, node, path, [&node, list] {
                // Prewarm comes before Install, so if a script list fails to prewarm, the trigger
                // engine is not installed and the step does not advance.
                Korvo::Script::ScriptUtil::Prewarm(*list);
                // Triggers run their scripts from now on.
                Korvo::Script::TriggerScriptEngine::Install();
                node.NextStep();
            });
            engine::AssetDatabase::Unload(path);
        },
        [self, &node, path](const std::string& why) {
            if (self && self->Live()) self->Fail(node, path, why);
        });
}

void GameMode_Loading::PrewarmSoCfg(LoadNode& node) {
    const engine::Ref<GameMode_Loading> self(this);
    const PendingModuleHooks& hooks = PendingModuleHooks::Current();
    // A prewarm that throws fails the step naming its data.
    auto prewarm = [&](const std::function<void(const lang::Action<>&)>& hook, const std::string& asset) {
        if (!hook) return;
        // The hook may call this after the method has returned, so the asset name is captured by
        // value. Both hooks share one node, and each completion advances it separately.
        const lang::Action<> completed =
            lang::Action<>::Lambda([self, &node, asset] { Attempt(self, node, asset, [&node] { node.NextStep(); }); });
        Attempt(self, node, asset, [&] { hook(completed); });
    };
    prewarm(hooks.prewarmEmitters, kEmittersAddress);
    prewarm(hooks.prewarmFormations, kFormationsAddress);
}
