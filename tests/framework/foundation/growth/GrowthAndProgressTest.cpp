#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "framework/foundation/growth/CountDown.h"
#include "framework/foundation/growth/GrowthProperty.h"
#include "framework/foundation/growth/progress/Progress.h"
#include "tests/support/EngineTest.h"

using lang::BigInteger;

TEST(GrowthPropertyTest, ValueGrowsLinearlyInFixedPoint) {
    GrowthProperty p;
    EXPECT_EQ(p.Value(), BigInteger(0));
    p.SetBaseValue(1.5f);
    p.SetGrowth(0.5f);
    p.SetLevel(1);
    EXPECT_EQ(p.Value(), BigInteger(15000));
    p.SetLevel(3);
    EXPECT_EQ(p.Value(), BigInteger(25000));
    p.SetLevel(1);
    p.SetPower(1);
    EXPECT_EQ(p.Value(), BigInteger(15000000));
}

TEST(GrowthPropertyTest, ConsumeCostGrowsGeometrically) {
    GrowthProperty p;
    p.SetBaseValue(100);
    p.SetGrowth(1.1f);
    p.SetBaseLevel(1);
    p.SetLevel(3);
    EXPECT_EQ(p.ConsumeCost(), BigInteger(1210000));
    p.SetLevel(1);
    p.SetPower(2);
    EXPECT_EQ(p.ConsumeCost(), BigInteger(1000000) * BigInteger(1000000));  // at the base level
    p.SetLevel(0);
    EXPECT_THROW(p.ConsumeCost(), lang::ArgumentOutOfRangeException);
}

TEST(GrowthPropertyTest, LargeFloatsStayExact) {
    // 214748.3647 is the last value whose fixed-point form fits in 32 bits.
    EXPECT_EQ(GrowthProperty::FloatToBigInt(300000.0f), BigInteger(3000000000LL));
    EXPECT_EQ(GrowthProperty::FloatToBigInt(-1.25f), BigInteger(-12500));
    EXPECT_EQ(GrowthProperty::FloatToBigInt(1e30f).ToString().size(), 35u);
    EXPECT_THROW(GrowthProperty::FloatToBigInt(NAN), lang::OverflowException);
    GrowthProperty p;
    p.SetGrowth(1e6f);
    p.SetLevel(3);
    EXPECT_EQ(p.Value(), BigInteger(20000000000LL));
}

class CountDownTest : public EngineTest {
protected:
    CountDown* Make() { return engine::GameObject::Create("timers")->AddComponent<CountDown>(); }
};

TEST_F(CountDownTest, RepeatingKeepsTheExcessAndOneShotGoes) {
    CountDown* c = Make();
    std::vector<int> repeatFrames, onceFrames;
    int frame = 0;
    c->AddCoundDownAuction("r", lang::Action<>::Lambda([&] { repeatFrames.push_back(frame); }), 1.0f, true);
    c->AddCoundDownAuction("o", lang::Action<>::Lambda([&] { onceFrames.push_back(frame); }), 0.75f, false);
    for (frame = 1; frame <= 7; ++frame)
        c->Advance(0.375f);
    EXPECT_EQ(repeatFrames, (std::vector<int>{3, 6}));  // 1.125 s, then 0.125 + 1.125 = 1.25 s
    EXPECT_EQ(onceFrames, (std::vector<int>{3}));       // 0.75 exactly at frame 2 is not above it
    EXPECT_FALSE(c->Has("o"));
    EXPECT_THROW(c->AddCoundDownAuction("r", lang::Action<>::Lambda([] {}), 1, false),
                 lang::ArgumentException);
    EXPECT_THROW(c->AddCoundDownAuction("x", lang::Action<>(), 1, false), lang::ArgumentNullException);
}

TEST_F(CountDownTest, ActionsMayEditTheirCountdowns) {
    CountDown* c = Make();
    std::vector<std::string> fired;
    c->AddCoundDownAuction("a", lang::Action<>::Lambda([&] {
                               fired.push_back("a");
                               c->DeleteCoundDownAuction("b");  // not fired any more this frame
                               c->AddCoundDownAuction("new",
                                                      lang::Action<>::Lambda([&] { fired.push_back("new"); }),
                                                      0.1f, false);
                           }),
                           0.1f, false);
    c->AddCoundDownAuction("b", lang::Action<>::Lambda([&] { fired.push_back("b"); }), 0.1f, false);
    c->AddCoundDownAuction("self", lang::Action<>::Lambda([&] {
                               fired.push_back("self");
                               c->DeleteCoundDownAuction("self");
                           }),
                           0.1f, true);
    c->Advance(0.5f);
    EXPECT_EQ(fired, (std::vector<std::string>{"a", "self"}));
    c->Advance(0.5f);
    EXPECT_EQ(fired, (std::vector<std::string>{"a", "self", "new"}));
    EXPECT_EQ(c->Count(), 0);
}

TEST_F(CountDownTest, RunsOnTheFrameUpdateAndADeletedOneNeverFires) {
    CountDown* c = Make();
    int fired = 0;
    c->AddCoundDownAuction("k", lang::Action<>::Lambda([&] { ++fired; }), 0.05f, false);
    c->AddCoundDownAuction("gone", lang::Action<>::Lambda([&] { fired += 100; }), 0.05f, false);
    c->DeleteCoundDownAuction("gone");
    Step(2, 0.02f);
    EXPECT_EQ(fired, 0);
    Step(2, 0.02f);
    EXPECT_EQ(fired, 1);
}

namespace {

class NopAction : public Progress::IAction {
public:
    bool Enabled() const override { return true; }
    void OnUpdate(float) override {}
    void Start() override {}
    void End() override {}
    void Update(float) override {}
};

class Trigger : public Progress::ITrigger<int> {
public:
    Progress::E_TriggerTimePoint TimePoint() const override { return Progress::E_TriggerTimePoint{2}; }
    bool CheckCondition() override {
        ++checks;
        return true;
    }
    void DoAction(int info) override { got = info; }
    int checks = 0, got = 0;
};

}  // namespace

TEST(ProgressTest, ManagerPauseCounterAndTriggers) {
    Progress::ProgressManager m;
    auto a = std::make_shared<NopAction>(), b = std::make_shared<NopAction>(),
         c = std::make_shared<NopAction>();
    m.AddUpdater(a);
    m.AddUpdater(b);
    m.AddUpdater(c);
    m.RemoveUpdater(a);
    EXPECT_EQ(m.Updaters(), (std::vector<std::shared_ptr<Progress::IAction>>{c, b}));

    Progress::Progress p;
    EXPECT_TRUE(p.Pause());
    p.SetPause(true);
    EXPECT_TRUE(p.Enabled());
    EXPECT_EQ(p.Version(), 1);
    p.SetPause(true);
    p.SetPause(false);
    EXPECT_EQ(p.Version(), 1);
    p.SetPause(false);
    EXPECT_EQ(p.Version(), 2);

    Trigger t;
    EXPECT_FALSE(t.Emit(Progress::E_TriggerTimePoint{1}, 5));
    EXPECT_EQ(t.checks, 0);
    EXPECT_TRUE(t.Emit(Progress::E_TriggerTimePoint{2}, 5));
    EXPECT_EQ(t.got, 5);
}
