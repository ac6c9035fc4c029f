#pragma once
// IScriptActors: what a script's data object that stands for actors offers the
// game's instructions: the unit, and the bullet, it stands for, as the game's
// actor handles (a guid and an actor, which may have died since). The unit
// returns itself, the trigger record its _triggerUnit and _bullet.
// InstructionHelper (InstructionHelper.h) finds this interface on a data object.

namespace Korvo::Script {

template <class UnitHandle, class BulletHandle>
class IScriptActors {
public:
    using Unit = UnitHandle;
    using Bullet = BulletHandle;
    virtual ~IScriptActors() = default;
    // The unit the data object stands for.
    virtual UnitHandle GetScriptUnit() = 0;
    // The bullet it stands for; none by default.
    virtual BulletHandle GetScriptBullet() { return BulletHandle(); }
};

}  // namespace Korvo::Script
