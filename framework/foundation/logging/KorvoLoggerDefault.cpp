/*
 * Builds the text of one log item in a buffer kept between calls and hands it to the console
 * function for its level. The buffer has no lock, so calls on one instance must not overlap; the
 * pipeline's pass mutex ensures that.
 */
#include "framework/foundation/logging/KorvoLoggerDefault.h"

#include <exception>

#include "engine/LogConsole.h"
#include "engine/math/ColorUtility.h"
#include "framework/foundation/logging/KorvoLogFormat.h"

namespace KorvoCommon {
namespace {

// Text without arguments bypasses the formatter, since a stray brace in it could otherwise throw.
void AppendBody(std::string& out, const KorvoLogItem& item) {
    if (item.argsArray.empty()) {
        out += item.formatStr;
    } else {
        KorvoLogFormat::AppendFormat(out, item.formatStr, item.argsArray);
    }
}

}  // namespace

std::string KorvoLoggerDefault::ColorHex(const engine::Color& color) {
    return engine::ColorUtility::ToHtmlStringRGB(color);
}

void KorvoLoggerDefault::ProcessLogItem(const KorvoLogItem& item) {
    theBuilder.clear();
    try {
        if (!item.LogTag.empty()) {
            theBuilder += '[';
            theBuilder += item.LogTag;
            theBuilder += ']';
        }
        if (KorvoLogHasColor(item.colorInfo)) {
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
            theBuilder += item.stackTrace.ToString();
            theBuilder += '\n';
        }
    } catch (const std::exception& e) {
        // The body is formatted straight into theBuilder, so the error shows the tag, the colour
        // markup and the text up to the fault. The rethrow lets UpdateFrame end its pass and
        // discard the item.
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
