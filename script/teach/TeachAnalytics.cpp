/*
 * Marks a tutorial step in the save record and reports it as an analytics event; the two parts are
 * independent, so a step already marked still sends its event.
 */
#include "script/teach/TeachAnalytics.h"

#include <string>

#include "channel/AnalyticsHelper.h"
#include "config/gen/Enums.h"
#include "game/core/SaveDataModule.h"
#include "game/core/SaveRecordNow.h"

namespace Korvo::Analytics {

void Manager::ShowTeachEvent(int32_t guideId) {
    if (guideId >= 10000 && guideId <= 10999) {
        if (TeachSaveData* save = SaveDataModule::TeachSave()) {
            // Id 10000 gives element 1 and 10999 gives element 1000, so element 0 is not touched
            // here.
            const auto mark = static_cast<std::size_t>(guideId - 9999);
            if (mark < save->Guide.size() && save->Guide[mark] == 0) {
                save->Guide[mark] = 1;
                SaveRecordNow(save);
            }
        }
    }
    const std::string step(lang::EnumName(cfg::newbee_guide{guideId}));
    if (!step.empty()) AnalyticsHelper::SendCustomEvent("newbee_guide", {{"step", step}});
}

}  // namespace Korvo::Analytics
