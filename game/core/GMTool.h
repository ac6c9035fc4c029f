#pragma once
// GMTool: the testers' on-screen debug panel. The game instance makes one from its template
// under itself when the channel configuration asks for it (GM) and the channel has started;
// it lives as long as the game instance. Its commands come with the debug tool itself.

#include "engine/core/MonoBehaviour.h"

class GMTool : public engine::MonoBehaviour {
public:
    GMTool() = default;
    GMTool(const GMTool& other) : engine::MonoBehaviour(other) {}

    // The template address the start scene gives the game instance.
    static constexpr const char* kTemplateAddress = "GMTool";
};
