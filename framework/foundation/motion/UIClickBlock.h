#pragma once
// UIClickBlock<T>: a game module whose own scene object (a full-screen input
// blocker) is active exactly while at least one reason to block is registered
// for its kind T. Each kind has its own set of reasons, shared by all callers
// for the whole process; reasons added before the module exists are honoured
// when it initialises. Turning the blocker on sends FrameEvent::CancelAllTouch
// so that touches in progress are abandoned.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_set>
#include <variant>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "framework/foundation/KorvoEventSystem.h"
#include "framework/runtime/BaseGameModule.h"
#include "framework/runtime/FrameEvent.h"

namespace KorvoCommon {

// A reason to block: a text (equal texts are one reason), an engine object (by
// its instance id, which is never reused) or any other object (by identity).
class ClickBlockReason {
public:
    ClickBlockReason(std::string text) : value_(std::move(text)) {}  // NOLINT: reasons are written as texts
    ClickBlockReason(std::string_view text) : value_(std::string(text)) {}         // NOLINT
    ClickBlockReason(const char* text) : value_(std::string(text ? text : "")) {}  // NOLINT
    ClickBlockReason(const engine::Object* object)
        : value_(ObjectId{object ? object->GetInstanceID() : 0}) {}  // NOLINT
    ClickBlockReason(const void* object) : value_(object) {}         // NOLINT

    bool operator==(const ClickBlockReason& other) const { return value_ == other.value_; }
    std::size_t Hash() const {
        return std::visit(
            [](const auto& v) -> std::size_t {
                using V = std::decay_t<decltype(v)>;
                if constexpr (std::is_same_v<V, ObjectId>) {
                    return std::hash<int32_t>{}(v.id) * 3 + 1;
                } else {
                    return std::hash<V>{}(v);
                }
            },
            value_);
    }
    struct Hasher {
        std::size_t operator()(const ClickBlockReason& r) const { return r.Hash(); }
    };

private:
    struct ObjectId {
        int32_t id;
        bool operator==(const ObjectId&) const = default;
    };
    std::variant<std::string, ObjectId, const void*> value_;
};

template <class T>
class UIClickBlock : public BaseGameModule<T> {
public:
    using ReasonSet = std::unordered_set<ClickBlockReason, ClickBlockReason::Hasher>;

    // Adds a reason (present once however often added), then re-checks the module.
    static void AddBlock(const ClickBlockReason& reason) {
        blockReason.insert(reason);
        if (T* module = BaseGameModule<T>::Instance()) module->CheckBlock();
    }
    // Removes a reason (an absent one is no error), then re-checks the module.
    static void RemoveBlock(const ClickBlockReason& reason) {
        blockReason.erase(reason);
        if (T* module = BaseGameModule<T>::Instance()) module->CheckBlock();
    }
    static const ReasonSet& BlockReason() { return blockReason; }
    static bool IsBlock() { return !blockReason.empty(); }
    // Forgets every reason of this kind (tests).
    static void ClearBlockReasons() { blockReason.clear(); }

    // Makes the blocker's active state follow the reasons; sends CancelAllTouch
    // when it turns on.
    void CheckBlock() {
        const bool blocked = !blockReason.empty();
        engine::GameObject* blocker = this->gameObject();
        if (blocker == nullptr || blocker->activeSelf() == blocked) return;
        blocker->SetActive(blocked);
        if (blocked) KorvoEventSystem::Emit(FrameEvent::CancelAllTouch);
    }

    void InitGameModule() override { CheckBlock(); }
    void ReleaseGameModule() override {}

protected:
    UIClickBlock() = default;
    UIClickBlock(const UIClickBlock&) = default;

private:
    static inline ReasonSet blockReason;
};

}  // namespace KorvoCommon
