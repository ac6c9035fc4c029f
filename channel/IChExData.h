#pragma once
// IChExData: a channel-specific record of another subsystem, listed in a channel
// configuration's extraData. Each kind is read from the configuration's text under the name
// its "$type" member gives, through the kinds registered here; a name that no kind was
// registered under is an error of the configuration, so nothing but the registered kinds is
// ever made from a text.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace Korvo::Channel {

class IChExData {
public:
    virtual ~IChExData() = default;
};

class ChannelExtraDataKinds {
public:
    // Makes a record of one kind from its JSON object (without its "$type" member); throws
    // lang::FormatException when the object does not fit.
    using Reader = std::function<std::shared_ptr<IChExData>(const nlohmann::ordered_json& node)>;

    ChannelExtraDataKinds() = delete;

    // Registers (or replaces) the reader of a kind name. Content start-up calls it.
    static void Register(const std::string& kind, Reader reader);
    // The record a "$type"-tagged JSON object describes; lang::FormatException naming the
    // kind when it is unknown or its object does not fit.
    static std::shared_ptr<IChExData> Read(const nlohmann::ordered_json& node);
    // Forgets every registered kind (tests).
    static void Reset();
};

}  // namespace Korvo::Channel
