#pragma once
// Cmpt_RotateSword: the orbiting blades of a unit. Up to `max` blades (bullets of the row
// `bulletKey`) circle the unit at `distance`, one more every `interval` seconds while fewer
// exist, evenly spread and facing along the orbit; a lost blade is replaced `interval` seconds
// after the loss. MainPanelBtn: a button that opens a page. QeltTest: an empty test component.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "config/gen/Battle.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "framework/runtime/ActorMonoCmpt.h"
#include "framework/runtime/E_UIPageType.h"
#include "framework/runtime/IUpdate.h"
#include "framework/runtime/buttons/UITweenButton.h"
#include "game/core/actor/ActorGuid.h"

class UnitActor;
class BulletActor;
class EmitterConfig;

class Cmpt_RotateSword final : public ActorMonoCmpt<UnitActor>, public IUpdate {
public:
    Cmpt_RotateSword() = default;
    Cmpt_RotateSword(const Cmpt_RotateSword& other)
        : ActorMonoCmpt<UnitActor>(other),
          emitter(other.emitter),
          bulletKey(other.bulletKey),
          centerOffset(other.centerOffset),
          max(other.max),
          interval(other.interval),
          speed(other.speed),
          distance(other.distance),
          clockwise(other.clockwise) {}

    // The emitter settings (by name) passed with every blade.
    std::string emitter;
    std::string bulletKey;
    engine::Vector3 centerOffset;
    int32_t max = 4;
    float interval = 1.0F;
    float speed = 90.0F;
    int32_t distance = 2;
    bool clockwise = false;

    const std::vector<ActorGuid<BulletActor>>& Bullets() const { return _bullets; }

    bool Enabled() const override { return ActorMonoCmpt<UnitActor>::Enabled(); }
    void OnUpdate(float dt) override;

protected:
    void OnInitEnd() override;
    void OnRelease() override;

private:
    void Launch();

    std::shared_ptr<const cfg::BulletConfig> _bulletConfig;
    float _createTime = 0.0F;
    float _updateTime = 0.0F;
    std::vector<ActorGuid<BulletActor>> _bullets;
};

class MainPanelBtn : public engine::MonoBehaviour {
public:
    MainPanelBtn() = default;
    MainPanelBtn(const MainPanelBtn& other)
        : engine::MonoBehaviour(other), btn(other.btn), pageType(other.pageType) {}

    engine::Ref<UITweenButton> btn;
    E_UIPageType pageType = E_UIPageType::None;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Open();
};

class QeltTest : public engine::MonoBehaviour {
public:
    QeltTest() = default;
    QeltTest(const QeltTest& other) : engine::MonoBehaviour(other), rotateDir(other.rotateDir) {}

    bool rotateDir = false;
    void Update() override {}
};
