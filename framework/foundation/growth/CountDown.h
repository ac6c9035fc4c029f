#pragma once
// A component that runs named countdowns on the engine's per-frame update and calls an
// action when each expires: once (then the countdown is gone) or repeatedly (keeping the
// excess time, so the period holds on average). An action fires at most once per
// countdown per frame, when the accumulated time is strictly above the period.
//
// A frame walks a snapshot of the countdowns, so an action may add or delete countdowns:
// a deleted one is not advanced or fired any more, an added one starts with the next frame.

#include <memory>
#include <string>

#include "engine/core/MonoBehaviour.h"
#include "lang/Delegate.h"
#include "lang/Dictionary.h"

class CountDownData {
public:
    float countDownTime = 0.0f;     // seconds per period
    float curCountDownTime = 0.0f;  // seconds accumulated
    bool canRepeat = false;
    lang::Action<> timeDownAction;
};

class CountDown : public engine::MonoBehaviour {
public:
    // Adds a countdown of `time` seconds under `key`, from 0 accumulated. A key in use
    // throws lang::ArgumentException (the existing countdown stays); an empty action throws
    // lang::ArgumentNullException ("action").
    void AddCoundDownAuction(const std::string& key, const lang::Action<>& action, float time,
                             bool canRepeat);
    // Removes the countdown of `key`; an absent key is no error.
    void DeleteCoundDownAuction(const std::string& key);
    void DeleteAll();
    std::int32_t Count() const { return countDownDatas.Count(); }
    bool Has(const std::string& key) const { return countDownDatas.ContainsKey(key); }

    void Update() override;
    // One frame of `deltaTime` seconds (what Update does with the frame's scaled time).
    void Advance(float deltaTime);

private:
    lang::Dictionary<std::string, std::shared_ptr<CountDownData>> countDownDatas;
};
