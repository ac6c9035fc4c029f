// The game's event catalogue: its keys, the keys it shares with other catalogues, and
// their names.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "framework/foundation/KorvoEventSystem.h"
#include "game/core/E_CustomEvent.h"
#include "script/ScriptEvent.h"

namespace {

// Checks that the game's event keys match the ones they share with other catalogues, and that
// events emitted on them reach listeners with their arguments in order. A key is identified by its
// index, which is what lets two names stand for one event and what the name lookup goes by. The
// event system is static, so the fixture clears it before and after each test; otherwise a
// listener holding references to a finished test's locals could still be called.
class CustomEventTest : public ::testing::Test {
protected:
    void SetUp() override { KorvoEventSystem::Clear(); }
    void TearDown() override { KorvoEventSystem::Clear(); }
};

TEST_F(CustomEventTest, SharedKeysAreTheOtherCataloguesKeysAndTheRestAreNew) {
    // Pointers to the common base type let keys with different argument lists sit in one table.
    // Comparing indexes is enough, as a shared key is the same event under a second name.
    const std::vector<std::pair<const BaseEvent*, const BaseEvent*>> shared = {
        {&E_CustomEvent::CancelAllTouch, &FrameEvent::CancelAllTouch},
        {&E_CustomEvent::OpenPage, &FrameEvent::OpenPage},
        {&E_CustomEvent::ClosePage, &FrameEvent::ClosePage},
        {&E_CustomEvent::AfterRealClosePage, &FrameEvent::AfterRealClosePage},
        {&E_CustomEvent::ChangeGameMode, &FrameEvent::ChangeGameMode},
        {&E_CustomEvent::ShowTips, &FrameEvent::ShowTips},
        {&E_CustomEvent::DataTableLoaded, &FrameEvent::DataTableLoaded},
        {&E_CustomEvent::GameDataLoaded, &FrameEvent::GameDataLoaded},
        {&E_CustomEvent::LanguageChange, &FrameEvent::LanguageChange},
        {&E_CustomEvent::ShowDebugRewardAdSuccess, &Korvo::Channel::ChannelEvent::ShowDebugRewardAdSuccess},
        {&E_CustomEvent::ShowDebugRewardAdFail, &Korvo::Channel::ChannelEvent::ShowDebugRewardAdFail},
        {&E_CustomEvent::DebugShareSuccess, &Korvo::Channel::ChannelEvent::DebugShareSuccess},
        {&E_CustomEvent::DebugShareFail, &Korvo::Channel::ChannelEvent::DebugShareFail},
        {&E_CustomEvent::ScriptEndSuspend, &Korvo::Script::ScriptEvent::ScriptEndSuspend},
    };
    std::set<int32_t> foreign;
    for (const auto& [mine, theirs] : shared) {
        EXPECT_EQ(mine->index, theirs->index) << E_CustomEvent::ToString(*mine);
        foreign.insert(theirs->index);
    }
    // FrameEvent::RefreshRed is the framework's and not in the catalogue.
    foreign.insert(FrameEvent::RefreshRed.index);

    // The game's own 77 keys are made one after the other, after the keys of the other
    // catalogues, so they are distinct from all of those.
    std::set<int32_t> own;
    // Walks the whole index range from the first own key to the last, both included. With a first
    // index of n, the last must be n + 76. Adding or removing a key between the two changes the
    // count, and a shared key created among them would turn up in the foreign set below.
    for (int32_t i = E_CustomEvent::OnOpenStartPage.index; i <= E_CustomEvent::EnemyBlockDie.index; ++i)
        own.insert(i);
    EXPECT_EQ(own.size(), 77U);
    for (int32_t index : own)
        EXPECT_EQ(foreign.count(index), 0U);
}

TEST_F(CustomEventTest, AnEmitThroughEitherNameReachesBothListeners) {
    int viaFrame = 0;
    int viaGame = 0;
    KorvoEventSystem::On(FrameEvent::LanguageChange, lang::Action<>::Lambda([&] { ++viaFrame; }));
    KorvoEventSystem::On(E_CustomEvent::LanguageChange, lang::Action<>::Lambda([&] { ++viaGame; }));
    KorvoEventSystem::Emit(E_CustomEvent::LanguageChange);
    KorvoEventSystem::Emit(FrameEvent::LanguageChange);
    // Two emits, one through each name, reach each listener, so both counters end at 2 and not at
    // 1.
    EXPECT_EQ(viaFrame, 2);
    EXPECT_EQ(viaGame, 2);
    // A suspend ended through the game's name reaches a wait on the script engine's key.
    std::vector<std::string> ended;
    KorvoEventSystem::On(Korvo::Script::ScriptEvent::ScriptEndSuspend,
                         lang::Action<std::string>::Lambda([&](std::string tag) { ended.push_back("script " + tag); }));
    KorvoEventSystem::On(E_CustomEvent::ScriptEndSuspend,
                         lang::Action<std::string>::Lambda([&](std::string tag) { ended.push_back("game " + tag); }));
    KorvoEventSystem::Emit(E_CustomEvent::ScriptEndSuspend, std::string("a"));
    KorvoEventSystem::Emit(Korvo::Script::ScriptEvent::ScriptEndSuspend, std::string("b"));
    // For each emit the listeners run in the order they were registered, whichever name was used
    // to emit, so the script listener comes first both times.
    EXPECT_EQ(ended, (std::vector<std::string>{"script a", "game a", "script b", "game b"}));
}

TEST_F(CustomEventTest, PhaseChangeCarriesThePreviousPhaseFirst) {
    std::vector<E_Phase> seen;
    KorvoEventSystem::On(E_CustomEvent::PhaseChange,
                         lang::Action<E_Phase, E_Phase>::Lambda([&](E_Phase a, E_Phase b) {
                             // The phases have the same type, so swapping them would still
                             // compile; only this order check catches it. Assigning instead of
                             // appending keeps just the last event.
                             seen = {a, b};
                         }));
    KorvoEventSystem::Emit(E_CustomEvent::PhaseChange, E_Phase::Battle, E_Phase::TurnEnd);
    EXPECT_EQ(seen, (std::vector<E_Phase>{E_Phase::Battle, E_Phase::TurnEnd}));
}

TEST_F(CustomEventTest, KeysAreNamedAsTheirMembers) {
    EXPECT_EQ(E_CustomEvent::ToString(E_CustomEvent::PlayerLevelUp), "PlayerLevelUp");
    EXPECT_EQ(E_CustomEvent::ToString(E_CustomEvent::hurtEvent), "hurtEvent");
    EXPECT_EQ(E_CustomEvent::ToString(E_CustomEvent::EnemyBlockDie), "EnemyBlockDie");
    // A key from the framework's catalogue gets its name here because it shares its index with a
    // game key.
    EXPECT_EQ(E_CustomEvent::ToString(FrameEvent::ChangeGameMode), "ChangeGameMode");
    // A newly made key has an index of its own that the catalogue does not know. Its name falls
    // back to the index: a key with index 200 would be called "GameEvent#200".
    const GameEvent<int> stranger;
    EXPECT_EQ(E_CustomEvent::ToString(stranger), "GameEvent#" + std::to_string(stranger.index));
}

}  // namespace
