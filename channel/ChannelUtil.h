#pragma once
// ChannelUtil: the start of the channel. InitPlatform, called once by the game instance at
// start, builds the facade that the channel configuration names:
//   Editor, Debug  the debug facade;
//   Tessaly        the host facade, made by the factory the host bridge registers
//                  (SetHostPlatformFactory); nothing when none is registered;
//   any other      nothing.
// When a facade was made, its Init runs with onComplete (the base calls it before
// InitPlatform returns). With no current platform afterwards InitPlatform throws
// lang::InvalidOperationException "Platform instance is null !!! init fail !!! please check
// ChannelUtil.InitPlatform!!!!".
//
// The facade made here lives until ResetForTests or the end of the process.

#include <functional>
#include <memory>

#include "channel/Platform.h"

namespace Korvo::Channel {

class ChannelUtil {
public:
    using PlatformFactory = std::function<std::unique_ptr<Platform>()>;

    ChannelUtil() = delete;

    static void InitPlatform(const std::function<void()>& onComplete);

    // Registers how the host facade is made (the host bridge's start-up; empty: none).
    static void SetHostPlatformFactory(PlatformFactory factory);
    // The facade InitPlatform made, or null.
    static Platform* CurrentPlatform();
    // Destroys the facade InitPlatform made and forgets the host factory.
    static void ResetForTests();
};

}  // namespace Korvo::Channel
