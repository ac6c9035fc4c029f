#pragma once
// IPropertySystem: what a game sub-system also implements when it contributes player
// properties (additive and multiplicative parts, by property kind). No sub-system does yet;
// the game system module keeps those that do in its property list.

#include <cstdint>

#include "lang/BigInteger.h"

// The kinds of player property; none is defined yet.
enum class EPlayerPropertyType : int32_t {};

class IPropertySystem {
public:
    virtual ~IPropertySystem() = default;
    // Whether the system's contribution changed since it was last read.
    virtual bool IsPropertyDirty(bool property) = 0;
    virtual lang::BigInteger GetAdditive(EPlayerPropertyType type) = 0;
    virtual lang::BigInteger GetMultitive(EPlayerPropertyType type) = 0;
};
