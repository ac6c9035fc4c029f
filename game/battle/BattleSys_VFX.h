#pragma once
// Battle effects: pooled scene objects spawned by the key of an effect row,
// either free in the world (recycled after a time when asked, optionally
// following an actor) or attached to an actor, whose ActorCmpt_VFX keeps and
// expires its attachments. Per-kind caps keep a busy fight from flooding the
// screen: the cap is tested before the template loads, so effects already
// loading may pass it. Counts rise when an effect is placed and fall when it is
// recycled, never below 0.
//
//   Actor_VFX       the component every effect instance carries;
//   ActorCmpt_VFX   an actor's attachments, by the effect's template address;
//   BattleSys_VFX   the battle system that spawns, counts and recycles.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "framework/runtime/Actor.h"
#include "framework/runtime/ActorMonoCmpt.h"
#include "framework/runtime/GameModeMonoCmpt.h"
#include "framework/runtime/IUpdate.h"
#include "framework/runtime/PrefabPool.h"
#include "game/battle/BattleEffects.h"

class ActorCmpt_VFX;

// The effect actor of one instance: its kind, the attachment holding it, the
// actor it follows, and a serial that changes with every placement (so a
// delayed recycle of an earlier life is recognised). An actor of the framework
// that never joins the world: the engine's late update moves it. Disabled (its
// object hidden, or put back in its pool) it lets go of its attachment.
class Actor_VFX final : public Actor {
public:
    Actor_VFX() = default;
    Actor_VFX(const Actor_VFX& other) : Actor(other) {}

    E_VFXType vfxType = E_VFXType::None;
    engine::Ref<ActorCmpt_VFX> vfxCmpt;
    uint64_t follow = 0;
    uint32_t serial = 0;
    bool placed = false;
    // The template pool the instance came from (it goes back there).
    std::shared_ptr<PrefabPool<>> pool;

protected:
    // A free effect follows its actor while that actor lives.
    void LateUpdate() override;
    // Drops vfxCmpt.
    void OnDisable() override;
};

class ActorCmpt_VFX final : public ActorMonoCmpt<> {
public:
    struct VFXParam {
        std::string key;        // the effect's template address
        float endTime = -1.0F;  // game time of expiry; -1: never
        engine::Ref<Actor_VFX> actor;
        // The instance's placement when attached: an instance recycled meanwhile (its
        // attachment let go while it was disabled) and placed again is not this one.
        uint32_t serial = 0;
    };

    ActorCmpt_VFX() = default;
    ActorCmpt_VFX(const ActorCmpt_VFX& other) : ActorMonoCmpt<>(other) {}

    // Attaches an instance for `lifeTime` seconds (-1 for ever) under the actor
    // (or its child at the record's binding path). When an attachment of the key
    // exists, its end moves later (or to never) when the new one ends later, and
    // the new instance is not attached: false.
    bool AddVFX(const std::string& key, Actor_VFX* instance, const EffectSpawnArgs& args, float lifeTime,
                float scale);
    // Recycles and drops every attachment of that key.
    void RemoveVFX(const std::string& key);
    // Drops the attachments of an instance without recycling it.
    void RemoveVFX2(const Actor_VFX* instance);
    const std::vector<VFXParam>& Attachments() const { return vfxes; }

protected:
    // Expires the attachments whose end time has passed (world game time).
    void Update() override;
    void OnRelease() override;
    void OnDestroy() override;

private:
    void RecycleAll();
    std::vector<VFXParam> vfxes;
};

class BattleSys_VFX final : public GameModeMonoCmpt<BattleSys_VFX>, public IUpdate, public IBattleEffects {
public:
    struct VFXDelayRecycleData {
        engine::Ref<Actor_VFX> VFX;
        float RestTime = 0.0F;
        E_VFXType FxType = E_VFXType::None;
        uint32_t serial = 0;
        std::string FxNameForDebug;
    };

    BattleSys_VFX() = default;
    BattleSys_VFX(const BattleSys_VFX& other) : GameModeMonoCmpt<BattleSys_VFX>(other) {}

    // Nothing when the kind is at its cap or the row names no template;
    // otherwise the effect is placed now (its template loaded) or when it loads.
    engine::Ref<engine::GameObject> SpawnFx(const EffectSpawnArgs& args);
    // Recycles now (delay <= 0) or after `delayTime` seconds of game time.
    void RecycleFx(Actor_VFX* instance, float delayTime);
    void AddVFXTypeNum(E_VFXType kind);
    int32_t CurCount(E_VFXType kind) const { return _curVFXTypeNums[Slot(kind)]; }
    int32_t MaxCount(E_VFXType kind) const { return _maxVFXTypeNums[Slot(kind)]; }
    int32_t PendingCount() const { return static_cast<int32_t>(_delayRecycleVFXs.size()); }

    // ---- IBattleEffects ----
    engine::Ref<engine::GameObject> Spawn(const EffectSpawnArgs& args) override { return SpawnFx(args); }
    void Recycle(const engine::Ref<engine::GameObject>& effect) override;

    // ---- IUpdate: the delayed recycles ----
    bool Enabled() const override { return GameModeMonoCmpt<BattleSys_VFX>::Enabled(); }
    void OnUpdate(float delta) override;

protected:
    void OnInit() override;
    void OnRelease() override;

private:
    static std::size_t Slot(E_VFXType kind) {
        const auto k = static_cast<std::size_t>(kind);
        return k < static_cast<std::size_t>(E_VFXType::Count) ? k : 0;
    }
    engine::Ref<engine::GameObject> InternalSpawnFx(const std::string& resPath, const EffectSpawnArgs& args);
    void LowerCount(E_VFXType kind);
    // Back to the pool it came from (an instance of no pool is destroyed).
    static void ReleaseInstance(Actor_VFX* instance);

    std::vector<VFXDelayRecycleData> _delayRecycleVFXs;
    std::array<int32_t, static_cast<std::size_t>(E_VFXType::Count)> _curVFXTypeNums{};
    std::array<int32_t, static_cast<std::size_t>(E_VFXType::Count)> _maxVFXTypeNums{};
};
