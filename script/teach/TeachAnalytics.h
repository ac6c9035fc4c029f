#pragma once
// The analytics manager's guide-step report, in the form the tutorial needs: a guide
// step is marked once in the tutorial save record and sent as the analytics event
// "newbee_guide". The game interface's analytics manager takes this over when it
// lands (same namespace, class and operation).

#include <cstdint>

namespace Korvo::Analytics {

class Manager {
public:
    Manager() = delete;

    // For a guide id from 10000 to 10999 whose mark (element id - 9999 of
    // TeachSaveData::Guide) exists and is 0: sets it to 1 and saves "TeachData" at
    // once. Then, for an id that names a step of cfg::newbee_guide, sends
    // "newbee_guide" with "step" = the step's name ("Step3"); other ids send nothing.
    static void ShowTeachEvent(int32_t guideId);
};

}  // namespace Korvo::Analytics
