/*
 * Puts state held in statics back to its starting values, by calling the owners' static resets and
 * writing two flags directly. Statics outlive the objects of a run, so a second start in the same
 * process would otherwise begin with what the first one left. Nothing here needs a live game
 * object, and the content is not registered again.
 */
#include "content/GameStateReset.h"

#include "channel/AnalyticsHelper.h"
#include "channel/ChannelConfig.h"
#include "channel/ChannelUtil.h"
#include "config/gen/Tables.h"
#include "engine/input/Input.h"
#include "engine/platform/StoredSettings.h"
#include "framework/foundation/KorvoEventSystem.h"
#include "framework/runtime/Actor.h"
#include "framework/runtime/AssetModule.h"
#include "framework/runtime/BaseGameInstance.h"
#include "framework/runtime/GameModeConfig.h"
#include "framework/runtime/LoadingBlock.h"
#include "framework/runtime/TeachBlock.h"
#include "framework/runtime/TopBlock.h"
#include "framework/runtime/World.h"
#include "framework/runtime/language/LanguageUtil.h"
#include "framework/runtime/ui/UIModule.h"
#include "framework/runtime/ui/UITipsModule.h"
#include "game/core/AdsUtils.h"
#include "game/core/GameMode_Loading.h"
#include "game/core/GameSystem_RedPoint.h"
#include "game/core/PendingModuleHooks.h"
#include "game/core/PhaseSystem.h"
#include "game/core/SaveDataModule.h"
#include "game/gears/GameSys_GearMainLoop.h"
#include "game/gears/Gear_Phase.h"
#include "game/modes/IBonusMap.h"
#include "library/StaticSimplePool.h"
#include "script/ScriptUtil.h"

namespace KorvoContent {

// A class that gains static state needs a line here, or a second start sees the first one's
// values.
void ResetGameStateForTests() {
    AssetModule::Reset();
    GameModeConfig::ResetInstance();
    Actor::ClearGuid();
    LoadingBlock::ClearBlockReasons();
    TopBlock::ClearBlockReasons();
    TeachBlock::ClearBlockReasons();
    KorvoEventSystem::Clear();
    Korvo::StaticSimplePool<>::ClearAll();
    World::MotionScheduler().Reset();
    BaseGameInstance::ResetInstance();
    UIModule::ResetInstance();
    UITipsModule::ResetInstance();
    LanguageUtil::ResetForTests();
    Korvo::Channel::ChannelUtil::ResetForTests();
    Korvo::Channel::ChannelConfig::ResetInstance();
    Korvo::Channel::Analytics::TessalyDataAdapter::ResetInstanceForTests();
    AdsUtils::ResetForTests();
    engine::Input::Reset();
    engine::StoredSettings::ResetForTests();
    // Clears the mark alone and writes no records; left true, it would carry over into the next
    // run.
    SaveDataModule::dirty = false;
    Korvo::Script::ScriptUtil::ResetForTests();
    cfg::Tables::Instance().Reset();
    PendingModuleHooks::ResetForTests();
    GameMode_Loading::ResetForTests();
    GameSystem_RedPoint::ResetInstance();
    GameSys_GearMainLoop::ResetInstance();
    PhaseSystem::ResetInstance();
    // A run that ended in the middle of the animation would otherwise hand this flag to the next
    // one.
    Gear_VictoryPhase::PlayingAnim = false;
    IBonusMap::SetCurrent(nullptr);
}

}  // namespace KorvoContent
