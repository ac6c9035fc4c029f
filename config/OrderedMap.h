#pragma once
// The insertion-ordered map of the tables (DataMap of map tables, map fields): the
// language layer's Dictionary, so iteration follows the order of the JSON text.

#include "lang/Dictionary.h"

namespace cfg {

template <class K, class V>
using OrderedMap = lang::Dictionary<K, V>;

}  // namespace cfg
