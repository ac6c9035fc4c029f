#pragma once
// Which platform facade a channel runs on (the channel configuration names it).

#include <cstdint>

namespace Korvo::Channel {

enum class E_PlatformType : int32_t {
    None = 0,
    Editor = 1,
    Debug = 2,
    Google = 3,
    Ios = 4,
    WeChat = 5,
    Byte = 6,
    ByteNative = 7,
    KuaiShou = 8,
    Oversea = 9,
    Tessaly = 10,
};

}  // namespace Korvo::Channel
