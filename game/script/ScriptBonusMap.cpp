// The board game's map as the bonus map of FrozenGear (BattleScriptSeams.h).

#include "game/modes/BoardComponents.h"
#include "game/modes/BonusBoard.h"
#include "game/modes/BonusMap.h"
#include "game/script/BattleScriptSeams.h"

namespace Korvo::Script {

namespace {

// Boards are named by their actor id, which no other actor of the run takes, so a
// board taken off the map meanwhile is simply not found.
class BoardGameMap final : public IScriptBonusMap {
public:
    void AllBoard(std::vector<ScriptBoard>& out) const override {
        const BonusMap* map = BonusMap::Instance();
        if (!map) return;
        for (const BonusBoard* board : map->AllBoard()) {
            const Cmpt_Freeze* ice = board ? board->cmptFreeze.Get() : nullptr;
            if (!ice) continue;  // an empty cell, or a board that cannot freeze
            out.push_back({board->GUID(), board->transform()->position(), ice->FreezeCount()});
        }
    }
    void Freeze(uint64_t boardId, int32_t layers) override {
        const BonusMap* map = BonusMap::Instance();
        if (!map) return;
        for (BonusBoard* board : map->AllBoard())
            if (board && board->GUID() == boardId) {
                if (Cmpt_Freeze* ice = board->cmptFreeze.Get()) ice->Freeze(layers);
                return;
            }
    }
};

}  // namespace

IScriptBonusMap* ScriptBonusMap() {
    if (IScriptBonusMap* installed = IScriptBonusMap::Current()) return installed;
    static BoardGameMap boardGame;
    return BonusMap::Instance() ? &boardGame : nullptr;
}

}  // namespace Korvo::Script
