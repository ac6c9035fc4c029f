/*
 * Asks the rules only on enabling, so an object hidden here stays hidden until other code
 * activates it.
 */
#include "framework/runtime/redpoint/Cmpt_Show.h"

#include "engine/core/GameObject.h"

void Cmpt_Show::OnEnable() {
    for (const auto& rule : rules) {
        if (rule && !rule->Show()) {
            gameObject()->SetActive(false);
            return;
        }
    }
}
