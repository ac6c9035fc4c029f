#pragma once
// Logo_Switch: a language-dependent logo of the loading page. Its object shows exactly
// while the current language is `language`: checked on its first frame and on every
// LanguageChange, which it listens to from its creation to its destruction.

#include "engine/core/MonoBehaviour.h"
#include "engine/platform/Application.h"

class Logo_Switch : public engine::MonoBehaviour {
public:
    Logo_Switch() = default;
    Logo_Switch(const Logo_Switch& other) : engine::MonoBehaviour(other), language(other.language) {}

    engine::SystemLanguage language = engine::SystemLanguage::English;

    // Shows or hides the object for the current language.
    void Refresh();

protected:
    void Awake() override;
    void Start() override { Refresh(); }
    void OnDestroy() override;
};
