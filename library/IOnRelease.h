#pragma once

namespace Korvo {

// The reset hook of pooled objects: a pool calls OnRelease when an object is handed
// back, so that the object can return itself to a clean state.
class IOnRelease {
public:
    virtual ~IOnRelease() = default;
    virtual void OnRelease() = 0;
};

}  // namespace Korvo
