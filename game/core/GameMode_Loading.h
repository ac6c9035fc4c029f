#pragma once
// GameMode_Loading: the first game mode the world enters. It runs the loading sequence, a
// tree of load steps (LoadNode.h), shows its progress, and when every line of the tree has
// finished changes the world to the main menu, or to the gameplay mode while the tutorial
// module is enabled and tutorial 1 is below 100.
//
// The tree, built at the mode's late initialisation (children in order):
//   Start
//     LoadUI                 the canvas "MenuCanvas" behind the click block
//                            "BlockReason_Load_MenuCanvas"; a line of its own
//     LoadChannelData        the channel record, then the user group
//       LoadTables           the table set of the user group (D_ConfigPath::GetTablesPath),
//                            then DataTableLoaded
//         LoadGameData -> InitRedPointModule             the game record, GameDataLoaded
//         LoadSettingData -> InitLang -> CardData       the language; all records and the
//                                                       bag badges (no line completion)
//         PrewarmScripts -> LoadTeachData -> InitTeachModule   "Config/Scripts", the
//                                                       tutorial record and module
//     PrewarmSoCfg           "Config/Emitters" and "Config/Formations": one completion each
// So five line completions (LoadUI, InitRedPointModule, InitTeachModule, PrewarmSoCfg
// twice) end the loading whatever their order. The user group, when the channel record has
// none, is 0 on the channel "tessaly" and otherwise drawn from 0 to 3; it is saved at once,
// before the tables load.
//
// Progress, each frame: the shown fraction grows by progressSpeed per second but never
// falls below the share of completed steps nor rises above the share of started steps; the
// bar shows it and the text shows it as a whole percentage.
//
// Failure: a step whose asset cannot be had (the canvas, the table set, the script list, the
// emitter or formation data), or whose work throws (a broken table names its table, row and
// field; so does a row naming a row of another table, or an emitter, that is not there), or
// a prewarm that throws, fails the loading: the
// error is logged and shown on the loading page, a click block the step took is released,
// and the mode stays. LastFailure() keeps the text for the executable.
//
// The device writes of the records saved during the loading (the user group, the language,
// a first day's reset) are one transaction, written when the loading ends, fails or is left.
//
// The modules other areas own (tutorial, emitter and formation data, cards) are reached
// through PendingModuleHooks.

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/runtime/DataStrategy.h"
#include "framework/runtime/GameModeBase.h"
#include "game/core/LoadNode.h"

class GameMode_Loading : public GameModeBase<GameMode_Loading>, public ILoadStepRunner {
public:
    GameMode_Loading();
    // A copy keeps the page settings; it has a tree of its own, not started.
    GameMode_Loading(const GameMode_Loading& other);
    ~GameMode_Loading() override;

    static constexpr const char* kTemplateAddress = "GameMode_Loading";
    // The address of the interface canvas the first step loads.
    static constexpr const char* kMenuCanvasAddress = "MenuCanvas";
    // The data the last line prewarms.
    static constexpr const char* kEmittersAddress = "Config/Emitters";
    static constexpr const char* kFormationsAddress = "Config/Formations";

    EGameModeType GameModeType() const override { return EGameModeType::Loading; }
    E_UIPageType PageType() const override { return E_UIPageType::UI_GameMode_Loading; }

    // ---- page settings (set on the template) ----
    engine::Ref<engine::Image> loadingProgress;
    engine::Ref<engine::Text> loadingProgressText;
    float progressSpeed = 0.2F;

    // ---- state ----
    LoadNode& StartNode() { return *_startStep; }
    float progress() const { return progress_; }
    int32_t LoadingLineCount() const { return _loadingLineCount; }
    // The failure of this mode's loading, if any.
    const std::optional<std::string>& Failure() const { return failure_; }

    // The failure of the latest loading in this process (the executable's exit status).
    static const std::optional<std::string>& LastFailure() { return LastFailureSlot(); }
    static void ResetForTests() { LastFailureSlot().reset(); }

    void RunStep(LoadNode& node) override;

protected:
    void LateInit() override;
    void OnUpdate(float delta) override;
    void OnPreRelease() override;

private:
    // Runs `work` while `self` is alive and loading; a failure of it fails the step.
    static void Attempt(const engine::Ref<GameMode_Loading>& self, LoadNode& node, const std::string& asset,
                        const std::function<void()>& work);
    void OnLoadingLineComplete();
    void Fail(LoadNode& node, const std::string& asset, const std::string& reason);
    bool Live() const { return !released_ && !failure_; }
    // Stops reading files ahead and drops what no step took.
    void EndReadAhead();

    void LoadUI(LoadNode& node);
    void LoadChannelData(LoadNode& node);
    void ChooseUserGroup(LoadNode& node);
    void LoadTables(LoadNode& node);
    void LoadGameData(LoadNode& node);
    void PrewarmScripts(LoadNode& node);
    void PrewarmSoCfg(LoadNode& node);
    // Completes the node once the record of `strategy` has loaded.
    template <class Strategy>
    void CompleteWhenLoaded(LoadNode& node, Strategy& strategy, const char* record);

    static std::optional<std::string>& LastFailureSlot();

    std::unique_ptr<LoadNode> _startStep;
    int32_t _loadingLineCount = 0;
    float progress_ = 0.0F;
    bool listening_ = false;
    bool released_ = false;
    bool readingAhead_ = false;
    std::optional<std::string> failure_;
    std::optional<DataStrategySaveBatch> saveBatch_;
};
