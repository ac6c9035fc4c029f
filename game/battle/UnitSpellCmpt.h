#pragma once
// A unit's skills. Skills are scripts of the script engine run with the unit as
// their subject:
//   UnitScriptCmpt  runs one script at a time for its unit (stepped each frame);
//   UnitSpellCmpt   adds the unit row's skill list with a cool-down per skill and
//                   decides, each time a battle state checks for interruptions,
//                   whether a skill is cast now (the first castable one in list
//                   order, one at a time). While a skill's script runs the unit
//                   sits in the skill state.
// Both are plain actor components: every unit takes a spell component from its pool
// when it is initialised and gives it back when it is released, so the skill list
// and the cool-downs start over with each life whatever template the unit came from.
//
// The cast check runs from the battle states, not from the update: the update
// only steps the running script and the cool-downs. So the component sleeps on
// its unit's update list while no script runs and no cool-down is above 0, and
// wakes whenever a script starts (Call, ForceCall, a cast) or a cool-down is set
// above 0. A spent cool-down stops falling while the component sleeps (it reads
// at or below 0 either way, which is all a cast asks of it). The unit's `spells`
// names the component only when the unit has skills.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "config/gen/Battle.h"
#include "framework/runtime/ActorCmpt.h"
#include "framework/runtime/IUpdate.h"
#include "game/battle/UnitActor.h"
#include "game/battle/UnitSeams.h"
#include "script/KorvoScript.h"

class UnitScriptCmpt : public ActorCmpt<UnitActor>, public IUpdate {
public:
    UnitScriptCmpt() = default;
    UnitScriptCmpt(const UnitScriptCmpt& other) : ActorCmpt<UnitActor>(other) {}

    // A script is running.
    bool Spelling() const { return !_script.End(); }
    // Starts `config` when no script runs and its condition holds for the unit
    // (its first step runs at once); false otherwise.
    bool Call(const Korvo::Script::ScriptConfigPtr& config);
    // The same, replacing a running script.
    void ForceCall(const Korvo::Script::ScriptConfigPtr& config);
    // Call with the script of that key (false when there is none).
    bool Call(const std::string& key);
    const Korvo::Script::KorvoScript<UnitActor>& Script() const { return _script; }

    // ---- IUpdate ----
    bool Enabled() const override { return KorvoCmpt<Actor>::Enabled(); }
    void OnUpdate(float delta) override;

protected:
    void OnInitBegin(Actor* actor) override;
    // Asleep from here on when there is nothing to step.
    void OnInitEnd() override;
    void OnRelease() override {
        _script.Clear();
        asleep_ = false;  // the owner's lists are emptied
    }
    virtual void _OnUpdate(float delta) { (void)delta; }
    // Whether the update has anything to step (a running script here).
    virtual bool HasWork() const { return Spelling(); }
    // Wakes the update entry (work was given) or puts it to sleep.
    void Sleep(bool asleep);

    Korvo::Script::KorvoScript<UnitActor> _script;

private:
    bool StartScript(const Korvo::Script::ScriptConfigPtr& config);

    bool asleep_ = false;  // the update entry is asleep on the owner's list
};

class UnitSpellCmpt final : public UnitScriptCmpt, public IUnitSpells {
public:
    struct SkillCdData {
        std::string skillId;
        float timer = 0.0F;
        float duration = 0.0F;
    };

    UnitSpellCmpt() = default;
    UnitSpellCmpt(const UnitSpellCmpt& other) : UnitScriptCmpt(other) {}

    const std::vector<std::shared_ptr<const cfg::SkillConfig>>& Skills() const { return _skills; }
    // Casts the first skill in list order that is off cool-down, has its target
    // in reach when it needs one, and whose script starts; its cool-down then
    // becomes SkillCd. False when none started.
    bool CheckAndCastSkill();
    // Every record of the skill gets timer = duration = value (a new record when none has it).
    void SetSkillCdTimer(const std::string& skillId, float value);
    // The seconds left of the skill's cool-down, or −1 for a skill without a record.
    float GetSkillCdTimer(const std::string& skillId) const;

    // ---- IUnitSpells ----
    bool TryCastSkill() override { return CheckAndCastSkill(); }
    bool ScriptEnded() const override { return !Spelling(); }

protected:
    void OnInit() override;
    void OnRelease() override;
    // Every cool-down falls by the engine's frame time (below 0 too, while awake).
    void _OnUpdate(float delta) override;
    // A script runs or a cool-down is above 0.
    bool HasWork() const override;

private:
    std::vector<SkillCdData> _skillCdTimer;
    std::vector<std::shared_ptr<const cfg::SkillConfig>> _skills;
};
