/*
 * Spawns and destroys units whose table rows name test triggers, and checks which scripts run and
 * in what order. Creating or destroying a unit emits a time point; the unit's triggers for that
 * point are queued and drained before the outer call returns. The battle fixture's scripts object
 * records each run and lets a test add a hook, a condition or a missing script. Those settings
 * must be in place before the spawn, which already runs the creation triggers.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/LogConsole.h"
#include "game/core/triggers/TriggerInfo.h"
#include "game/core/triggers/TriggerSystem.h"
#include "tests/game/battle/BattleTestSupport.h"

namespace {

using cfg::E_TimePoint;

// Units whose rows are test triggers: "U_A" (CreateUnit rows A1, A2, a UnitDeath row
// and a Common row), "U_B" (CreateUnit row B1).
class Triggers : public battletest::BattleTest {
protected:
    void SetUp() override {
        BattleTest::SetUp();
        cfg::Json triggers = cfgtest::ContentRows("tbltrigger");
        // Point 7 is unit creation, 8 unit death and 1 common. All rows share priority 0, so only
        // the order of a unit's list can decide who goes first.
        for (auto [key, point] : {std::pair{"A1", 7}, {"A2", 7}, {"ADeath", 8}, {"ACommon", 1}, {"B1", 7}})
            triggers.push_back({{"key", key},
                                {"timePoint", point},
                                {"priority", 0},
                                {"script", std::string("S_") + key},
                                {"scriptParam", cfg::Json::array()}});
        cfg::Tables::Instance().InitTableJson("tbltrigger", triggers);
        cfg::Json units = cfgtest::ContentRows("tblunit");
        cfg::Json a = units[2];  // a goblin
        a["id"] = 9001;
        a["key"] = "U_A";
        // The two creation triggers are split by one of another point, so a wrong filter or a
        // wrong order would both show.
        a["triggers"] = {"ACommon", "A1", "ADeath", "A2"};
        cfg::Json b = units[2];
        b["id"] = 9002;
        b["key"] = "U_B";
        b["triggers"] = {"B1"};
        units.push_back(a);
        units.push_back(b);
        cfg::Tables::Instance().InitTableJson("tblunit", units);
    }
    std::vector<std::string> Keys() const {
        std::vector<std::string> keys;
        for (const auto& r : scripts.ran)
            keys.push_back(r.trigger);
        return keys;
    }
};

TEST_F(Triggers, RunInListOrderAtTheirTimePointOnly) {
    auto a = Spawn("U_A", Korvo::E_Player::P2);
    ASSERT_TRUE(a.IsValid());
    EXPECT_EQ(Keys(), (std::vector<std::string>{"A1", "A2"}));
    scripts.ran.clear();
    Units()->DestroyUnit(a.Actor());
    EXPECT_EQ(Keys(), (std::vector<std::string>{"ADeath"}));
    // A stale unit queues nothing.
    scripts.ran.clear();
    // Target still hands out the object after the unit is gone, so the emit itself has to turn it
    // down.
    TriggerInfo::EmitBeforeUnitDestroy(a.Target());
    EXPECT_TRUE(scripts.ran.empty());
    EXPECT_EQ(TriggerSystem::Instance().Count(), 0);
}

TEST_F(Triggers, NestedEmitsQueueBehindAndRunInTheSameOuterCall) {
    auto b = Spawn("U_B", Korvo::E_Player::P2);
    scripts.ran.clear();
    scripts.onRun = [&](const TriggerInfo& info) {
        // Runs while the queue is being drained. A2 is already waiting, so B1 lands behind it, yet
        // it still runs before the outer Spawn returns.
        if (info.Trigger()->Key == "A1") TriggerInfo::EmitAfterUnitCreate(b.Actor());
    };
    Spawn("U_A", Korvo::E_Player::P2);
    EXPECT_EQ(Keys(), (std::vector<std::string>{"A1", "A2", "B1"}));
    EXPECT_FALSE(TriggerSystem::Instance().Emiting());
}

TEST_F(Triggers, AThrowingScriptIsLoggedAndTheDrainGoesOn) {
    scripts.onRun = [](const TriggerInfo& info) {
        if (info.Trigger()->Key == "A1") throw std::runtime_error("bad script");
    };
    engine::LogCapture log;
    auto a = Spawn("U_A", Korvo::E_Player::P2);
    EXPECT_EQ(Keys(), (std::vector<std::string>{"A1", "A2"}));
    // Were the flag left set by the exception, later emits could mistake themselves for nested
    // ones.
    EXPECT_FALSE(TriggerSystem::Instance().Emiting());
    EXPECT_TRUE(log.Contains("trigger \"A1\" failed: bad script"));
    // Later emits still drain.
    scripts.ran.clear();
    TriggerInfo::EmitAfterUnitCreate(a.Actor());
    EXPECT_EQ(Keys(), (std::vector<std::string>{"A1", "A2"}));
}

TEST_F(Triggers, ARowWithoutALoadedScriptIsReportedAndSkipped) {
    scripts.missing = {"S_A1"};
    engine::LogCapture log;
    Spawn("U_A", Korvo::E_Player::P2);
    // The missing script costs only its own row; A2 still runs.
    EXPECT_EQ(Keys(), (std::vector<std::string>{"A2"}));
    EXPECT_TRUE(log.Contains("trigger \"A1\" names no loaded script \"S_A1\""));
}

TEST_F(Triggers, AFalseConditionDropsTheRecord) {
    // Refuses A2 alone, so A1 shows that the condition is asked for each trigger.
    scripts.condition = [](const TriggerInfo& info) { return info.Trigger()->Key != "A2"; };
    Spawn("U_A", Korvo::E_Player::P2);
    EXPECT_EQ(Keys(), (std::vector<std::string>{"A1"}));
    ASSERT_EQ(scripts.ran.size(), 1u);
}

}  // namespace
