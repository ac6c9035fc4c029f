#pragma once
// Cmpt_Show: each time it is enabled, asks its show rules in order and
// deactivates its own object at the first that says no (the rest are not
// asked). No rules, or all saying yes, leave the object active.

#include <memory>
#include <vector>

#include "engine/core/MonoBehaviour.h"

// One reason to show or hide (a level range, a channel list, ...).
class IShowRule {
public:
    virtual ~IShowRule() = default;
    virtual bool Show() const = 0;
};

class Cmpt_Show : public engine::MonoBehaviour {
public:
    Cmpt_Show() = default;
    Cmpt_Show(const Cmpt_Show&) = default;

    // Set on the template; shared by copies. Empty entries are skipped.
    std::vector<std::shared_ptr<IShowRule>> rules;

protected:
    void OnEnable() override;
};
