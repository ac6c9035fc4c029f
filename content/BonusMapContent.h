#pragma once
// The board game's map content: the maps of the shipped levels (a 9 × 7 map: the clockwise
// pipe ring on the border with the start pipe in the middle of the bottom row, 7 × 5 board
// cells inside, each level with its walls, speed scales and fixed boards), the board template
// (pictures, charge skeleton, ice, advert lock, four side picks, bump), the body ball and the
// head ball of every skin, and the pictures and skeletons they show: board backgrounds by
// notch and level, board and choice icons, skin pictures. Registered by
// RegisterRuntimeContent after every engine reset.

#include <functional>
#include <string>
#include <vector>

class BonusBoard;
namespace engine {
class GameObject;
}

namespace KorvoContent {

inline const std::string kBonusBoardAddress = "BonusBoard/Board";
inline const std::string kBonusBodyBallAddress = "BonusBall/Body";
inline const std::string kPickSpineAddress = "BonusBoard/PickSpine";
inline const std::string kChargeSpineAddress = "BonusBoard/ChargeSpine";

// The map template of each shipped level's map.
const std::vector<std::string>& BonusMapAddresses();

// The board template at `address`, with the board component `addBoard` puts on its root
// (the board game's own board, or a mode's variant of it).
engine::GameObject* BuildBoardTemplate(const std::string& address,
                                       const std::function<BonusBoard*(engine::GameObject*)>& addBoard);

void RegisterBonusMapContent();

}  // namespace KorvoContent
