/*
 * Forwards each severity to the matching engine console call, unchanged or, for the tagged
 * overloads, after Tagged has joined tag and content into one line.
 */
#include "framework/runtime/EngineLogSystem.h"

#include "engine/LogConsole.h"

namespace {
std::string Tagged(const std::string& tag, const std::string& content) {
    std::string line;
    // The 3 covers "[" and "] ": tag "UI" with content "open" needs 2 + 4 + 3 = 9 characters.
    line.reserve(tag.size() + content.size() + 3);
    line.append("[").append(tag).append("] ").append(content);
    return line;
}
}  // namespace

void EngineLogSystem::Info(const std::string& content) {
    engine::Debug::Log(content);
}
void EngineLogSystem::Info(const std::string& tag, const std::string& content) {
    engine::Debug::Log(Tagged(tag, content));
}
void EngineLogSystem::Warn(const std::string& content) {
    engine::Debug::LogWarning(content);
}
void EngineLogSystem::Warn(const std::string& tag, const std::string& content) {
    engine::Debug::LogWarning(Tagged(tag, content));
}
void EngineLogSystem::Error(const std::string& content) {
    engine::Debug::LogError(content);
}
void EngineLogSystem::Error(const std::string& tag, const std::string& content) {
    engine::Debug::LogError(Tagged(tag, content));
}
