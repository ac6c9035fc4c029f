#pragma once
// BuffCmpt: the buffs of one unit, in order of creation, one per buff row. The
// unit steps it from its own update (after regeneration); it is not an updater.
// When the unit is released every buff goes back to the pool, silently: no
// events, no property changes (the property component is released with it).

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "config/gen/Battle.h"
#include "framework/runtime/IUpdate.h"
#include "game/battle/Buff.h"
#include "library/IOnRelease.h"

class UnitActor;
class UnitPropertyCmpt;

class BuffCmpt final : public IUpdate, public Korvo::IOnRelease {
public:
    BuffCmpt() = default;
    BuffCmpt(const BuffCmpt&) = delete;
    BuffCmpt& operator=(const BuffCmpt&) = delete;
    ~BuffCmpt() override;

    // Binds the unit and its property component.
    void Init(UnitActor* owner);

    // Adds `stack` stacks (nothing when stack <= 0), creating the buff first when
    // the unit has none of that row. The forms by id and key look the row up.
    void AddBuff(const std::shared_ptr<const cfg::BuffConfig>& config, int32_t stack);
    void AddBuff(int32_t id, int32_t stack);
    void AddBuff(const std::string& key, int32_t stack);
    // Sets the stack (nothing when stack < 0 or absent); a stack of 0 removes the buff.
    void SetBuffStack(int32_t id, int32_t stack);
    // Lowers the stack (nothing when stack <= 0 or absent); at 0 or below it is removed.
    void ReduceBuff(int32_t id, int32_t stack);
    void RemoveBuff(int32_t id) { SetBuffStack(id, 0); }

    Buff* GetBuff(int32_t id) const;
    int32_t IndexOf(int32_t id) const;
    std::pair<Buff*, int32_t> GetBuffIdx(int32_t id) const;
    int32_t Count() const { return static_cast<int32_t>(_buffs.size()); }

    bool Enabled() const override { return false; }
    // Steps every buff; an expired one is removed at once.
    void OnUpdate(float delta) override;
    // Gives every buff back to the pool without events and forgets the unit.
    void OnRelease() override;

    UnitActor* Owner() const { return _owner; }
    UnitPropertyCmpt* Property() const { return _property; }

private:
    // While any call into buffs runs, removed buffs wait in _retired, so that none
    // goes back to the pool (or is destroyed) under its own call.
    struct Scope {
        explicit Scope(BuffCmpt& c) : cmpt(c) { ++cmpt._depth; }
        ~Scope() {
            if (--cmpt._depth == 0) cmpt.Flush();
        }
        BuffCmpt& cmpt;
    };
    bool Holds(const Buff* buff) const;
    // OnRemove, then out of the list.
    void RemoveBuffObject(Buff* buff);
    void Flush();

    std::vector<std::unique_ptr<Buff>> _buffs;
    std::vector<std::unique_ptr<Buff>> _retired;
    int32_t _depth = 0;
    UnitActor* _owner = nullptr;
    UnitPropertyCmpt* _property = nullptr;
};
