#pragma once
// Reward pools read from the tables are the core library's weighted pools: a pick
// draws a float in 0 .. last running sum from the engine's global generator and
// returns the first item whose sum is at least that number.

#include "library/RandomPool.h"

namespace cfg {

template <class TItem>
using RandomPool = Korvo::RandomPool<TItem>;

}  // namespace cfg
