#pragma once
// The quest model: quests with a mode, a state, links into a chain (Previous, Next) and a
// progress; a base holding that data, four quest kinds and a factory. Daily, carnival and
// activity tasks are run by the task system, not by this model: the factory makes nothing,
// and the manager component (QuestManager.h) accepts nothing.

#include <cstdint>
#include <memory>
#include <string>

enum class E_QuestMode : int32_t {
    None = 0,
    Main = 1,
    Minor = 2,
    Chain = 3,
    Daily = 4,
    Weekly = 5,
    Monthly = 6,
    Yearly = 7,
    Achievement = 8,
};

enum class E_QuestState : int32_t {
    None = 0,
    NotOpen = 1,
    Open = 2,
    Accept = 3,
    CanSubmit = 4,
    Finish = 5,
    Timeout = 6,
};

// A quest. Previous and Next are not owned: whoever keeps the quests keeps the chain.
class IQuest {
public:
    virtual ~IQuest() = default;
    virtual int32_t QuestID() const = 0;
    virtual E_QuestMode Mode() const = 0;
    virtual E_QuestState State() const = 0;
    virtual void SetState(E_QuestState value) = 0;
    virtual IQuest* Previous() const = 0;
    virtual void SetPrevious(IQuest* value) = 0;
    virtual IQuest* Next() const = 0;
    virtual void SetNext(IQuest* value) = 0;
    virtual float Progress() const = 0;
    virtual void SetProgress(float value) = 0;
};

// The data every quest kind shares; a kind supplies its Mode.
class QuestBase : public IQuest {
public:
    int32_t QuestID() const override { return questID; }
    E_QuestState State() const override { return state_; }
    void SetState(E_QuestState value) override { state_ = value; }
    IQuest* Previous() const override { return previous_; }
    void SetPrevious(IQuest* value) override { previous_ = value; }
    IQuest* Next() const override { return next_; }
    void SetNext(IQuest* value) override { next_ = value; }
    float Progress() const override { return progress_; }
    void SetProgress(float value) override { progress_ = value; }

    int32_t questID = 0;

private:
    E_QuestState state_ = E_QuestState::None;
    IQuest* previous_ = nullptr;
    IQuest* next_ = nullptr;
    float progress_ = 0.0F;
};

class MainQuest : public QuestBase {
public:
    E_QuestMode Mode() const override { return E_QuestMode::Main; }
};

class DailyQuest : public QuestBase {
public:
    E_QuestMode Mode() const override { return E_QuestMode::Daily; }
};

class SignInQuest : public QuestBase {
public:
    E_QuestMode Mode() const override { return E_QuestMode::Daily; }
};

class AchievementQuest : public QuestBase {
public:
    E_QuestMode Mode() const override { return E_QuestMode::Achievement; }
};

// Placeholders: no quest is made from an id.
class QuestFactory {
public:
    QuestFactory() = delete;
    static std::unique_ptr<IQuest> CreateQuest(const std::string& id, E_QuestMode mode) {
        (void)id;
        (void)mode;
        return nullptr;
    }
    static std::unique_ptr<IQuest> CreateMainQuest(const std::string& id) {
        (void)id;
        return nullptr;
    }
};
