#pragma once
// The two show rules of the channels: something appears only on the listed channels.
//   ChannelShow           a show rule (IShowRule, for a Cmpt_Show's list): Show() is true when the list holds the channel name of
//                         this build's configuration;
//   ChannelShowOnEnable   a component that deactivates its own object, whenever it is
//                         enabled, unless the list holds that name.
// An empty list shows nothing on any channel.

#include <string>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "framework/runtime/redpoint/Cmpt_Show.h"

namespace Korvo::Channel {

class ChannelShow : public IShowRule {
public:
    std::vector<std::string> showChannel{"editor"};

    bool Show() const override;
};

class ChannelShowOnEnable : public engine::MonoBehaviour {
public:
    ChannelShowOnEnable() = default;
    ChannelShowOnEnable(const ChannelShowOnEnable& other)
        : MonoBehaviour(other), showChannel(other.showChannel) {}

    std::vector<std::string> showChannel{"editor"};

protected:
    void OnEnable() override;
};

// True when `channels` holds the channel name of this build's configuration.
bool IsCurrentChannelListed(const std::vector<std::string>& channels);

}  // namespace Korvo::Channel
