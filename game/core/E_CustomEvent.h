#pragma once
// E_CustomEvent: the game's one catalogue of event keys for the event bus
// (KorvoEventSystem). Every system that announces something emits through one of these
// keys and every listener subscribes to the same key, so the catalogue is the contract
// between the battle, the gear game, the side modes, the shop and task systems and the
// interface. A listener takes exactly the key's payload types, in order.
//
// Fourteen keys are the very keys of other catalogues (an emit through either name reaches
// the listeners of both): the framework's CancelAllTouch, OpenPage, ClosePage,
// AfterRealClosePage, ChangeGameMode, ShowTips, DataTableLoaded, GameDataLoaded and
// LanguageChange (FrameEvent), the channel's four debug events (ChannelEvent), and the
// script engine's ScriptEndSuspend (Korvo::Script::ScriptEvent).
//
// Payloads that are records of other areas are declared here and defined by their owners:
// value records travel by value (DamageInfo, CurrentWaveInfo, SettlementInfo, AddCoinInfo,
// CargoData, GearCargoSpawnEvent, GearDragParams, DragBoardEventParam); scene and pooled
// objects as pointers valid during the emit (UnitActor*, HoleBlock*, engine::Object*, the
// ShopItemData* of the bought item); table rows as the tables hand them out.
//
// The keys are made on first use of the header's translation unit, in the order below.

#include <cstdint>
#include <memory>
#include <string>

#include "channel/ChannelEvent.h"
#include "config/ResSave.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector2Int.h"
#include "engine/math/Vector3.h"
#include "framework/runtime/FrameEvent.h"
#include "game/core/E_Phase.h"
#include "library/GameEvent.h"
#include "script/ScriptEvent.h"

namespace cfg {
enum class E_Currency : int32_t;
enum class E_ShopType : int32_t;
class GearConfig;
class GateConfig;
class BonusChooseConfig;
}  // namespace cfg

namespace engine {
class Object;
}

struct DamageInfo;
class UnitActor;
struct CurrentWaveInfo;
struct SettlementInfo;
struct AddCoinInfo;
struct CargoData;
struct GearCargoSpawnEvent;
struct GearDragParams;
struct DragBoardEventParam;
class HoleBlock;
struct ShopItemData;

// Every key: X(name, key it names or nothing, payload types...). One list gives the
// members and their names as text.
#define KORVO_CUSTOM_EVENTS(X)                                                                \
    /* the framework's keys */                                                                \
    X(CancelAllTouch, FrameEvent::CancelAllTouch)                                             \
    X(OpenPage, FrameEvent::OpenPage, E_UIPageType)                                           \
    X(ClosePage, FrameEvent::ClosePage, E_UIPageType)                                         \
    X(AfterRealClosePage, FrameEvent::AfterRealClosePage, E_UIPageType)                       \
    X(ChangeGameMode, FrameEvent::ChangeGameMode, EGameModeType, EGameModeType)               \
    X(ShowTips, FrameEvent::ShowTips, std::string, float)                                     \
    X(DataTableLoaded, FrameEvent::DataTableLoaded)                                           \
    X(GameDataLoaded, FrameEvent::GameDataLoaded)                                             \
    X(LanguageChange, FrameEvent::LanguageChange)                                             \
    /* the script engine's key */                                                             \
    X(ScriptEndSuspend, Korvo::Script::ScriptEvent::ScriptEndSuspend, std::string)            \
    /* the channel's keys */                                                                  \
    X(ShowDebugRewardAdSuccess, Korvo::Channel::ChannelEvent::ShowDebugRewardAdSuccess)       \
    X(ShowDebugRewardAdFail, Korvo::Channel::ChannelEvent::ShowDebugRewardAdFail)             \
    X(DebugShareSuccess, Korvo::Channel::ChannelEvent::DebugShareSuccess)                     \
    X(DebugShareFail, Korvo::Channel::ChannelEvent::DebugShareFail)                           \
    /* no payload */                                                                          \
    X(OnOpenStartPage, )                                                                      \
    X(LoadingLineComplete, )                                                                  \
    X(PlayerLevelUp, )                                                                        \
    X(LevelStart, )                                                                           \
    X(Gear_BattleEnd, )                                                                       \
    X(RefreshGearInfo, )                                                                      \
    X(EndDragTemp, )                                                                          \
    X(NewDayRefresh, )                                                                        \
    X(TaskRefresh, )                                                                          \
    X(UpdateRewardNextTime, )                                                                 \
    X(AdsRequestUpdateNextShopRequest, )                                                      \
    X(PlotStateChange, )                                                                      \
    X(FinishClosePage, )                                                                      \
    X(PlayerInfoUI_Refresh, )                                                                 \
    X(BonusGoldChange, )                                                                      \
    X(BonusRefreshGameShopButton, )                                                           \
    X(BonusAdsGoldCountChange, )                                                              \
    X(BonusChooseRefreshCountChange, )                                                        \
    X(BonusChooseGetAllCountChange, )                                                         \
    X(BonusRefreshBallDPS, )                                                                  \
    X(CloseBuyBallBtn, )                                                                      \
    X(TeachSuccess, )                                                                         \
    X(TeachFail, )                                                                            \
    X(ShopPageGlide, )                                                                        \
    X(HoleHpChange, )                                                                         \
    X(HoleJumpEvent, )                                                                        \
    X(hurtEvent, )                                                                            \
    X(BossComing, )                                                                           \
    /* a flag */                                                                              \
    X(OnAdShowSuccess, , bool)                                                                \
    X(LevelEnd, , bool)                                                                       \
    X(DragForceGate, , bool)                                                                  \
    X(BonusShowSellTips, , bool)                                                              \
    /* numbers: OnLevelStart and OnLevelQuit carry the level, OnWaveSuccess (level, wave), */ \
    /* OnGameRevive (revives left, revives allowed), PlayerWallHpChange (current, maximum) */ \
    X(OnLevelStart, , int32_t)                                                                \
    X(OnLevelQuit, , int32_t)                                                                 \
    X(GotoMainTapPage, , int32_t)                                                             \
    X(TabToggleChanged, , int32_t)                                                            \
    X(ShopBoxLevelUp, , int32_t)                                                              \
    X(RespondCrystalNumberChanged, , int32_t)                                                 \
    X(OnGameRevive, , int32_t, int32_t)                                                       \
    X(OnWaveSuccess, , int32_t, int32_t)                                                      \
    X(ShipWeaponLevelChange, , int32_t, int32_t, int32_t)                                     \
    X(SettleLevle, , bool, int32_t)                                                           \
    X(PlayerWallHpChange, , float, float)                                                     \
    /* texts */                                                                               \
    X(DailyTaskRewarded, , std::string)                                                       \
    X(DailyTaskUpdateProgress, , std::string)                                                 \
    X(DailyActivityTaskReward, , std::string)                                                 \
    X(BonusSetChooseRandom, , std::string)                                                    \
    /* phases: the phase entered; (previous, new) */                                          \
    X(Gear_PhaseStart, , E_Phase)                                                             \
    X(PhaseChange, , E_Phase, E_Phase)                                                        \
    X(HoleDigPhaseChange, , E_Phase, E_Phase)                                                 \
    X(FightDragonPhaseChange, , E_Phase, E_Phase)                                             \
    /* resources and shop */                                                                  \
    X(CardLevelChange, , ResSave)                                                             \
    X(playerGearLevelUpEvent, , ResSave)                                                      \
    X(ItemUpdate, , ResSave)                                                                  \
    X(ReduceCurrency, , ResSave, int32_t)                                                     \
    X(AddCurrency, , ResSave, int32_t)                                                        \
    X(AdsGetResource, , cfg::E_Currency)                                                      \
    X(OpenShopBox, , cfg::E_ShopType, int32_t)                                                \
    X(BuyShopItem, , ShopItemData*)                                                           \
    /* battle */                                                                              \
    X(DamageOrHeal, , DamageInfo)                                                             \
    X(UnitDead, , UnitActor*)                                                                 \
    X(OnGameWaveInfoChange, , CurrentWaveInfo)                                                \
    X(OnLevelSettlement, , SettlementInfo)                                                    \
    X(OnAddCoin, , AddCoinInfo)                                                               \
    /* gears and belts: positions are world points (Vector3) or screen points (Vector2), */   \
    /* cells their grid location */                                                           \
    X(GearSpawnUnit, , engine::Vector3, const CargoData&)                                     \
    X(Gear_AddGearDriven, , E_CustomEvent::GearRow, engine::Vector2Int)                       \
    X(GearSpawnEvent, , GearCargoSpawnEvent)                                                  \
    X(BeginDragGate, , E_CustomEvent::GateRow, engine::Vector2)                               \
    X(BeginDragGear, , E_CustomEvent::GearRow, engine::Vector2)                               \
    X(OnDragTemp, , engine::Vector2)                                                          \
    X(DragShopGear, , engine::Vector2Int)                                                     \
    X(Recycle, , GearDragParams)                                                              \
    /* side modes */                                                                          \
    X(BeginDragBonus, , DragBoardEventParam, engine::Vector2)                                 \
    X(BonusChooseAdd, , E_CustomEvent::BonusChooseRow)                                        \
    X(BonusShowCanUpgradeVfx, , engine::Object*, engine::Vector3)                             \
    X(BonusHideCanUpgradeVfx, , engine::Object*)                                              \
    X(EnemyBlockDie, , HoleBlock*)

class E_CustomEvent {
public:
    E_CustomEvent() = delete;

    using GearRow = std::shared_ptr<const cfg::GearConfig>;
    using GateRow = std::shared_ptr<const cfg::GateConfig>;
    using BonusChooseRow = std::shared_ptr<const cfg::BonusChooseConfig>;

#define KORVO_CUSTOM_EVENT_MEMBER(name, source, ...) static inline const GameEvent<__VA_ARGS__> name{source};
    KORVO_CUSTOM_EVENTS(KORVO_CUSTOM_EVENT_MEMBER)
#undef KORVO_CUSTOM_EVENT_MEMBER

    // The number of keys.
    static constexpr int32_t Count = 91;

    // The member name of a key of the catalogue (an aliased key gives its name here), or
    // "GameEvent#<index>" for any other key.
    static std::string ToString(const BaseEvent& key);
};
