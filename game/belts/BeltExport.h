#pragma once
// The exports of the belt's export row. An idle export (BeltExport) watches the loaded
// containers coming along the row, picks the farthest one still in reach, pulls its cargo to
// its check point and runs its claw (ExportAnim.h); the finished cargo turns into units
// through OnCatchEnd. ExportLayout places the exports evenly between the row's two ends.
// An advertisement cover (AdsExport) keeps the first export idle until a rewarded
// advertisement is watched.

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/input/PointerHandlers.h"
#include "engine/math/Vector3.h"
#include "game/belts/ExportAnim.h"
#include "lang/Delegate.h"

namespace TransmissionBelt {

class Cargo;
class CargoContainerMover;

struct MoverData {
    CargoContainerMover* mover = nullptr;
    float dis = 0.0F;
};

class BeltExport : public engine::MonoBehaviour {
public:
    BeltExport() = default;
    BeltExport(const BeltExport& other)
        : engine::MonoBehaviour(other),
          adsExport(other.adsExport),
          exportAnim(other.exportAnim),
          checkPoint(other.checkPoint),
          checkDis(other.checkDis) {}

    engine::Ref<engine::GameObject> adsExport;
    engine::Ref<Export::ExportAnim> exportAnim;
    engine::Ref<engine::Transform> checkPoint;
    lang::Action<Cargo*> OnCatchEnd;
    lang::Action<engine::Transform*, Cargo*> OnCatched;
    float checkDis = 1.0F;
    engine::Ref<engine::Transform> rightBorder;
    engine::Ref<Cargo> currentCargo;
    std::vector<MoverData> waitForExport;

    void Init(engine::Transform* border);
    // Nothing while covered or busy; otherwise picks a cargo and starts the claw on it.
    void ProcessCrago(float dt, const std::vector<engine::Ref<CargoContainerMover>>& containers);
    // Candidates: loaded containers strictly right of the check point, on the export row
    // (|y − the border's y| < 0.02) and nearer than checkDis; the farthest is taken.
    Cargo* FindClosestCargo(const std::vector<engine::Ref<CargoContainerMover>>& containers);
    Cargo* OnFindCargo();
    void onCatched(engine::Transform* parent, Cargo* cargo);
    void OnCatchEndRelay(Cargo* cargo);
    // Idle again at once: the claw reset and a cargo it held released.
    void Clear();
    bool Covered() const;
};

class ExportLayout : public engine::MonoBehaviour {
public:
    ExportLayout() = default;
    ExportLayout(const ExportLayout& other)
        : engine::MonoBehaviour(other),
          ExportPrefab(other.ExportPrefab),
          singleWidth(other.singleWidth),
          normalSpacing(other.normalSpacing),
          leftTrans(other.leftTrans),
          rightTrans(other.rightTrans) {}

    engine::Ref<BeltExport> ExportPrefab;
    float singleWidth = 1.28F;
    float normalSpacing = 1.28F;
    engine::Ref<engine::Transform> leftTrans;
    engine::Ref<engine::Transform> rightTrans;
    int MaxCount = 0;

    // New exports, one at each position of the line.
    std::vector<BeltExport*> Get(int count);
    // Positions for `count` exports of width w between left and right (at most MaxCount).
    std::vector<engine::Vector3> WorkLayout(const engine::Vector3& left, const engine::Vector3& right,
                                            float w, int count);
    static std::vector<engine::Vector3> SymmetricLayout(const engine::Vector3& start,
                                                        const engine::Vector3& dir, float spacing, float L,
                                                        float w, int count);
    static std::vector<engine::Vector3> StandardLayout(int n, float w, float L, const engine::Vector3& left,
                                                       const engine::Vector3& dir);
};

// The advertisement cover of an export: a click opens a rewarded advertisement; a watched one
// hides the cover.
class AdsExport : public engine::MonoBehaviour, public engine::IPointerClickHandler {
public:
    AdsExport() = default;
    AdsExport(const AdsExport& other) : engine::MonoBehaviour(other) {}

    void OnPointerClick(engine::PointerEventData& eventData) override;
    void OnSuccess(bool success);
};

}  // namespace TransmissionBelt
