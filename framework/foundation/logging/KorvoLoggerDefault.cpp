#include "framework/foundation/logging/KorvoLoggerDefault.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <exception>

#include "engine/LogConsole.h"
#include "framework/foundation/logging/KorvoLogFormat.h"

namespace KorvoCommon {
namespace {

int Channel(float v) {
    if (!(v > 0.0f)) return 0;  // also NaN
    if (v >= 1.0f) return 255;
    return static_cast<int>(std::nearbyint(v * 255.0f));
}

void AppendBody(std::string& out, const KorvoLogItem& item) {
    if (item.argsArray.empty()) {
        out += item.formatStr;
    } else {
        KorvoLogFormat::AppendFormat(out, item.formatStr, item.argsArray);
    }
}

}  // namespace

std::string KorvoLoggerDefault::ColorHex(const KorvoLogColor& color) {
    return fmt::format("{:02X}{:02X}{:02X}", Channel(color.r), Channel(color.g), Channel(color.b));
}

void KorvoLoggerDefault::ProcessLogItem(const KorvoLogItem& item) {
    theBuilder.clear();
    try {
        if (!item.LogTag.empty()) {
            theBuilder += '[';
            theBuilder += item.LogTag;
            theBuilder += ']';
        }
        if (item.colorInfo.HasColor()) {
            theBuilder += "<color=#";
            theBuilder += ColorHex(item.colorInfo);
            theBuilder += '>';
            AppendBody(theBuilder, item);
            theBuilder += "</color>";
        } else {
            AppendBody(theBuilder, item);
        }
        if (item.stackTrace) {
            theBuilder += "\n堆栈信息:\n";
            theBuilder += item.stackTrace->ToString();
            theBuilder += '\n';
        }
    } catch (const std::exception& e) {
        theBuilder += "[KorvoLogger]输出时StringFromat异常: ";
        theBuilder += e.what();
        engine::Debug::LogError(theBuilder);
        throw;
    }
    switch (item.LogLevel) {
        case KorvoLogLevel::Info:
            engine::Debug::Log(theBuilder);
            break;
        case KorvoLogLevel::Error:
            engine::Debug::LogError(theBuilder);
            break;
        case KorvoLogLevel::Warning:
            engine::Debug::LogWarning(theBuilder);
            break;
    }
}

}  // namespace KorvoCommon
