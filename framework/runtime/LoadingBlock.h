#pragma once
// LoadingBlock: a click-block module with nothing of its own: its full-screen
// blocker swallows touches while any reason of its kind is registered. Used
// while a scene loads ("loadScene:::" + the scene's address) and while a
// rewarded advert is shown.

#include "framework/foundation/motion/UIClickBlock.h"

class LoadingBlock : public KorvoCommon::UIClickBlock<LoadingBlock> {};
