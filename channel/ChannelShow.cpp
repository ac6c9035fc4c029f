/*
 * Compares a list of channel names with the channel of the looked-up configuration, matching whole
 * names exactly, case included.
 */
#include "channel/ChannelShow.h"

#include <algorithm>

#include "channel/ChannelConfig.h"
#include "engine/core/GameObject.h"

namespace Korvo::Channel {

bool IsCurrentChannelListed(const std::vector<std::string>& channels) {
    const std::string& current = ChannelConfig::Instance().channel;
    return std::find(channels.begin(), channels.end(), current) != channels.end();
}

bool ChannelShow::Show() const {
    return IsCurrentChannelListed(showChannel);
}

void ChannelShowOnEnable::OnEnable() {
    // Only ever deactivates; on a listed channel the object is left as it is.
    if (!IsCurrentChannelListed(showChannel)) gameObject()->SetActive(false);
}

}  // namespace Korvo::Channel
