#pragma once
// BaseManager<T>: the lazily created, process-wide manager of kind T. Instance() makes the
// one T on first use (once, also when two threads ask at once) through T's parameterless
// constructor, which T keeps private and opens to the singleton base:
//   class BonusCardsMgr : public BaseManager<BonusCardsMgr> {
//       friend class KorvoCommon::SingletonCSharp<BonusCardsMgr>;
//       BonusCardsMgr() = default;
//   };

#include "framework/foundation/SingletonCSharp.h"

template <class T>
class BaseManager : public KorvoCommon::SingletonCSharp<T> {
protected:
    BaseManager() = default;
};
