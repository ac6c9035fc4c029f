#pragma once
// Bullets launched by hand: an emitter configuration and a bullet row made for
// the test (the row from a shipped one's JSON with changes), a snapshot given in
// full, and a record of every DamageOrHeal the hits raise.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/foundation/KorvoEventSystem.h"
#include "game/battle/BattleSys_BulletActor.h"
#include "game/battle/BulletActor.h"
#include "game/battle/DamageInfo.h"
#include "game/battle/PropertyUtil.h"
#include "game/core/E_CustomEvent.h"
#include "tests/game/battle/BattleTestSupport.h"

namespace battletest {

class BulletTest : public BattleTest {
protected:
    void SetUp() override {
        BattleTest::SetUp();
        KorvoEventSystem::On(E_CustomEvent::DamageOrHeal,
                             lang::Action<DamageInfo>(this, &BulletTest::OnDamage));
    }
    void TearDown() override {
        KorvoEventSystem::Off(E_CustomEvent::DamageOrHeal,
                              lang::Action<DamageInfo>(this, &BulletTest::OnDamage));
        BattleTest::TearDown();
    }
    void OnDamage(DamageInfo info) { damage.push_back(info); }
    int32_t HitsOn(const UnitActor* unit) const {
        int32_t n = 0;
        for (const auto& d : damage)
            if (d.target == unit) ++n;
        return n;
    }

    // A configuration registered under `name`: by default a bullet that stays
    // where it is launched (no collider, no target, no movement) for 10 s.
    static EmitterConfig& Config(const std::string& name,
                                 std::function<void(EmitterConfig&)> edit = nullptr) {
        auto c = std::make_shared<EmitterConfig>(name);
        c->lifeCycle = 10.0F;
        c->bulletType = E_BulletColliderType::NoCollider;
        c->targetType = E_BulletTargetType::NoTarget;
        c->trackType = E_BulletTrackType::Hold;
        c->paramList.push_back(EmitterParam{1, {}, 0.0F, 0.0F, 0.0F, 0.0F});
        if (edit) edit(*c);
        EmitterConfig::Register(c);
        return *c;
    }
    // The arrow's row with changes.
    static std::shared_ptr<const cfg::BulletConfig> BulletRow(std::function<void(cfg::Json&)> edit = nullptr,
                                                              const std::string& from = "BL_Arrow") {
        cfg::Json rows = cfgtest::ContentRows("tblbullet");
        cfg::Json row;
        for (const auto& r : rows)
            if (r["key"] == from) row = r;
        row["HitVFX"] = "";
        if (edit) edit(row);
        return std::make_shared<cfg::BulletConfig>(row);
    }
    // A snapshot of 27 values: attack 10, critical damage 1.5, the rest 0 unless set.
    static SnapshotHandle Snapshot(std::function<void(std::vector<float>&)> edit = nullptr) {
        std::vector<float> v(static_cast<std::size_t>(kPropertyTypeCount), 0.0F);
        v[static_cast<std::size_t>(cfg::E_PropertyType::Attack)] = 10.0F;
        v[static_cast<std::size_t>(cfg::E_PropertyType::CRIT_DMG)] = 1.5F;
        if (edit) edit(v);
        return SnapshotHandle::Copy(v);
    }
    // Launches a bullet of `owner`'s side at `at`.
    static BulletActor* Launch(const EmitterConfig& config, std::shared_ptr<const cfg::BulletConfig> row,
                               UnitActor* owner, const engine::Vector3& at,
                               std::function<void(LaunchBulletArgs&)> edit = nullptr) {
        LaunchBulletArgs args;
        args.emitterConfig = &config;
        args.bulletConfig = std::move(row);
        args.owner = ActorGuid<UnitActor>(owner);
        args.laserStart = args.owner;
        args.player = owner ? owner->Player() : Korvo::E_Player::P1;
        args.startPos = at;
        args.propertySnapshot = Snapshot();
        if (edit) edit(args);
        return BattleSys_BulletActor::Instance()->LaunchBullet(std::move(args));
    }
    static std::vector<BulletActor*> LiveBullets() {
        std::vector<BulletActor*> out;
        for (Actor* a : World::Current()->AllActors())
            if (auto* b = dynamic_cast<BulletActor*>(a)) out.push_back(b);
        return out;
    }
    // A unit that stands still where it is put.
    ActorGuid<UnitActor> Standing(const std::string& key, Korvo::E_Player player, const engine::Vector3& at) {
        auto unit = Spawn(key, player, at);
        unit->fsmMgr.Clear();
        unit->transform()->SetPosition(at);
        return unit;
    }

    std::vector<DamageInfo> damage;
};

// Bullets of one movement kind: a configuration of the given target, track and
// collider kinds, the arrow's row with no hit count of its own (marks never use
// the bullet up), flying at `speed`.
class MovingBulletTest : public BulletTest {
protected:
    BulletActor* Fly(const std::string& name, E_BulletTargetType target, E_BulletTrackType track,
                     E_BulletColliderType collider, UnitActor* owner, const engine::Vector3& at,
                     std::function<void(EmitterConfig&)> config = nullptr, float speed = 4.0F,
                     std::function<void(LaunchBulletArgs&)> launch = nullptr) {
        EmitterConfig& c = Config(name, [&](EmitterConfig& e) {
            e.targetType = target;
            e.trackType = track;
            e.bulletType = collider;
            if (config) config(e);
        });
        return Launch(c, BulletRow([](cfg::Json& r) { r["hitTimes"] = 0; }), owner, at,
                      [&](LaunchBulletArgs& a) {
                          a.param.linearVelocity = speed;
                          if (launch) launch(a);
                      });
    }
    // The bullet's running state as F (null when another runs).
    template <typename F>
    static F* State(BulletActor* bullet) {
        return dynamic_cast<F*>(bullet->FsmMgr().FSM());
    }
};

}  // namespace battletest
