#pragma once
// Hooks of objects that want to hear from a plain pool. The pools call
// GetFromPool when the object is taken and ReleaseToPool when it is given back;
// CreateByPool and DisposeByPool are part of the contract for implementers.

namespace KorvoCommon {

class IPoolObject {
public:
    virtual ~IPoolObject() = default;
    virtual void GetFromPool() = 0;
    virtual void ReleaseToPool() = 0;
    virtual void CreateByPool() = 0;
    virtual void DisposeByPool() = 0;
};

}  // namespace KorvoCommon
