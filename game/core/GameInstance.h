#pragma once
// GameInstance: the one scene object that starts the game. The start scene makes it; when it
// is created it runs the start-up, in this order:
//   1. the handler of task failures nobody observed ("未捕获异常: {0}" to the error log);
//   2. BaseGameInstance::Instance() is this object;
//   3. no vertical sync; 4. 60 frames per second; 5. one touch at a time;
//   6. it survives scene changes;
//   7. the channel starts (ChannelUtil::InitPlatform) with the channel-ready step below;
//   8. the analytics adapter starts; 9. loading step 0 is reported.
// Channel ready: the advert helpers start; when the channel configuration asks for the debug
// tool (GM), one copy of gmPrefab is made under this object, in its local space.
// On its first frame it adds its modules, in this order: game system, sound, UI, save data,
// prefab pool, gameplay (each taken from its children when one is there); then the gameplay
// module starts the first game mode and loading step 1 is reported. Frames, focus, pause,
// quit and destruction are the base's.

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "framework/runtime/BaseGameInstance.h"

class GameInstance : public BaseGameInstance {
public:
    GameInstance() = default;

    // The template of the debug tool, set by the start scene.
    engine::Ref<engine::GameObject> gmPrefab;

    // The unobserved-task handler: logs the failure, nothing more.
    static void LogUnobservedTaskException(const std::exception& exception);

protected:
    void Awake() override;
    void InitGameModule() override;

private:
    void OnChannelReady();
};
