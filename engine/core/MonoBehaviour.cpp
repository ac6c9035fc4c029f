#include "engine/core/MonoBehaviour.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/core/EngineInternal.h"
#include "engine/core/ScratchVector.h"
#include "engine/core/Time.h"
#include "lang/Exceptions.h"

namespace engine {

MonoBehaviour::MonoBehaviour() {
    isMonoBehaviour_ = true;
}

// A copy has no routines, delayed calls or frame-list places of its own.
MonoBehaviour::MonoBehaviour(const MonoBehaviour& other) : Behaviour(other) {
    isMonoBehaviour_ = true;
}

// ---- delayed calls ----

namespace {

struct DelayedCall {
    MonoBehaviour* host;
    lang::Action<> callback;
    double due;
    double repeatRate;  // <= 0: once
    bool cancelled;
};

struct InvokeState {
    std::vector<DelayedCall> calls;
    int32_t walking = 0;
    int32_t cancelled = 0;
};

InvokeState& I() {
    static InvokeState* state = new InvokeState();
    return *state;
}

double DueIn(float delay) {
    const double d = std::isfinite(delay) && delay > 0.0F ? static_cast<double>(delay) : 0.0;
    return Time::timeAsDouble() + d;
}

void Cancel(DelayedCall& call) {
    if (call.cancelled) return;
    call.cancelled = true;
    --detail::World::InvokeCount(call.host);
    ++I().cancelled;
}

void CompactCalls() {
    auto& s = I();
    if (s.walking > 0 || s.cancelled == 0) return;
    s.calls.erase(
        std::remove_if(s.calls.begin(), s.calls.end(), [](const DelayedCall& c) { return c.cancelled; }),
        s.calls.end());
    s.cancelled = 0;
}

}  // namespace

void MonoBehaviour::Invoke(const lang::Action<>& callback, float delay) {
    if (callback.IsEmpty()) throw lang::ArgumentNullException("callback");
    if (detail::World::IsGone(this)) return;
    I().calls.push_back({this, callback, DueIn(delay), 0.0, false});
    ++invokeCount_;
}

void MonoBehaviour::InvokeRepeating(const lang::Action<>& callback, float delay, float repeatRate) {
    if (callback.IsEmpty()) throw lang::ArgumentNullException("callback");
    if (!std::isfinite(repeatRate) || repeatRate <= 0.0F)
        throw lang::ArgumentOutOfRangeException("repeatRate", "The repeat rate must be positive.");
    if (detail::World::IsGone(this)) return;
    I().calls.push_back({this, callback, DueIn(delay), static_cast<double>(repeatRate), false});
    ++invokeCount_;
}

void MonoBehaviour::CancelInvoke() {
    if (invokeCount_ == 0) return;
    for (auto& call : I().calls)
        if (call.host == this) Cancel(call);
    CompactCalls();
}

void MonoBehaviour::CancelInvoke(const lang::Action<>& callback) {
    if (invokeCount_ == 0) return;
    for (auto& call : I().calls)
        if (call.host == this && !call.cancelled && call.callback == callback) Cancel(call);
    CompactCalls();
}

bool MonoBehaviour::IsInvoking() const {
    return invokeCount_ > 0;
}

bool MonoBehaviour::IsInvoking(const lang::Action<>& callback) const {
    if (invokeCount_ == 0) return false;
    for (const auto& call : I().calls)
        if (call.host == this && !call.cancelled && call.callback == callback) return true;
    return false;
}

void detail::ProcessInvokes() {
    auto& s = I();
    if (s.calls.empty()) return;
    const double now = Time::timeAsDouble();
    ++s.walking;
    const size_t n = s.calls.size();
    for (size_t i = 0; i < n; ++i) {
        if (s.calls[i].cancelled || !detail::Reached(now, s.calls[i].due)) continue;
        MonoBehaviour* host = s.calls[i].host;
        const bool active = host->gameObject()->activeInHierarchy();
        if (s.calls[i].repeatRate > 0.0) {
            const double next = s.calls[i].due + s.calls[i].repeatRate;
            s.calls[i].due = next > s.calls[i].due ? next : now + s.calls[i].repeatRate;
        } else {
            Cancel(s.calls[i]);
        }
        if (!active) continue;                          // due while inactive: dropped
        lang::Action<> callback = s.calls[i].callback;  // the list may grow during the call
        SafeCall([&] { callback.Invoke(); });
    }
    --s.walking;
    CompactCalls();
}

void detail::CancelInvokesOf(MonoBehaviour* host) {
    host->CancelInvoke();
}

void detail::ResetInvokes() {
    auto& s = I();
    s.calls.clear();
    s.walking = 0;
    s.cancelled = 0;
}

// ---- callbacks from engine layers ----

void MonoBehaviour::DeliverTo(GameObject* target, bool includeDisabled, uint32_t hooks,
                              void (*call)(MonoBehaviour*, void*), void* context) {
    if (!target || !target->activeInHierarchy()) return;
    if (hooks != 0 && (detail::World::HooksOf(target) & hooks) == 0) return;
    // The receivers are taken first: a call may add or remove components. An object with
    // a few behaviours keeps them listed with their hook bits (GameObject::ListBehaviours),
    // so they are taken without reading the other components; otherwise they are taken in
    // one walk, on the stack, more into a scratch list.
    constexpr std::size_t kOnStack = 16;
    static_assert(GameObject::kListed <= kOnStack);
    MonoBehaviour* onStack[kOnStack];
    std::size_t count = 0;
    std::optional<detail::ScratchVector<MonoBehaviour*>> more;
    if (GameObject::Listed listed; target->ListBehaviours(listed)) {
        for (uint32_t i = 0; i < listed.count; ++i)
            if (hooks == 0 || (listed.hooks[i] & hooks) != 0) onStack[count++] = listed.behaviours[i];
    } else {
        for (const auto& c : detail::World::ComponentsOf(target)) {
            Component* component = c.get();
            if (!component->isMonoBehaviour_ || (hooks != 0 && (component->hookMask_ & hooks) == 0)) continue;
            auto* b = static_cast<MonoBehaviour*>(component);
            if (count < kOnStack) {
                onStack[count++] = b;
                continue;
            }
            if (!more) {
                more.emplace();
                (*more)->assign(onStack, onStack + kOnStack);
            }
            (*more)->push_back(b);
            ++count;
        }
    }
    MonoBehaviour* const* receivers = more ? (*more)->data() : onStack;
    for (std::size_t i = 0; i < count; ++i) {
        MonoBehaviour* b = receivers[i];
        if (b->dead_ || b->dying_ || !b->awoken_ || !target->activeInHierarchy()) continue;
        if (!includeDisabled && !b->on_) continue;
        detail::SafeCall([&] { call(b, context); });
    }
}

// ---- routines ----

Coroutine MonoBehaviour::StartCoroutine(Routine routine) {
    return detail::StartRoutine(this, std::move(routine));
}

void MonoBehaviour::StopCoroutine(const Coroutine& routine) {
    detail::StopRoutine(this, routine);
}

void MonoBehaviour::StopAllCoroutines() {
    if (routineCount_ > 0) detail::StopRoutinesOf(this, false);
}

}  // namespace engine
