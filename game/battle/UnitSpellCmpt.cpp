#include "game/battle/UnitSpellCmpt.h"

#include "config/gen/Tables.h"
#include "engine/core/Time.h"
#include "game/battle/GameUtils.h"
#include "script/ParseResultExtension.h"
#include "script/ScriptUtil.h"

using Korvo::Script::ScriptConfigPtr;
using Korvo::Script::ScriptUtil;

// ---- UnitScriptCmpt ----

void UnitScriptCmpt::OnInitBegin(Actor* actor) {
    ActorCmpt<UnitActor>::OnInitBegin(actor);
    asleep_ = false;  // listed afresh
}

void UnitScriptCmpt::OnInitEnd() {
    if (!HasWork()) Sleep(true);
}

void UnitScriptCmpt::OnUpdate(float delta) {
    _script.Update(delta);
    _OnUpdate(delta);
    if (!HasWork()) Sleep(true);
}

void UnitScriptCmpt::Sleep(bool asleep) {
    if (asleep == asleep_) return;
    // Before init nothing changes (every entry is added awake).
    if (UnitActor* owner = Owner(); owner && Inited()) {
        owner->SetComponentUpdateAsleep(static_cast<IUpdate*>(this), asleep);
        asleep_ = asleep;
    }
}

bool UnitScriptCmpt::StartScript(const ScriptConfigPtr& config) {
    UnitActor* unit = Owner();
    if (!config || !unit) return false;
    if (!Korvo::Script::ParseResultExtension::GetBool(config->Condition(), *unit)) return false;
    _script.Init(config, *unit, Korvo::Script::UpdateType::Sync);
    Sleep(false);  // the script is stepped from the next update on
    _script.Update(0.0F);
    return true;
}

bool UnitScriptCmpt::Call(const ScriptConfigPtr& config) {
    if (Spelling()) return false;
    return StartScript(config);
}

void UnitScriptCmpt::ForceCall(const ScriptConfigPtr& config) {
    StartScript(config);
}

bool UnitScriptCmpt::Call(const std::string& key) {
    ScriptConfigPtr config;
    return ScriptUtil::TryGetConfig(key, config) && Call(config);
}

// ---- UnitSpellCmpt ----

void UnitSpellCmpt::OnInit() {
    _skills.clear();
    _skillCdTimer.clear();
    UnitActor* unit = Owner();
    if (!unit) return;
    if (unit->Config()) {
        for (const std::string& key : unit->Config()->Skills) {
            auto row = cfg::Tables::Instance().TblSkill().GetOrDefault(key);
            if (!row) continue;
            SetSkillCdTimer(row->SkillId, row->InitCd);
            _skills.push_back(std::move(row));
        }
    }
    // A unit without skills never casts (so never waits for a skill's script):
    // it is not given the component at all, and the battle states, which ask every
    // frame, stop at the unit's own pointer instead of reaching into this object.
    unit->spells = _skills.empty() ? nullptr : this;
}

void UnitSpellCmpt::OnRelease() {
    UnitScriptCmpt::OnRelease();
    if (UnitActor* unit = Owner(); unit && unit->spells == this) unit->spells = nullptr;
    _skills.clear();
    _skillCdTimer.clear();
}

void UnitSpellCmpt::_OnUpdate(float) {
    const float dt = engine::Time::deltaTime();
    for (SkillCdData& cd : _skillCdTimer)
        cd.timer -= dt;
}

bool UnitSpellCmpt::HasWork() const {
    if (Spelling()) return true;
    for (const SkillCdData& cd : _skillCdTimer)
        if (cd.timer > 0.0F) return true;
    return false;
}

void UnitSpellCmpt::SetSkillCdTimer(const std::string& skillId, float value) {
    bool found = false;
    for (SkillCdData& cd : _skillCdTimer) {
        if (cd.skillId != skillId) continue;
        cd.timer = value;
        cd.duration = value;
        found = true;
    }
    if (!found) _skillCdTimer.push_back(SkillCdData{skillId, value, value});
    if (value > 0.0F) Sleep(false);  // the cool-down runs
}

float UnitSpellCmpt::GetSkillCdTimer(const std::string& skillId) const {
    for (const SkillCdData& cd : _skillCdTimer)
        if (cd.skillId == skillId) return cd.timer;
    return -1.0F;
}

bool UnitSpellCmpt::CheckAndCastSkill() {
    UnitActor* unit = Owner();
    // While a script runs no skill starts (Call refuses), and nothing before the
    // call changes anything: the states ask every frame, so say so at once.
    if (!unit || _skills.empty() || Spelling()) return false;
    for (const auto& skill : _skills) {
        if (GetSkillCdTimer(skill->SkillId) > 0.0F) continue;
        if (skill->TargetTag != cfg::E_TagType::None) {
            const UnitActor* target = unit->attackTarget.Actor();
            if (!target || !GameUtils::CheckDistance2D(unit->transform()->position(),
                                                       target->transform()->position(), skill->SkillDist))
                continue;
        }
        ScriptConfigPtr config;
        if (!ScriptUtil::TryGetConfig(skill->SkillId, config)) continue;
        if (Call(config)) {
            SetSkillCdTimer(skill->SkillId, skill->SkillCd);
            return true;
        }
    }
    return false;
}
