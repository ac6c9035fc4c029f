#pragma once
// QuestManager: the scene component reserved for running quests of the quest model. It
// accepts and submits nothing; its creation and destruction hooks do nothing.

#include <cstdint>

#include "engine/core/MonoBehaviour.h"

class QuestManager : public engine::MonoBehaviour {
public:
    QuestManager() = default;
    QuestManager(const QuestManager& other) : engine::MonoBehaviour(other) {}

    bool AcceptQuest(int32_t id) {
        (void)id;
        return false;
    }
    bool SubmitQuest(int32_t id) {
        (void)id;
        return false;
    }
};
