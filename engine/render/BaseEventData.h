#pragma once
// The base of the data that UI events carry (pointer events derive from it).

namespace engine {

class BaseEventData {
public:
    virtual ~BaseEventData() = default;
    // Whether a handler marked the event as used.
    bool used() const { return used_; }
    void Use() { used_ = true; }
    void Reset() { used_ = false; }

private:
    bool used_ = false;
};

}  // namespace engine
