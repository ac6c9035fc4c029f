/*
 * Checks when emitters fire and what each shot carries, first on bare emitters and then on weapons
 * mounted on units. The first half replaces bullet launching with a recorder, advances the emitter
 * by hand and compares shot times and offsets with worked lists. The second half registers emitter
 * configurations by name, builds a group row that refers to one, mounts it on a spawned unit and
 * looks at the bullets that appear in the world. Those tests clear a unit's state machine and free
 * weapon 0 where they count shots, since a stray shot would upset the count.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/LogConsole.h"
#include "game/battle/BulletActor.h"
#include "game/battle/Emitter.h"
#include "game/battle/EmitterGroup.h"
#include "game/battle/UnitCmpt_EmitterGroup.h"
#include "tests/game/battle/BattleTestSupport.h"

namespace {

// Records its shots (emitter time and record) instead of launching bullets.
class RecordingEmitter final : public EmitterBase {
public:
    // The record is a copy taken at launch, so later changes the emitter makes to its running
    // record do not alter shots already noted.
    struct Shot {
        float time;
        EmitterParam param;
    };
    std::vector<Shot> shots;
    // Distance between neighbouring trajectories, read back through TrajectorySpread; a test that
    // depends on it sets it before firing.
    float spread = 0.5F;
    // Takes a bare pointer and no ownership: the caller's shared_ptr has to outlive the firing.
    void Use(const EmitterConfig* c) { config = c; }

protected:
    void LaunchBullet(const EmitterParam& p) override { shots.push_back({totalTime, p}); }
    // Notes the same pair as the other overload and drops the FireParam, so extra properties show
    // up here only through the offsets they cause.
    void LaunchBullet(const EmitterParam& p, const FireParam&) override { shots.push_back({totalTime, p}); }
    void LookAtTarget() override {}
    float TrajectorySpread() const override { return spread; }
};

// One step of a configuration: amount shots, interval seconds apart, each moving the running
// offset by offsetX. The other members keep their defaults.
EmitterParam Shots(int32_t amount, float interval = 0.0F, float offsetX = 0.0F) {
    EmitterParam p;
    p.bulletAmount = amount;
    p.interval = interval;
    p.offset.x = offsetX;
    return p;
}

// Builds a configuration without registering it, so it is reached only through the returned
// pointer. The start record gets nothing but its interval; its offset stays at the default, which
// is why the first shot of a pass is expected at x = 0.
std::shared_ptr<EmitterConfig> Config(float startInterval, std::vector<EmitterParam> steps, int32_t loop = 1,
                                      float loopInterval = 0.0F) {
    auto c = std::make_shared<EmitterConfig>("Test");
    c->startParam.interval = startInterval;
    c->paramList = std::move(steps);
    c->loop = loop;
    c->loopInterval = loopInterval;
    return c;
}

class Emitters : public battletest::BattleTest {
protected:
    // Each call makes a new object with its own emitter, so the cases of one test share neither
    // shots nor clock.
    RecordingEmitter* Emitter(const EmitterConfig* config) {
        auto* e = engine::GameObject::Create("Emitter")->AddComponent<RecordingEmitter>();
        e->Use(config);
        return e;
    }
    static std::vector<float> Times(const RecordingEmitter* e) {
        std::vector<float> t;
        for (const auto& s : e->shots)
            t.push_back(s.time);
        return t;
    }
};

TEST_F(Emitters, TimedFiringFollowsItsSteps) {
    struct Case {
        const char* name;
        std::shared_ptr<EmitterConfig> config;
        std::vector<float> times;  // emitter time of each shot, frames of 1/16 s
    };
    // The first shot falls in the first update, at 0.0625, and the later ones are counted from it:
    // 0.0625 + 0.25 = 0.3125, then 0.5625. A second pass starts loopInterval after the last shot,
    // 0.5625 + 1 = 1.5625. In the last case the second step's first shot shares the frame of the
    // first step's shot, and only its second waits 0.25 s.
    const std::vector<Case> cases = {
        {"0.25 s apart, three shots", Config(0.25F, {Shots(3)}), {0.0625F, 0.3125F, 0.5625F}},
        {"a second pass 1 s after the last shot",
         Config(0.25F, {Shots(3)}, 2, 1.0F),
         {0.0625F, 0.3125F, 0.5625F, 1.5625F, 1.8125F, 2.0625F}},
        {"no steps: never fires", Config(0.25F, {}), {}},
        {"intervals of 0: one frame", Config(0.0F, {Shots(3)}), {0.0625F, 0.0625F, 0.0625F}},
        {"two steps, the second its own interval",
         Config(0.0F, {Shots(1), Shots(2, 0.25F)}),
         {0.0625F, 0.0625F, 0.3125F}},
    };
    for (const Case& c : cases) {
        RecordingEmitter* e = Emitter(c.config.get());
        e->Fire();
        // 60 frames of 1/16 s make 3.75 s, well past the last expected shot at 2.0625, so a
        // surplus shot would be caught too. 1/16 is exact in binary, which keeps rounding out of
        // the summed time.
        for (int i = 0; i < 60; ++i)
            e->OnUpdate(0.0625F);
        const std::vector<float> times = Times(e);
        ASSERT_EQ(times.size(), c.times.size()) << c.name;
        for (std::size_t i = 0; i < times.size(); ++i)
            EXPECT_NEAR(times[i], c.times[i], 1e-4F) << c.name << ", shot " << i;
    }
}

TEST_F(Emitters, EachShotAddsTheStepItBelongsToAndStartCDWaits) {
    // Steps add to a running record instead of replacing it. The first shot uses the bare start
    // record (0), the second adds step 0 (0 + 1 = 1) and the third adds step 1 on top (1 + 10 =
    // 11).
    const auto config = Config(0.0F, {Shots(2, 0.0F, 1.0F), Shots(1, 0.0F, 10.0F)});
    RecordingEmitter* e = Emitter(config.get());
    e->Fire(0.5F);
    // The delay of 0.5 s is still running at 0.45 s and over at 0.55 s; with all intervals 0 the
    // whole volley then leaves in that single update.
    e->OnUpdate(0.45F);
    EXPECT_TRUE(e->shots.empty());
    e->OnUpdate(0.1F);
    ASSERT_EQ(e->shots.size(), 3u);
    EXPECT_EQ(e->shots[0].param.offset.x, 0.0F);   // the start record
    EXPECT_EQ(e->shots[1].param.offset.x, 1.0F);   // + step 0
    EXPECT_EQ(e->shots[2].param.offset.x, 11.0F);  // + step 1
    EXPECT_FALSE(e->Running());
}

TEST_F(Emitters, InstantVolleysStopAtTheFirstTimedShotAndSpreadExtraTrajectories) {
    // Slots are indexed by property type; only Trajectory is set, asking for two trajectories
    // beyond the normal one.
    auto extra = std::make_shared<std::vector<float>>(27, 0.0F);
    (*extra)[static_cast<std::size_t>(cfg::E_PropertyType::Trajectory)] = 2.0F;
    struct Case {
        const char* name;
        std::shared_ptr<EmitterConfig> config;
        float spread;
        bool withExtra;
        std::vector<float> xs;
    };
    // With e extra trajectories and spacing s, one shot becomes e + 1 shots at x = -e·s up to 0 in
    // steps of s: for e = 2 and s = 0.25 that is -0.5, -0.25, 0. A start interval above 0 ends the
    // volley after its first shot, because an instant volley has no clock to wait on. Each pass
    // resets the offset, so two passes give 0, 1, 0, 1 rather than counting on to 3.
    const std::vector<Case> cases = {
        {"e = 2 at 0.25", Config(0.0F, {Shots(1)}), 0.25F, true, {-0.5F, -0.25F, 0.0F}},
        {"e = 2 at 0.5", Config(0.0F, {Shots(1)}), 0.5F, true, {-1.0F, -0.5F, 0.0F}},
        {"a timed start fires once", Config(0.3F, {Shots(3)}), 0.25F, false, {0.0F}},
        {"a repeated pass starts again from the start record",
         Config(0.0F, {Shots(1, 0.0F, 1.0F), Shots(1, 0.0F, 1.0F)}, 2),
         0.25F,
         false,
         {0.0F, 1.0F, 0.0F, 1.0F}},
        {"no pass", Config(0.0F, {Shots(1)}, 0), 0.25F, false, {}},
    };
    for (const Case& c : cases) {
        RecordingEmitter* e = Emitter(c.config.get());
        e->spread = c.spread;
        EmitterBase::FireParam fire;
        if (c.withExtra) fire.exProperties = extra;
        e->FireOneShot(fire);
        ASSERT_EQ(e->shots.size(), c.xs.size()) << c.name;
        for (std::size_t i = 0; i < c.xs.size(); ++i)
            EXPECT_FLOAT_EQ(e->shots[i].param.offset.x, c.xs[i]) << c.name << ", shot " << i;
        EXPECT_FALSE(e->Running()) << c.name;  // timed firing untouched
    }
}

TEST_F(Emitters, ConfigurationsReadByNameAndRefuseUnknownMembers) {
    // Enumerations are accepted by name ("Rect") or by number (2).
    const auto c = EmitterConfig::FromJson(
        "EM_T", R"({"bulletType": "Rect", "targetType": 2, "trackType": "Melee", "loop": 3,
                   "startParam": {"interval": 0.5, "offset": {"x": 1}}, "paramList": [{"bulletAmount": 2}],
                   "scales": [{"from": 1, "to": 2, "duration": 0.5, "ease": "OutQuad"}]})");
    EXPECT_EQ(c->name(), "EM_T");
    EXPECT_EQ(c->bulletType, E_BulletColliderType::Rect);
    EXPECT_EQ(c->targetType, E_BulletTargetType::UnitTarget);
    EXPECT_EQ(c->trackType, E_BulletTrackType::Melee);
    EXPECT_EQ(c->startParam.offset.x, 1.0F);
    EXPECT_EQ(c->laserLength, 10.0F);  // absent members keep their defaults
    EXPECT_EQ(c->scales.at(0).ease, engine::Ease::OutQuad);
    // Returns the message instead of throwing, so a text that is wrongly accepted shows up as "no
    // error" in the comparison. Only FormatException is turned into text; another exception type
    // would fail the test.
    auto error = [](const char* text) {
        try {
            EmitterConfig::FromJson("EM_Bad", text);
        } catch (const lang::FormatException& e) {
            return std::string(e.what());
        }
        return std::string("no error");
    };
    EXPECT_EQ(error(R"({"lop": 2})"), "emitter configuration 'EM_Bad', member 'lop': unknown member");
    EXPECT_EQ(error(R"({"trackType": "Zigzag"})"),
              "emitter configuration 'EM_Bad', member 'trackType': 'Zigzag' is not one of its names");
    EXPECT_EQ(error(R"({"paramList": [{"bulletAmount": 1.5}]})"),
              "emitter configuration 'EM_Bad', member 'paramList[0].bulletAmount': expected an integer");
}

// ---- emitter groups on units ----

class EmitterGroups : public battletest::BattleTest {
protected:
    // Copies the first shipped row so that members not set here stay valid, then replaces what the
    // tests depend on: all target tags, the given search mode and a single emitter in slot 0. The
    // row goes straight to the caller and is not added to the tables.
    static std::shared_ptr<cfg::EmitterGroupConfig> Row(
        const std::string& emitter, cfg::E_SearchTargetMode mode = cfg::E_SearchTargetMode::Nearest) {
        cfg::Json json = cfgtest::ContentRows("tblemittergroup")[0];
        json["key"] = "EG_Test_" + emitter;
        json["AllowTargetTag"] = static_cast<int32_t>(cfg::E_TagType::All);
        json["searchMode"] = static_cast<int32_t>(mode);
        json["emitters"] =
            cfg::Json::array({cfg::Json{{"emitterId", emitter}, {"bullet", "BL_Arrow"}, {"slotIndex", 0}}});
        auto row = std::make_shared<cfg::EmitterGroupConfig>(json);
        return row;
    }
    // Counts bullets alive now, not shots fired. The two agree only while no bullet expires, hence
    // the 10 s life cycle in the tests that count.
    static int32_t Bullets() {
        int32_t n = 0;
        for (Actor* a : World::Current()->AllActors())
            if (dynamic_cast<BulletActor*>(a)) ++n;
        return n;
    }
    static UnitCmpt_EmitterGroup* Weapons(const ActorGuid<UnitActor>& unit) { return unit->emitterCmpt(); }
};

TEST_F(EmitterGroups, TheClockRunsAtAttackSpeedAndStartCDWaitsInItsTime) {
    auto half = std::make_shared<EmitterConfig>("Test_Half");
    half->lifeCycle = 10.0F;
    half->bulletType = E_BulletColliderType::NoCollider;
    half->trackType = E_BulletTrackType::Hold;
    half->startParam.interval = 0.5F;
    half->paramList = {Shots(2)};
    // The group row names its emitter by id, so the configuration has to be registered under that
    // name before the weapon fires.
    EmitterConfig::Register(half);
    auto archer = Spawn("U_Archer", Korvo::E_Player::P1, {0, 2, 0});
    archer->fsmMgr.Clear();
    // A taken weapon id keeps its first group, so the unit's own weapon has to go before the
    // test's row can become weapon 0.
    Weapons(archer)->RemoveEmitterGroup(0);
    Weapons(archer)->AddEmitterGroup(Row("Test_Half"), 0);
    archer->propertyCmpt.ChangeBaseProperty(8, 1.0F, true);  // attack speed 2 / 1
    ASSERT_FLOAT_EQ(archer->Get(cfg::E_PropertyType::ATK_SPE), 2.0F);
    EmitterGroup* group = Weapons(archer)->GetEmitterGroup(0);
    group->StartCD = 1.0F;
    group->Fire(nullptr);
    // At speed 2 each 0.05 s frame moves the group's clock by 0.1. The first shot is due at 1.0 on
    // that clock and the second at 1.5; the checks stand at 0.9, 1.1, 1.4 and 1.6, clear of both
    // moments, so rounding in the summed time cannot decide them.
    Step(9, 0.05F);  // 0.45 s: half of StartCD at speed 2 is still ahead
    EXPECT_EQ(Bullets(), 0);
    Step(2, 0.05F);  // 0.55 s
    EXPECT_EQ(Bullets(), 1);
    Step(3, 0.05F);  // 0.70 s: the next shot is 0.5 / 2 after the first
    EXPECT_EQ(Bullets(), 1);
    Step(2, 0.05F);  // 0.80 s
    EXPECT_EQ(Bullets(), 2);
    Step(2, 0.05F);
    EXPECT_FALSE(group->Firing());  // the volley is over
}

TEST_F(EmitterGroups, AnIdleComponentSleepsAndAGroupStartedAnyWayWakesIt) {
    auto held = std::make_shared<EmitterConfig>("Test_Held");
    held->lifeCycle = 10.0F;
    held->bulletType = E_BulletColliderType::NoCollider;
    held->trackType = E_BulletTrackType::Hold;
    held->startParam.interval = 0.5F;
    held->paramList = {Shots(1)};
    EmitterConfig::Register(held);
    auto archer = Spawn("U_Archer", Korvo::E_Player::P1, {0, 2, 0});
    archer->fsmMgr.Clear();
    Weapons(archer)->RemoveEmitterGroup(0);
    Weapons(archer)->AddEmitterGroup(Row("Test_Held"), 0);
    EmitterGroup* group = Weapons(archer)->GetEmitterGroup(0);
    group->StartCD = 0.0F;
    Step(4, 0.05F);  // nothing fires: the component sleeps
    EXPECT_EQ(Bullets(), 0);
    group->Fire(nullptr);  // on the group itself, past the component
    Step(2, 0.05F);
    EXPECT_EQ(Bullets(), 1);
    Step(4, 0.05F);
    ASSERT_FALSE(group->Firing());  // the volley is over: asleep again
    // The second start goes through the component, the first went to the group directly; both have
    // to bring the sleeping component back. The first bullet is still alive, so the count goes to
    // 2.
    Weapons(archer)->Fire(0, nullptr);
    Step(2, 0.05F);
    EXPECT_EQ(Bullets(), 2);
}

TEST_F(EmitterGroups, WeaponIdsAndRemovalOrder) {
    auto gunner = Spawn("U_Gunner", Korvo::E_Player::P1);
    UnitCmpt_EmitterGroup* weapons = Weapons(gunner);
    ASSERT_EQ(weapons->GroupCount(), 1);  // the row's EG_Cannon as weapon 0
    EmitterGroup* first = weapons->GetEmitterGroup(0);
    weapons->AddEmitterGroup(Row("EM_Single"), 0);  // taken: the first stays
    EXPECT_EQ(weapons->GetEmitterGroup(0), first);
    weapons->AddEmitterGroup(Row("EM_Single"), 3);  // the template has three slots
    EXPECT_EQ(weapons->GroupCount(), 1);
    // Ids now are 0 cannon, 1 lob, 2 melee. Removing 0 moves the melee group into id 0 and leaves
    // the lob at 1, so after a removal an id no longer tells the slot: the moved group still hangs
    // on slot 2.
    weapons->AddEmitterGroup(Row("EM_Lob"), 1);
    weapons->AddEmitterGroup(Row("EM_Melee"), 2);
    EmitterGroup* third = weapons->GetEmitterGroup(2);
    weapons->RemoveEmitterGroup(0);
    EXPECT_EQ(weapons->GetEmitterGroup(0), third);  // the last takes the removed one's place
    EXPECT_EQ(weapons->GroupCount(), 2);
    EXPECT_EQ(third->transform()->parent(), weapons->WeaponSlot(2));
}

TEST_F(EmitterGroups, FiringWithoutATargetSearchesByTheRowsMode) {
    auto archer = Spawn("U_Archer", Korvo::E_Player::P1, {0, 2, 0});
    auto near = Spawn("E_Goblin", Korvo::E_Player::P2, {1, 4, 0});
    auto far = Spawn("E_Orc", Korvo::E_Player::P2, {-2, 6, 0});
    for (auto* u : {archer.Actor(), near.Actor(), far.Actor()})
        u->fsmMgr.Clear();
    // Fixes the distances from the archer at (0, 2): about 2.24 to the goblin and 4.47 to the orc,
    // so Nearest has one clear answer.
    near->transform()->SetPosition({1, 4, 0});
    far->transform()->SetPosition({-2, 6, 0});
    UnitCmpt_EmitterGroup* weapons = Weapons(archer);
    // The attack target died: Nearest picks the nearest enemy within range.
    archer->attackTarget = ActorGuid<UnitActor>();
    weapons->Fire(0, nullptr);
    EmitterGroup* group = weapons->GetEmitterGroup(0);
    EXPECT_EQ(group->TargetUnit(), near.Actor());
    EXPECT_EQ(group->TargetPoint(), engine::Vector2(1, 4));
    // With mode None nothing is found: the previous target and point stay.
    weapons->RemoveEmitterGroup(0);
    weapons->AddEmitterGroup(Row("EM_Single", cfg::E_SearchTargetMode::None), 0);
    group = weapons->GetEmitterGroup(0);
    // Gives the group a target to keep: the next Fire passes null and its search finds nothing.
    group->Fire(far.Actor());
    weapons->Fire(0, nullptr);
    EXPECT_EQ(group->TargetUnit(), far.Actor());
    EXPECT_EQ(group->TargetPoint(), engine::Vector2(-2, 6));
    // A living attack target comes first.
    archer->attackTarget = ActorGuid<UnitActor>(far.Actor());
    // Nearest alone would return the goblin, so getting the orc shows that the living attack
    // target is taken before the mode is applied.
    EXPECT_EQ(EmitterGroup::FindBulletTarget(archer.Actor(), far.Actor(), EmitterConfig::Get("EM_Single"),
                                             *Row("EM_Single"), cfg::E_SearchTargetMode::Nearest),
              far.Actor());
}

TEST_F(EmitterGroups, OwnSideSearchesNeverPickTheShooter) {
    auto self = std::make_shared<EmitterConfig>("Test_Self");
    self->campType = cfg::E_CampType::SelfCamp;
    EmitterConfig::Register(self);
    // Far from the wall's centre unit, which is of the same side.
    auto archer = Spawn("U_Archer", Korvo::E_Player::P1, {0, 12, 0});
    const auto row = Row("Test_Self");
    // The shooter is the only unit of its side in reach. If it counted as a candidate, even Random
    // could return nothing else, so a null result does not depend on luck.
    for (auto mode : {cfg::E_SearchTargetMode::Nearest, cfg::E_SearchTargetMode::Random})
        EXPECT_EQ(EmitterGroup::FindBulletTarget(archer.Actor(), nullptr, self.get(), *row, mode), nullptr);
    auto friendUnit = Spawn("U_Gunner", Korvo::E_Player::P1, {1, 12, 0});
    EXPECT_EQ(EmitterGroup::FindBulletTarget(archer.Actor(), nullptr, self.get(), *row,
                                             cfg::E_SearchTargetMode::Nearest),
              friendUnit.Actor());
    // The search reads the configuration through the same pointer, so this change applies at once.
    // With Both it returns nothing, although the gunner found a moment ago still stands there.
    self->campType = cfg::E_CampType::Both;
    EXPECT_EQ(EmitterGroup::FindBulletTarget(archer.Actor(), nullptr, self.get(), *row,
                                             cfg::E_SearchTargetMode::Nearest),
              nullptr);
}

TEST_F(EmitterGroups, AnInstantVolleysExtrasMultiplyAttackAndAddTheRest) {
    auto archer = Spawn("U_Archer", Korvo::E_Player::P1, {0, 2, 0});
    auto goblin = Spawn("E_Goblin", Korvo::E_Player::P2, {0, 5, 0});
    archer->fsmMgr.Clear();
    // Attack is a factor on top of 1, so 0.5 gives 1.5 times the archer's attack; CRIT is added as
    // it is, so 0.1 raises it by 0.1.
    auto extra = std::make_shared<std::vector<float>>(27, 0.0F);
    (*extra)[static_cast<std::size_t>(cfg::E_PropertyType::Attack)] = 0.5F;
    (*extra)[static_cast<std::size_t>(cfg::E_PropertyType::CRIT)] = 0.1F;
    auto buffs = std::make_shared<const std::vector<int32_t>>(std::vector<int32_t>{1});
    BulletActor* launched = nullptr;
    Weapons(archer)->FireOneShot(0, goblin.Actor(), EmitterBase::FireParam{extra, buffs});
    // No frame is stepped in between: the instant volley has put its bullet into the world by the
    // time the call returns.
    for (Actor* a : World::Current()->AllActors())
        if (auto* b = dynamic_cast<BulletActor*>(a)) launched = b;
    ASSERT_NE(launched, nullptr);
    EXPECT_FLOAT_EQ(launched->PropertySnapshot()[cfg::E_PropertyType::Attack], 1.5F * archer->atk());
    EXPECT_FLOAT_EQ(launched->PropertySnapshot()[cfg::E_PropertyType::CRIT],
                    archer->Get(cfg::E_PropertyType::CRIT) + 0.1F);
    ASSERT_NE(launched->HitBuff(), nullptr);
    EXPECT_EQ(*launched->HitBuff(), std::vector<int32_t>{1});
    EXPECT_EQ(launched->TargetUnit(), goblin.Actor());
    EXPECT_FALSE(Weapons(archer)->GetEmitterGroup(0)->Firing());  // timed firing untouched
}

}  // namespace
