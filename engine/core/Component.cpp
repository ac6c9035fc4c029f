/*
 * Forwards a component's name and tag to its game object, with fallbacks while it is detached, and
 * implements Behaviour's enabled switch.
 */
#include "engine/core/Component.h"

#include "engine/core/Behaviour.h"
#include "engine/core/EngineInternal.h"

namespace engine {

namespace {
// The accessors return references, so the fallbacks need storage that outlives the call.
const std::string kNoName;
const std::string kUntagged = "Untagged";
}  // namespace

Component::Component() = default;

// Only the user-visible enabled flag is copied; the engine part starts fresh.
Component::Component(const Component& other) : Object(other), enabled_(other.enabled_) {}

Component::~Component() = default;

const std::string& Component::name() const {
    return gameObject_ ? gameObject_->name() : kNoName;
}

void Component::SetName(std::string name) {
    if (gameObject_) gameObject_->SetName(std::move(name));
}

const std::string& Component::tag() const {
    return gameObject_ ? gameObject_->tag() : kUntagged;
}

void Component::SetTag(std::string tag) {
    if (gameObject_) gameObject_->SetTag(std::move(tag));
}

bool Component::CompareTag(std::string_view tag) const {
    return gameObject_ && gameObject_->CompareTag(tag);
}

void Behaviour::SetEnabled(bool value) {
    if (enabled_ == value) return;
    enabled_ = value;
    // The flag is stored before the refresh; a detached or destroyed behaviour only keeps the new
    // value.
    if (gameObject_ && !dead_) detail::World::Refresh(this);
}

bool Behaviour::isActiveAndEnabled() const {
    return on_ && gameObject_ && gameObject_->activeInHierarchy();
}

}  // namespace engine
