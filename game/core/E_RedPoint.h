/*
 * Defines two enums with explicit values, each followed by a list of its member names; a new
 * member has to be added in both places.
 */
#pragma once
// The keys of the game's red-point trees and the states of a red point.

#include <cstdint>

#include "lang/EnumNames.h"

enum class E_RedPoint : int32_t {
    None = 0,
    Shop_Root = 1,
    Shop_Item = 2,
    Task_Root = 3,
    Task_Daily = 4,
    Task_Weekly = 5,
    Task_Daily_List = 6,
    Task_Activity_Reward_List = 7,
    Carnival_Task_Root = 8,
    Carnival_Task_Tab_List = 9,
    Carnival_Task_Daily_List = 10,
    Carnival_Activity_Reward_List = 11,
    Bag_Root = 12,
    Bag_Item = 13,
};
// The names follow the order of the values, 0 to 13.
KORVO_ENUM_NAMES(E_RedPoint, None, Shop_Root, Shop_Item, Task_Root, Task_Daily, Task_Weekly, Task_Daily_List,
                 Task_Activity_Reward_List, Carnival_Task_Root, Carnival_Task_Tab_List,
                 Carnival_Task_Daily_List, Carnival_Activity_Reward_List, Bag_Root, Bag_Item)

enum class ERedPointState : int32_t {
    // Zero is a state of its own, distinct from Hide.
    None = 0,
    Show = 1,
    Hide = 2,
};
KORVO_ENUM_NAMES(ERedPointState, None, Show, Hide)
