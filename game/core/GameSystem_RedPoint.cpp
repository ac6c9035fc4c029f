/*
 * Keeps a list of badge trees and turns game events into Show or Hide states on their nodes.
 * InitSystem only subscribes; the trees appear when GameDataLoaded reaches BuildTrees, which
 * creates each root before its children and computes the shop and bag states. From then on item,
 * shop and settlement events recompute those states from the save record, the tables and the
 * PendingModuleHooks callbacks, ignoring the event payloads. Writes go through SetState, which
 * looks up the root by key and lets that tree find the node.
 */
#include "game/core/GameSystem_RedPoint.h"

#include "config/gen/Tables.h"
#include "engine/LogConsole.h"
#include "framework/foundation/KorvoEventSystem.h"
#include "game/core/E_CustomEvent.h"
#include "game/core/PendingModuleHooks.h"
#include "game/core/SaveDataModule.h"
#include "game/gears/SettlementInfo.h"
#include "lang/EnumNames.h"
#include "lang/StableHash.h"

// The end of a level refreshes the shop badge; its payload is the battle's record.

namespace {

void LogMissingRoot(E_RedPoint key) {
    engine::Debug::LogError("The red point root [" + std::string(lang::EnumText(key)) +
                            "] is invalid,please add it first");
}

}  // namespace

GameSystem_RedPoint::~GameSystem_RedPoint() {
    Listen(false);
}

int32_t GameSystem_RedPoint::ChildKeyOf(const std::string& taskId) {
    // The cast keeps the 32 bits of the hash, so a key with the top bit set is negative; treat
    // these keys as identities, not as indexes or ordered values.
    return static_cast<int32_t>(lang::StableHash(taskId));
}

// The returned pointer is borrowed. It survives later growth of the list, since each tree is a
// separate heap object, and ends when the tree is removed or the list is cleared.
RedPoint* GameSystem_RedPoint::AddRoot(E_RedPoint nodeKey) {
    m_ListRedPointTrees.push_back(std::make_unique<RedPoint>(nodeKey));
    return m_ListRedPointTrees.back().get();
}

RedPoint* GameSystem_RedPoint::FindRoot(E_RedPoint nodeKey) const {
    if (nodeKey == E_RedPoint::None) return nullptr;
    for (const auto& root : m_ListRedPointTrees)
        if (root->NodeKey() == nodeKey) return root.get();
    return nullptr;
}

void GameSystem_RedPoint::Add(E_RedPoint rootKey, E_RedPoint nodeKey, E_RedPoint parentKey,
                              int32_t childKey) {
    RedPoint* root = FindRoot(rootKey);
    if (!root) {
        LogMissingRoot(rootKey);
        return;
    }
    auto node = std::make_unique<RedPoint>(nodeKey, childKey);
    // The tree takes ownership through the reference when it accepts the node; a node left in the
    // local pointer is freed on return.
    root->AddChild(node, parentKey);
}

void GameSystem_RedPoint::Remove(E_RedPoint rootKey, E_RedPoint nodeKey, int32_t childKey) {
    // Counting down with an unsigned index works because the test comes before the decrement: a
    // list of 3 visits 2, 1, 0 and an empty list ends at once.
    for (std::size_t i = m_ListRedPointTrees.size(); i-- > 0;) {
        if (m_ListRedPointTrees[i]->NodeKey() != nodeKey) continue;
        // The tree is moved out and its slot erased before Dispose runs, so during Dispose the
        // list holds neither this tree nor an empty pointer that FindRoot would dereference.
        std::unique_ptr<RedPoint> tree = std::move(m_ListRedPointTrees[i]);
        m_ListRedPointTrees.erase(m_ListRedPointTrees.begin() + static_cast<std::ptrdiff_t>(i));
        tree->Dispose();
        return;
    }
    if (RedPoint* root = FindRoot(rootKey)) root->RemoveChild(nodeKey, childKey);
}

RedPoint* GameSystem_RedPoint::FindNode(E_RedPoint rootKey, E_RedPoint nodeKey, int32_t childKey,
                                        bool log) const {
    RedPoint* root = FindRoot(rootKey);
    if (!root) {
        if (log) LogMissingRoot(rootKey);
        return nullptr;
    }
    // The root is matched by key alone, before the search among its children, so the child key
    // plays no part for it.
    if (nodeKey == root->NodeKey()) return root;
    RedPoint* node = root->GetChild(nodeKey, childKey);
    if (!node && log)
        engine::Debug::LogError("The red point node [" + std::string(lang::EnumText(nodeKey)) + "]  [" +
                                std::to_string(childKey) + "] is invalid,please add it first");
    return node;
}

void GameSystem_RedPoint::Bind(E_RedPoint rootKey, E_RedPoint nodeKey, int32_t childKey,
                               const RedPoint::Callback& callback) {
    RedPoint* node = FindNode(rootKey, nodeKey, childKey, true);
    if (!node) return;
    node->AddCallback(callback);
    // A badge that binds late gets the node's present state now instead of waiting for the next
    // change.
    node->Notify();
}

void GameSystem_RedPoint::UnBind(E_RedPoint rootKey, E_RedPoint nodeKey, int32_t childKey,
                                 const RedPoint::Callback& callback) {
    // The lookup does not log here, so unbinding after a tree has been dropped is a silent no-op,
    // whereas Bind reports a missing node.
    if (RedPoint* node = FindNode(rootKey, nodeKey, childKey, false)) node->RemoveCallback(callback);
}

void GameSystem_RedPoint::SetState(E_RedPoint rootKey, E_RedPoint nodeKey, int32_t childKey,
                                   ERedPointState state, int32_t data) {
    RedPoint* root = FindRoot(rootKey);
    if (!root) {
        LogMissingRoot(rootKey);
        return;
    }
    root->SetState(nodeKey, childKey, state, data);
}

// ---- the trees ----

void GameSystem_RedPoint::BuildTrees() {
    BuildTaskTree();
    // Update_Shop returns early until this flag is set, which keeps shop events that arrive before
    // the trees from logging a missing root. The flag and the root must both be in place before
    // the call below.
    m_ShopInited = true;
    AddRoot(E_RedPoint::Shop_Root);
    Update_Shop();
    BuildCarnivalTree();
    InitCardRedPoint();
}

void GameSystem_RedPoint::BuildTaskTree() {
    AddRoot(E_RedPoint::Task_Root);
    // These two group nodes must exist before the table rows are added, because each row names one
    // of them as its parent and a node without its parent is not added.
    Add(E_RedPoint::Task_Root, E_RedPoint::Task_Daily, E_RedPoint::Task_Root, -1);
    Add(E_RedPoint::Task_Root, E_RedPoint::Task_Weekly, E_RedPoint::Task_Root, -1);
    auto& tables = cfg::Tables::Instance();
    auto listOf = [](int32_t refreshDays) {
        // Only a value of exactly 1 counts as daily; 0, 7 or any other number goes under the
        // weekly node.
        return refreshDays == 1 ? E_RedPoint::Task_Daily : E_RedPoint::Task_Weekly;
    };
    for (const auto& row : tables.TblDailyTaskConfig().DataList())
        Add(E_RedPoint::Task_Root, E_RedPoint::Task_Daily_List, listOf(row->RefreshDays),
            ChildKeyOf(row->Id));
    for (const auto& row : tables.TblActivityTaskConfig().DataList())
        Add(E_RedPoint::Task_Root, E_RedPoint::Task_Activity_Reward_List, listOf(row->RefreshDays),
            ChildKeyOf(row->Id));
}

void GameSystem_RedPoint::BuildCarnivalTree() {
    constexpr E_RedPoint root = E_RedPoint::Carnival_Task_Root;
    AddRoot(root);
    // The tab index itself is the child key here, unlike the task nodes below, which use the hash
    // of their id.
    for (int32_t tab = 0; tab < 7; ++tab)
        Add(root, E_RedPoint::Carnival_Task_Tab_List, root, tab);
    auto& tables = cfg::Tables::Instance();
    for (const auto& row : tables.TblCarnivalDailyTaskConfig().DataList())
        Add(root, E_RedPoint::Carnival_Task_Daily_List, root, ChildKeyOf(row->Id));
    for (const auto& row : tables.TblCarnivalActivityTaskConfig().DataList())
        Add(root, E_RedPoint::Carnival_Activity_Reward_List, root, ChildKeyOf(row->Id));
}

std::vector<int32_t> GameSystem_RedPoint::Cards() const {
    const auto& list = PendingModuleHooks::Current().cardList;
    // Without an installed hook there are no cards, so the bag gets a root with no new nodes and
    // the badge loop does nothing.
    if (!list) return {};
    std::vector<int32_t> cards = list(true);
    const std::vector<int32_t> others = list(false);
    cards.insert(cards.end(), others.begin(), others.end());
    return cards;
}

// Can be run again when the card list has grown: an existing root is reused and the GetChild test
// keeps a card from getting a second node. Nodes of cards no longer listed are left in place.
void GameSystem_RedPoint::InitCardRedPoint() {
    RedPoint* bag = FindRoot(E_RedPoint::Bag_Root);
    if (!bag) bag = AddRoot(E_RedPoint::Bag_Root);
    for (int32_t card : Cards())
        if (!bag->GetChild(E_RedPoint::Bag_Item, card))
            Add(E_RedPoint::Bag_Root, E_RedPoint::Bag_Item, E_RedPoint::Bag_Root, card);
    UpDateBagRedPoint();
}

void GameSystem_RedPoint::UpDateBagRedPoint() {
    const GameSaveData* game = SaveDataModule::GameSave();
    if (!game) return;
    auto& tables = cfg::Tables::Instance();
    for (int32_t card : Cards()) {
        const ResSave held = game->GetRes(cfg::E_ResType::BoardCard, card);
        // A card below level 1 is skipped, not hidden, so its node keeps the state it had.
        if (held.lv < 1) continue;
        const auto row = tables.TblBonusBoard().GetById(card);
        const auto costs = row ? tables.TblCardLevelUp().GetOrDefault(row->Rare) : nullptr;
        // A level beyond the cost list (the last level) has nothing to upgrade to.
        const bool canUpgrade = costs && static_cast<std::size_t>(held.lv - 1) < costs->CardCostNum.size() &&
                                held.count >= costs->CardCostNum[static_cast<std::size_t>(held.lv - 1)];
        SetState(E_RedPoint::Bag_Root, E_RedPoint::Bag_Item, card,
                 canUpgrade ? ERedPointState::Show : ERedPointState::Hide, 0);
    }
}

void GameSystem_RedPoint::Update_Shop() {
    if (!m_ShopInited) return;
    const auto& canGet = PendingModuleHooks::Current().shopCanGetReward;
    // An unset hook counts as no reward, so the badge is hidden rather than left as it was.
    const bool show = canGet && canGet();
    SetState(E_RedPoint::Shop_Root, E_RedPoint::Shop_Root, -1,
             show ? ERedPointState::Show : ERedPointState::Hide, 0);
}

// ---- life and events ----

void GameSystem_RedPoint::InitSystem() {
    BaseSubSystem<GameSystem_RedPoint>::InitSystem();
    // Starts from an empty list, since BuildTrees appends roots without looking for existing ones,
    // and FindRoot would keep returning the older tree.
    m_ListRedPointTrees.clear();
    Listen(true);
}

void GameSystem_RedPoint::ReleaseSystem() {
    m_ListRedPointTrees.clear();
    Listen(false);
}

void GameSystem_RedPoint::OnItemUpdate(ResSave res) {
    (void)res;
    // The shop state is recomputed for every item change, whichever resource it was, because the
    // answer comes from the hook and not from the payload.
    Update_Shop();
    if (SaveDataModule::GameSave()) UpDateBagRedPoint();
}

void GameSystem_RedPoint::OnBuyShopItem(ShopItemData* item) {
    (void)item;
    Update_Shop();
}

void GameSystem_RedPoint::OnOpenShopBox(cfg::E_ShopType type, int32_t id) {
    (void)type;
    (void)id;
    Update_Shop();
}

void GameSystem_RedPoint::Listen(bool on) {
    // Makes repeated calls harmless: the destructor after ReleaseSystem finds the flag already
    // false, and a second InitSystem does not subscribe twice.
    if (listening_ == on) return;
    listening_ = on;
    KorvoEventSystem::Set(E_CustomEvent::ItemUpdate,
                          lang::Action<ResSave>(this, &GameSystem_RedPoint::OnItemUpdate), on);
    KorvoEventSystem::Set(E_CustomEvent::OnLevelSettlement,
                          lang::Action<SettlementInfo>(this, [this](SettlementInfo) { Update_Shop(); }), on);
    KorvoEventSystem::Set(E_CustomEvent::GameDataLoaded,
                          lang::Action<>(this, &GameSystem_RedPoint::BuildTrees), on);
    KorvoEventSystem::Set(E_CustomEvent::AdsRequestUpdateNextShopRequest,
                          lang::Action<>(this, &GameSystem_RedPoint::OnShopEvent), on);
    KorvoEventSystem::Set(E_CustomEvent::BuyShopItem,
                          lang::Action<ShopItemData*>(this, &GameSystem_RedPoint::OnBuyShopItem), on);
    KorvoEventSystem::Set(E_CustomEvent::OpenShopBox,
                          lang::Action<cfg::E_ShopType, int32_t>(this, &GameSystem_RedPoint::OnOpenShopBox),
                          on);
}
