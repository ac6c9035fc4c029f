#pragma once
// Vibration: a long or a short buzz. The engine's phone vibration does nothing here; a
// device implementation may buzz long or short as asked.

namespace Korvo::Channel {

class VibrationSystem {
public:
    virtual ~VibrationSystem() = default;
    virtual void Vibrate(bool isLong) = 0;
};

class EnginePhoneVibration : public VibrationSystem {
public:
    void Vibrate(bool isLong) override { (void)isLong; }
};

}  // namespace Korvo::Channel
