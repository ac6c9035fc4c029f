#pragma once
// TeachBlock: a click-block module with nothing of its own: its full-screen
// blocker swallows touches while any reason of its kind is registered. Used
// when a tutorial script asks for it.

#include "framework/foundation/motion/UIClickBlock.h"

class TeachBlock : public KorvoCommon::UIClickBlock<TeachBlock> {};
