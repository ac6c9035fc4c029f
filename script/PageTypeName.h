#pragma once
// The name of a page type as written in E_UIPageType ("UI_TeachMask"), or its
// number for a value without a name. Suspend tags of page closing are made from it.

#include <string>

#include "framework/runtime/E_UIPageType.h"

namespace Korvo::Script {

std::string PageTypeName(E_UIPageType page);

}  // namespace Korvo::Script
