#pragma once

namespace Korvo {

// A hook kept for callers that mark a spot where a class-level failure could be
// raised; it takes nothing and does nothing.
class ExceptionHelper {
public:
    ExceptionHelper() = delete;
    static void ThrowClassFunc() {}
};

}  // namespace Korvo
