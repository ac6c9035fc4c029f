#pragma once
// The shared pool of insertion-ordered dictionaries (lang::Dictionary<TKey,
// TValue>), cleared when given back. Registered under the dictionary type itself,
// so ObjectPoolUtility.ReleaseToPool finds it through a dictionary's own type.

#include "framework/foundation/pools/StaticObjectPool.h"
#include "lang/Dictionary.h"

namespace KorvoCommon {

template <class TKey, class TValue>
class DictPool : public detail::StaticObjectPool<DictPool<TKey, TValue>, lang::Dictionary<TKey, TValue>> {
public:
    using Dict = lang::Dictionary<TKey, TValue>;
    static std::shared_ptr<ObjectPoolBase<Dict>> CreatePool() {
        auto pool = std::make_shared<ObjectPoolBase<Dict>>(
            nullptr, lang::Action<Dict&>(static_cast<void (*)(Dict&)>([](Dict& d) { d.Clear(); })));
        GlobalObjectPoolRegistry::Register(typeid(Dict), pool);
        return pool;
    }
};

}  // namespace KorvoCommon
