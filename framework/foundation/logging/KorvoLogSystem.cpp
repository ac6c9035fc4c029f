/*
 * Feeds plain text into the log pipeline: each method takes a pooled item, sets colour, level and
 * tag through a push overload, and returns without waiting for the output.
 */
#include "framework/foundation/logging/KorvoLogSystem.h"

#include "framework/foundation/logging/KorvoLogging.h"

namespace KorvoCommon {
namespace {

// Green 0.92156863 * 255 gives 235 (EB) and blue 0.015686275 * 255 gives 4 (04).
constexpr engine::Color kWarnColor{1.0f, 0.92156863f, 0.015686275f, 1.0f};
constexpr engine::Color kErrorColor{1.0f, 0.0f, 0.0f, 1.0f};

// With no arguments the default output copies the text as it is, so "{0}" prints as "{0}".
KorvoLogItem ItemFor(const std::string& content) {
    return KorvoLogging::LogItemPool().GetLogItemFromCache(content);
}

}  // namespace

void KorvoLogSystem::Info(const std::string& content) {
    KorvoLogging::PushLoggingMessage(ItemFor(content), true);
}

void KorvoLogSystem::Info(const std::string& tag, const std::string& content) {
    KorvoLogging::PushLoggingMessageT(tag, ItemFor(content), true);
}

void KorvoLogSystem::Warn(const std::string& content) {
    KorvoLogging::PushLoggingMessage(ItemFor(content), kWarnColor, KorvoLogLevel::Warning, true);
}

// Tag "Net" with content "slow" comes out as "[Net]<color=#FFEB04>slow</color>", then the stack
// block.
void KorvoLogSystem::Warn(const std::string& tag, const std::string& content) {
    KorvoLogging::PushLoggingMessageT(tag, ItemFor(content), kWarnColor, KorvoLogLevel::Warning, true);
}

void KorvoLogSystem::Error(const std::string& content) {
    KorvoLogging::PushLoggingMessage(ItemFor(content), kErrorColor, KorvoLogLevel::Error, true);
}

void KorvoLogSystem::Error(const std::string& tag, const std::string& content) {
    KorvoLogging::PushLoggingMessageT(tag, ItemFor(content), kErrorColor, KorvoLogLevel::Error, true);
}

}  // namespace KorvoCommon
