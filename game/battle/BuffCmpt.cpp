/*
 * Keeps a unit's buffs and passes adds, stack changes and frame steps on to them. Buff calls can
 * fire triggers that come back in here and change the list, so these paths hold a Scope and look a
 * buff up again after calling it. Removed buffs wait in _retired until the outermost Scope closes
 * and Flush hands them to the pool.
 */
#include "game/battle/BuffCmpt.h"

#include "config/gen/Tables.h"
#include "game/battle/UnitActor.h"
#include "library/StaticSimplePool.h"

namespace {

Korvo::SimplePool<Buff>& BuffPool() {
    static Korvo::SimplePool<Buff>& pool = []() -> Korvo::SimplePool<Buff>& {
        auto& p = Korvo::StaticSimplePool<Buff>::Pool();
        p.SetMaxSize(100);
        return p;
    }();
    return pool;
}

}  // namespace

BuffCmpt::~BuffCmpt() = default;

void BuffCmpt::Init(UnitActor* owner) {
    _owner = owner;
    _property = owner ? &owner->propertyCmpt : nullptr;
}

void BuffCmpt::AddBuff(const std::shared_ptr<const cfg::BuffConfig>& config, int32_t stack) {
    if (stack <= 0 || !config) return;
    // Keeps a buff that its own created-trigger removes out of the pool, so the pointer compared
    // by Holds below cannot already stand for a reused buff.
    Scope scope(*this);
    Buff* buff = GetBuff(config->Id);
    if (!buff) {
        std::unique_ptr<Buff> created = BuffPool().Get();
        created->Init(this, config);
        buff = created.get();
        _buffs.push_back(std::move(created));
        if (_owner) _owner->WakeUpdate();  // its frame step now steps the buffs
        // Already listed but still at stack 0 here: a created-trigger can find the buff, while its
        // property amounts come with SetStack below.
        buff->OnCreate();
        // A created-trigger may have removed it already.
        if (!Holds(buff)) return;
    }
    // With MaxStack 5, adding 4 to a stack of 3 gives 5; adding to a full buff changes nothing, so
    // its remaining time is not refreshed either.
    buff->SetStack(buff->Stack() + stack);
}

void BuffCmpt::AddBuff(int32_t id, int32_t stack) {
    if (auto config = cfg::Tables::Instance().TblBuff().GetById(id)) AddBuff(config, stack);
}

void BuffCmpt::AddBuff(const std::string& key, int32_t stack) {
    if (auto config = cfg::Tables::Instance().TblBuff().GetByKey(key)) AddBuff(config, stack);
}

void BuffCmpt::SetBuffStack(int32_t id, int32_t stack) {
    if (stack < 0) return;
    Buff* buff = GetBuff(id);
    if (!buff) return;
    Scope scope(*this);
    buff->SetStack(stack);
    // Reads the stack back instead of testing the argument, as a stack-change trigger may have
    // altered it.
    if (buff->Stack() <= 0) RemoveBuffObject(buff);
}

void BuffCmpt::ReduceBuff(int32_t id, int32_t stack) {
    if (stack <= 0) return;
    Buff* buff = GetBuff(id);
    if (!buff) return;
    Scope scope(*this);
    buff->SetStack(buff->Stack() - stack);
    if (buff->Stack() <= 0) RemoveBuffObject(buff);
}

Buff* BuffCmpt::GetBuff(int32_t id) const {
    const int32_t index = IndexOf(id);
    return index < 0 ? nullptr : _buffs[static_cast<std::size_t>(index)].get();
}

int32_t BuffCmpt::IndexOf(int32_t id) const {
    for (std::size_t i = 0; i < _buffs.size(); ++i)
        if (_buffs[i]->Config() && _buffs[i]->Config()->Id == id) return static_cast<int32_t>(i);
    return -1;
}

std::pair<Buff*, int32_t> BuffCmpt::GetBuffIdx(int32_t id) const {
    const int32_t index = IndexOf(id);
    return {index < 0 ? nullptr : _buffs[static_cast<std::size_t>(index)].get(), index};
}

void BuffCmpt::OnUpdate(float delta) {
    if (_buffs.empty()) return;  // nothing retired waits outside a scope
    Scope scope(*this);
    // The size is read on each pass, so a buff appended by a trigger is stepped in this same
    // frame.
    for (std::size_t i = 0; i < _buffs.size();) {
        Buff* buff = _buffs[i].get();
        buff->Update(delta);
        // Triggers of the tick may have changed the list: find the buff again.
        if (i >= _buffs.size() || _buffs[i].get() != buff) {
            std::size_t found = _buffs.size();
            for (std::size_t k = 0; k < _buffs.size(); ++k)
                if (_buffs[k].get() == buff) found = k;
            if (found == _buffs.size()) continue;  // removed meanwhile: what took its slot is next
            // If a trigger at index 2 removed an earlier buff, this one now sits at 1; going on
            // from there keeps the next buff from being skipped.
            i = found;
        }
        if (buff->Expired()) {
            RemoveBuffObject(buff);
            continue;
        }
        ++i;
    }
}

bool BuffCmpt::Holds(const Buff* buff) const {
    for (const auto& b : _buffs)
        if (b.get() == buff) return true;
    return false;
}

void BuffCmpt::RemoveBuffObject(Buff* buff) {
    if (!Holds(buff)) return;
    Scope scope(*this);
    // Runs while the buff is still listed, so triggers of the removal can still find it.
    buff->OnRemove();
    // The removal's triggers may have moved it in the list (or removed it).
    for (std::size_t k = 0; k < _buffs.size(); ++k) {
        if (_buffs[k].get() != buff) continue;
        _retired.push_back(std::move(_buffs[k]));
        _buffs.erase(_buffs.begin() + static_cast<std::ptrdiff_t>(k));
        return;
    }
}

void BuffCmpt::Flush() {
    while (!_retired.empty()) {
        // Takes the batch out first, so anything retired during the releases lands in a fresh list
        // and gets another pass.
        std::vector<std::unique_ptr<Buff>> retired = std::move(_retired);
        _retired.clear();
        for (auto& buff : retired)
            BuffPool().Release(std::move(buff));
    }
}

void BuffCmpt::OnRelease() {
    // When a trigger releases the unit in the middle of a step, the outer Scope still holds the
    // buffs back, and OnUpdate then finds an empty list and ends.
    Scope scope(*this);
    for (auto& buff : _buffs)
        _retired.push_back(std::move(buff));
    _buffs.clear();
    _owner = nullptr;
    _property = nullptr;
}
