#pragma once
// LunvikAdapter: the adapter singleton of the publisher's analytics. No publisher receiver is
// connected in this system: its operations do nothing and nothing calls them; a receiver, when
// one is attached, takes their place.

#include <string>

#include "framework/foundation/SingletonCSharp.h"

namespace Korvo::Channel::Analytics {

class LunvikAdapter : public KorvoCommon::SingletonCSharp<LunvikAdapter> {
public:
    bool needInit = true;
    const std::string& Uid() const { return _uid; }

    void Init() {}
    void SendCustomEvent(const std::string& eventName, const std::string& value) {
        (void)eventName;
        (void)value;
    }
    template <class T>
    void SendCustomEvent(const std::string& eventName, const T& value) {
        (void)eventName;
        (void)value;
    }

private:
    friend class KorvoCommon::SingletonCSharp<LunvikAdapter>;
    LunvikAdapter() = default;
    std::string _uid;
};

}  // namespace Korvo::Channel::Analytics
