/*
 * Reacts to the battle's launch, release and placement calls by switching components on the
 * spawned objects. A launch sets both bullet switches afresh from the current owner, and a release
 * clears them.
 */
#include "game/modes/hole/HoleSpawnFollowers.h"

#include "config/gen/Tables.h"
#include "engine/core/GameObject.h"
#include "game/battle/BulletActor.h"
#include "game/battle/UnitActor.h"
#include "game/modes/dragon/MapFollowers.h"
#include "game/modes/hole/HoleEnemies.h"

namespace {

// Either tag is enough; a bullet without an owner never hurts the board.
bool HurtsTheBoard(const UnitActor* owner) {
    if (!owner) return false;
    const auto tags = static_cast<int64_t>(owner->Tags());
    return (tags & (static_cast<int64_t>(cfg::E_TagType::Little) | static_cast<int64_t>(cfg::E_TagType::Boss))) != 0;
}

// Switching off a component that was never added leaves the object untouched.
template <class C>
void Switch(engine::GameObject& object, bool on) {
    C* component = object.GetComponent<C>();
    if (!component) {
        if (!on) return;
        component = object.AddComponent<C>();
    }
    component->SetEnabled(on);
}

}  // namespace

void HoleSpawnFollowers::OnBulletLaunched(BulletActor& bullet) {
    engine::GameObject& object = *bullet.gameObject();
    bullet.SetScale(cfg::Tables::Instance().TblHoleDigGameConfig().BulletScale());
    Switch<MoveWithMap>(object, true);
    Switch<HoleBulletAtkBoard>(object, HurtsTheBoard(bullet.Owner()));
}

void HoleSpawnFollowers::OnBulletReleased(BulletActor& bullet) {
    engine::GameObject& object = *bullet.gameObject();
    Switch<MoveWithMap>(object, false);
    Switch<HoleBulletAtkBoard>(object, false);
}

void HoleSpawnFollowers::OnEffectPlaced(engine::GameObject& effect, bool attached) {
    // Following the shaft as well would move an attached effect twice.
    Switch<MoveWithMap>(effect, !attached);
}
