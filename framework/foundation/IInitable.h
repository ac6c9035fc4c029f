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

}  // namespace KorvoCommon
