#pragma once
// HostLog: diagnostic lines of the host bridge, to the host's system log (an
// empty tag, verbose level).

#include <string_view>

class HostLog {
public:
    static void Write(std::string_view text);
    // The line of a received callback: "<callback> args:<param>".
    static void WriteArgs(std::string_view callback, std::string_view param);
};
