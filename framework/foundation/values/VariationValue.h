#pragma once
// A reference that remembers whether the last update brought a different object.
// T is a pointer or a smart pointer; objects are compared by identity (address), never
// by value. One thread at a time.

namespace KorvoCommon {

template <class T>
class VariationValue {
public:
    T currentFrameValue{};
    T previousFrameValue{};
    bool isChangeValue = true;

    // Stores the new value; changed when it is another object than the one before.
    void UpdateValue(T CurrentFrameValue) {
        currentFrameValue = CurrentFrameValue;
        isChangeValue = !(currentFrameValue == previousFrameValue);
        previousFrameValue = currentFrameValue;
    }
    // Reads as unchanged until the next update; the values are kept.
    void Reset() { isChangeValue = false; }
};

}  // namespace KorvoCommon
