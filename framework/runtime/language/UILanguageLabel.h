#pragma once
// UILanguageLabel: keeps the text label of its object showing the text of
// `key` in the current language. It refreshes when enabled and on every
// FrameEvent::LanguageChange while enabled; a label disabled during a switch
// refreshes when it is enabled again. Without a text label it does nothing.

#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

class UILanguageLabel : public engine::MonoBehaviour {
public:
    UILanguageLabel() = default;
    UILanguageLabel(const UILanguageLabel& other) : engine::MonoBehaviour(other), key(other.key) {}

    // The text key; set on the template.
    std::string key;

    // Shows the key's text now.
    void Refresh();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Ref<engine::Text> _tmp;
};
