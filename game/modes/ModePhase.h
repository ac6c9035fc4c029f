#pragma once
// The phase of the running battle mode, for the pieces the board game shares with the side
// modes (boards, cells, the damage estimate): the board game's loop when one runs, otherwise
// the hole-digging loop; None without either.

#include "game/core/E_Phase.h"

E_Phase CurModePhase();
