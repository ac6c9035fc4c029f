#pragma once
// RewardBox: one of the three boxes of a level card. The boxes of level L are numbered
// 3L-2, 3L-1 and 3L; a box's state is its entry in the level record (none, can reward,
// rewarded). A ready box grants the chapter-box row's rewards (row 0's when the number has no
// row) once: the grant and the rewarded mark are stored together before anything is shown, so
// closing the page or quitting during the opening never grants it again. Any other box shows
// its content in the reward tip. The first box of a level shows the level's target wave.

#include <cstdint>
#include <memory>
#include <vector>

#include "config/ResSave.h"
#include "config/gen/Tables.h"
#include "engine/animation/Animation.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/LevelSaveData.h"

class RewardBox : public engine::MonoBehaviour {
public:
    static inline const std::string kWaveLabelKey = "RewardBox_01";

    RewardBox() = default;
    RewardBox(const RewardBox& other)
        : engine::MonoBehaviour(other),
          RewardObj(other.RewardObj),
          MaskObj(other.MaskObj),
          RewardedObj(other.RewardedObj),
          LightObj(other.LightObj),
          RewardAnim(other.RewardAnim),
          RewardBoxBtn(other.RewardBoxBtn),
          TipText(other.TipText) {}

    engine::Ref<engine::GameObject> RewardObj;
    engine::Ref<engine::GameObject> MaskObj;
    engine::Ref<engine::GameObject> RewardedObj;
    engine::Ref<engine::GameObject> LightObj;
    engine::Ref<engine::Animation> RewardAnim;
    engine::Ref<engine::Button> RewardBoxBtn;
    engine::Ref<engine::Text> TipText;

    // The box numbers of a level: 3L-2+index.
    static int32_t BoxNumber(int32_t level, int32_t index) { return 3 * level - 2 + index; }
    // The chapter-box row of a number, or row 0's when it has none (null without either).
    static std::shared_ptr<const cfg::tbl::ChapterBoxConfig> RowOf(int32_t rewardId);

    void SetReawrdBox(int32_t level, int32_t index);
    void SetState(E_LvRewardType type);
    void SetLabel();
    void OnRewaradBoxBtnClick();
    void GetReward();

    int32_t RewardId() const { return m_RewardId; }
    E_LvRewardType State() const { return _state; }
    bool IsFirst() const { return isfirst; }
    int32_t TargetWave() const { return targetWave; }
    const std::vector<ResSave>& RewardList() const { return m_RewardList; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    LvRewardData* Entry() const;

    std::shared_ptr<const cfg::tbl::ChapterBoxConfig> m_CurConfig;
    int32_t m_RewardId = 0;
    std::vector<ResSave> m_RewardList;
    int32_t targetWave = 0;
    bool isfirst = false;
    E_LvRewardType _state = E_LvRewardType::None;
    bool _listening = false;
};
