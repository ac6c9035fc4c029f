/*
 * Moves cargo from passing containers into an export and works out where the exports stand. While
 * the claw is idle and no cover is shown, ProcessCrago looks for a container in reach, detaches
 * its cargo and starts the claw, whose callbacks return through onCatched and OnCatchEndRelay to
 * the export's public delegates. The claw's End flag is the busy state: a new search starts when
 * it is true. ExportLayout turns a requested count into positions and creates exports there; its
 * MaxCount is valid once Get has run the layout.
 */
#include "game/belts/BeltExport.h"

#include <algorithm>
#include <cmath>

#include "engine/LogConsole.h"
#include "engine/core/Object.h"
#include "game/belts/BattleSys_ConveyBelt.h"
#include "game/belts/Cargo.h"
#include "game/belts/CargoContainerMover.h"
#include "game/ui/LevelPageUtil.h"

namespace TransmissionBelt {

// ---- BeltExport ----

void BeltExport::Init(engine::Transform* border) {
    rightBorder = engine::Ref<engine::Transform>(border);
    // The claw is bound to this export's own methods rather than to OnCatched and OnCatchEnd, so
    // it uses whatever those delegates hold at the time of the call.
    if (Export::ExportAnim* anim = exportAnim.Get())
        anim->Init(lang::Action<engine::Transform*, Cargo*>(this, &BeltExport::onCatched),
                   lang::Action<Cargo*>(this, &BeltExport::OnCatchEndRelay));
}

bool BeltExport::Covered() const {
    engine::GameObject* cover = adsExport.Get();
    return cover && cover->activeSelf();
}

void BeltExport::ProcessCrago(float, const std::vector<engine::Ref<CargoContainerMover>>& containers) {
    Export::ExportAnim* anim = exportAnim.Get();
    if (Covered() || !anim || !anim->End) return;
    currentCargo = engine::Ref<Cargo>(FindClosestCargo(containers));
    if (Cargo* cargo = currentCargo.Get()) anim->Export(cargo);
}

Cargo* BeltExport::FindClosestCargo(const std::vector<engine::Ref<CargoContainerMover>>& containers) {
    engine::Transform* check = checkPoint.Get();
    engine::Transform* border = rightBorder.Get();
    if (!check || !border) return nullptr;
    const engine::Vector3 checkPos = check->position();
    const float rowY = border->position().y;
    for (const auto& ref : containers) {
        CargoContainerMover* container = ref.Get();
        if (!container || !container->HasCargo()) continue;
        const engine::Vector3 at = container->transform()->position();
        if (!(checkPos.x < at.x) || std::fabs(rowY - at.y) >= 0.02F) continue;
        // The distance is a straight line, so a check point above or below the row uses up part of
        // the reach: 0.3 above it with a checkDis of 0.5, a container must be less than 0.4 to the
        // right.
        const float dis = engine::Vector3::Distance(at, checkPos);
        if (dis < checkDis) waitForExport.push_back(MoverData{container, dis});
    }
    if (waitForExport.empty()) return nullptr;
    return OnFindCargo();
}

Cargo* BeltExport::OnFindCargo() {
    // The farthest candidate still in reach; of equally far ones the first in container order.
    const auto farthest = std::max_element(waitForExport.begin(), waitForExport.end(),
                                           [](const MoverData& a, const MoverData& b) { return a.dis < b.dis; });
    // Needs at least one candidate, which FindClosestCargo ensures. Of distances 0.4, 0.9 and 1.3
    // with a checkDis of 1.0, the first two are listed and 0.9 wins. The pointer is taken before
    // clear() invalidates the iterator, and the list must be emptied because the next search
    // appends to it.
    CargoContainerMover* container = farthest->mover;
    waitForExport.clear();
    Cargo* cargo = container->CurrentCargo();
    if (!cargo) return nullptr;
    engine::Transform* check = checkPoint.Get();
    cargo->transform()->SetParent(check, true);
    cargo->MoveTo(check->position());
    // Emptying the container keeps other exports from choosing the same cargo and leaves it free
    // to be loaded again.
    container->SetCurrentCargo(nullptr);
    return cargo;
}

void BeltExport::onCatched(engine::Transform* parent, Cargo* cargo) {
    if (!cargo) return;
    cargo->Stop();
    // Dropping the world position and then zeroing the local one puts the cargo exactly on
    // `parent`, and it moves along with it from then on.
    cargo->transform()->SetParent(parent, false);
    cargo->transform()->SetLocalPosition(engine::Vector3::zero);
    if (OnCatched) OnCatched(parent, cargo);
}

void BeltExport::OnCatchEndRelay(Cargo* cargo) {
    if (OnCatchEnd) OnCatchEnd(cargo);
}

void BeltExport::Clear() {
    if (Export::ExportAnim* anim = exportAnim.Get()) {
        anim->End = true;
        anim->Clear();
    }
    waitForExport.clear();
    Cargo* cargo = currentCargo.Get();
    // A cargo that is already inactive is just forgotten, not released here.
    if (cargo && cargo->gameObject()->activeInHierarchy())
        if (BattleSys_ConveyBelt* system = BattleSys_ConveyBelt::Instance()) system->ReleaseCargo(cargo);
    currentCargo = nullptr;
}

// ---- ExportLayout ----

std::vector<BeltExport*> ExportLayout::Get(int count) {
    std::vector<BeltExport*> made;
    engine::Transform* left = leftTrans.Get();
    engine::Transform* right = rightTrans.Get();
    BeltExport* prefab = ExportPrefab.Get();
    // Without both ends and a template no export is made, and MaxCount keeps its former value.
    if (!left || !right || !prefab) return made;
    for (const engine::Vector3& position :
         WorkLayout(left->position(), right->position(), singleWidth, count)) {
        BeltExport* copy = engine::Object::Instantiate(prefab, transform(), false);
        copy->transform()->SetPosition(position);
        copy->gameObject()->SetActive(true);
        made.push_back(copy);
    }
    return made;
}

std::vector<engine::Vector3> ExportLayout::WorkLayout(const engine::Vector3& left,
                                                      const engine::Vector3& right, float w, int count) {
    const float L = engine::Vector3::Distance(left, right);
    const engine::Vector3 dir = L <= 1e-5F ? engine::Vector3::zero : (right - left) / L;
    // A length of 11 and a width of 2 give floor(13 / 2) = 6. A width of zero or less gives 0,
    // which ends in the single middle position below. Requests above MaxCount are cut down without
    // notice, so callers may get fewer exports than they asked for.
    MaxCount = w > 0.0F ? static_cast<int>(std::floor((L + w) / w)) : 0;
    count = std::min(count, MaxCount);
    // Zero and negative counts land here too, so the result holds at least one position.
    if (count <= 1) return {left + (right - left) * 0.5F};
    if (count <= 3) return SymmetricLayout(left, dir, normalSpacing, L, w, count);
    return StandardLayout(count, w, L, left, dir);
}

std::vector<engine::Vector3> ExportLayout::SymmetricLayout(const engine::Vector3& start,
                                                           const engine::Vector3& dir, float spacing, float L,
                                                           float w, int count) {
    const engine::Vector3 centre = start + dir * (L / 2.0F);
    if (count == 3) {
        // `spacing` is the gap between neighbouring edges, so centres lie spacing + w apart: 1.28
        // + 1.28 = 2.56 with the default sizes. Unlike StandardLayout, the row isn't stretched to
        // fill L.
        const float s = spacing + w;
        return {centre - dir * s, centre, centre + dir * s};
    }
    if (count == 2) {
        const float s = spacing / 2.0F + w / 2.0F;
        return {centre - dir * s, centre + dir * s};
    }
    return {centre};
}

std::vector<engine::Vector3> ExportLayout::StandardLayout(int n, float w, float L,
                                                          const engine::Vector3& left,
                                                          const engine::Vector3& dir) {
    const float nf = static_cast<float>(n);
    // The gap takes up the length the exports leave over: n = 4, w = 2 and L = 11 give (11 - 8) /
    // 3 = 1, a margin of 0 and centres at 1, 4, 7 and 10. n must be above 1 or this divides by
    // zero; WorkLayout passes 4 or more.
    const float gap = (L - nf * w) / (nf - 1.0F);
    const float margin = (L - (nf * w + gap * (nf - 1.0F))) / 2.0F;
    std::vector<engine::Vector3> positions;
    for (int i = 0; i < n; ++i)
        positions.push_back(left + dir * (margin + (gap + w) * static_cast<float>(i) + w / 2.0F));
    return positions;
}

// ---- AdsExport ----

void AdsExport::OnPointerClick(engine::PointerEventData&) {
    engine::Debug::Log("Click");
    LevelPageUtil::OpenRewardAd("", "", lang::Action<bool>(this, &AdsExport::OnSuccess));
}

void AdsExport::OnSuccess(bool success) {
    // Without success the cover stays up and can be clicked again.
    if (success) gameObject()->SetActive(false);
}

}  // namespace TransmissionBelt
