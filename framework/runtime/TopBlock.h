#pragma once
// TopBlock: a click-block module with nothing of its own: its full-screen
// blocker swallows touches while any reason of its kind is registered. Used
// while a page template loads for an open, while the menu canvas loads, and
// while boards and choice pages run drags and animations of their own.

#include "framework/foundation/motion/UIClickBlock.h"

class TopBlock : public KorvoCommon::UIClickBlock<TopBlock> {};
