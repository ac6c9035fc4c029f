/*
 * Keeps named countdowns in a dictionary and advances them by each frame's delta time. Advance
 * copies the entries, fires the expired ones, and removes finished one-shot countdowns in a second
 * pass.
 */
#include "framework/foundation/growth/CountDown.h"

#include <utility>
#include <vector>

#include "engine/core/Time.h"
#include "lang/Exceptions.h"

void CountDown::AddCoundDownAuction(const std::string& key, const lang::Action<>& action, float time,
                                    bool canRepeat) {
    // Rejected before anything is stored, because Advance calls the action without checking it.
    if (!action) throw lang::ArgumentNullException("action");
    auto data = std::make_shared<CountDownData>();
    data->countDownTime = time;
    data->canRepeat = canRepeat;
    data->timeDownAction = action;
    countDownDatas.Add(key, std::move(data));
}

void CountDown::DeleteCoundDownAuction(const std::string& key) {
    countDownDatas.Remove(key);
}

void CountDown::DeleteAll() {
    countDownDatas.Clear();
}

void CountDown::Update() {
    Advance(engine::Time::deltaTime());
}

void CountDown::Advance(float deltaTime) {
    // The shared pointers keep a countdown's data alive even when its own action deletes the
    // entry.
    std::vector<std::pair<std::string, std::shared_ptr<CountDownData>>> snapshot;
    snapshot.reserve(static_cast<std::size_t>(countDownDatas.Count()));
    for (const auto& [key, data] : countDownDatas)
        snapshot.emplace_back(key, data);

    std::vector<std::pair<std::string, std::shared_ptr<CountDownData>>> finished;
    for (auto& [key, data] : snapshot) {
        // Deleted (or replaced) by an action earlier in this frame: leave it alone.
        if (countDownDatas.GetValueOrDefault(key) != data) continue;
        data->curCountDownTime += deltaTime;
        if (data->curCountDownTime > data->countDownTime) {
            data->timeDownAction();
            if (data->canRepeat) {
                // Just one period is taken off: at a period of 1 s, 1.2 s leaves 0.2 s, and 3.5 s
                // leaves 2.5 s, which fires again next frame.
                data->curCountDownTime -= data->countDownTime;
            } else {
                finished.emplace_back(key, data);
            }
        }
    }
    for (const auto& [key, data] : finished) {
        // The pointer comparison spares a new countdown that an action stored under the same key
        // after deleting the finished one.
        if (countDownDatas.GetValueOrDefault(key) == data) countDownDatas.Remove(key);
    }
}
