#pragma once
// GameSystem_RedPoint: the game system that owns the red-point trees (RedPoint.h), builds
// them once the game record has loaded (GameDataLoaded) and keeps the shop and bag badges
// current from game events. The task system sets the task and carnival badges; badge
// objects bind to nodes (RedPointUIItem).
//
// The trees, built in this order:
//   Task_Root      Task_Daily, Task_Weekly; a Task_Daily_List node per daily task and a
//                  Task_Activity_Reward_List node per activity task, under Task_Daily when
//                  the row's RefreshDays is 1, else under Task_Weekly;
//   Shop_Root      no children; shows while the shop has a reward to collect;
//   Carnival_Task_Root  seven Carnival_Task_Tab_List nodes [0..6], a node per carnival
//                  daily task and per carnival activity task, all under the root;
//   Bag_Root       a Bag_Item node [card id] per carried card, then per other card; a card
//                  of level 1 or more shows when it holds enough copies for its next level.
// Task child keys are ChildKeyOf(task id); the task system and pages use the same function.
//
// Binding or setting on a missing root logs
//   "The red point root [<key>] is invalid,please add it first"
// and binding a missing node
//   "The red point node [<key>]  [<child key>] is invalid,please add it first";
// setting a missing node changes nothing. Main thread only.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "config/ResSave.h"
#include "game/core/BaseSubSystem.h"
#include "game/core/RedPoint.h"

namespace cfg {
enum class E_ShopType : int32_t;
}
struct ShopItemData;

class GameSystem_RedPoint : public BaseSubSystem<GameSystem_RedPoint> {
public:
    GameSystem_RedPoint() = default;
    ~GameSystem_RedPoint() override;

    // The child key of a task's node: the 32-bit stable hash of its id.
    static int32_t ChildKeyOf(const std::string& taskId);

    // Appends a new root (child key -1); a second root of a key is never found.
    RedPoint* AddRoot(E_RedPoint nodeKey);
    // The first root of that key; null for None or a missing key.
    RedPoint* FindRoot(E_RedPoint nodeKey) const;
    // Makes node (nodeKey, childKey) and offers it to the tree of rootKey, under the node
    // of key parentKey. Nothing when the root or the parent is missing.
    void Add(E_RedPoint rootKey, E_RedPoint nodeKey, E_RedPoint parentKey, int32_t childKey);
    // When a root (searched from the newest) has key nodeKey, disposes and drops that tree;
    // otherwise removes the matching nodes from the tree of rootKey.
    void Remove(E_RedPoint rootKey, E_RedPoint nodeKey, int32_t childKey);
    // Attaches a callback to a node (the root itself when nodeKey is the root's key, the
    // child key then ignored) and at once calls all of that node's callbacks.
    void Bind(E_RedPoint rootKey, E_RedPoint nodeKey, int32_t childKey, const RedPoint::Callback& callback);
    void UnBind(E_RedPoint rootKey, E_RedPoint nodeKey, int32_t childKey, const RedPoint::Callback& callback);
    void SetState(E_RedPoint rootKey, E_RedPoint nodeKey, int32_t childKey, ERedPointState state,
                  int32_t data);
    const std::vector<std::unique_ptr<RedPoint>>& Trees() const { return m_ListRedPointTrees; }

    // Recomputes every card badge.
    void UpDateBagRedPoint();
    // Adds the bag tree (once), the card nodes not listed yet, and computes the badges.
    void InitCardRedPoint();
    // The shop badge, once the shop tree exists.
    void Update_Shop();

    void InitSystem() override;
    void ReleaseSystem() override;
    void OnDataTableLoaded() override {}
    void OnNewDayReset() override { Update_Shop(); }

private:
    void BuildTrees();
    void BuildTaskTree();
    void BuildCarnivalTree();
    RedPoint* FindNode(E_RedPoint rootKey, E_RedPoint nodeKey, int32_t childKey, bool log) const;
    std::vector<int32_t> Cards() const;
    void Listen(bool on);

    // Event handlers.
    void OnItemUpdate(ResSave res);
    void OnShopEvent() { Update_Shop(); }
    void OnBuyShopItem(ShopItemData* item);
    void OnOpenShopBox(cfg::E_ShopType type, int32_t id);

    std::vector<std::unique_ptr<RedPoint>> m_ListRedPointTrees;
    bool m_ShopInited = false;
    bool listening_ = false;
};
