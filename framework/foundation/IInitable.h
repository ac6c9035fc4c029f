#pragma once
// The initialisation protocol shared by the framework's managers and scene-object
// pools: a state and three operations.

#include <cstdint>

namespace KorvoCommon {

enum class InitableState : int32_t {
    NotInited = 0,
    Initing = 1,
    Standby = 2,
    Reseting = 3,
    UnIniting = 4,
    UnInited = 5,
};

class IInitable {
public:
    virtual ~IInitable() = default;
    virtual InitableState InitState() const = 0;
    virtual void Init() = 0;
    virtual void ResetAll() = 0;
    virtual void UnInit() = 0;
};

namespace detail {

// IInitable with its state kept for the manager bases: NotInited at first,
// InitState() reads it, SetInitState() moves it.
class InitStateHolder : public IInitable {
public:
    InitableState InitState() const override { return m_InitState; }

protected:
    void SetInitState(InitableState state) { m_InitState = state; }

private:
    InitableState m_InitState = InitableState::NotInited;
};

// The plain protocol on top: Init and ResetAll go to Standby, UnInit back to NotInited.
class PlainInitProtocol : public InitStateHolder {
public:
    void Init() override { SetInitState(InitableState::Standby); }
    void ResetAll() override { SetInitState(InitableState::Standby); }
    void UnInit() override { SetInitState(InitableState::NotInited); }
};

}  // namespace detail

}  // namespace KorvoCommon
