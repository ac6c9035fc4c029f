/*
 * Ties an object's visibility to one red-point node through a callback that Bind adds and Unbind
 * takes off.
 */
#include "game/core/RedPointUIItem.h"

#include "engine/core/GameObject.h"
#include "game/core/GameSystem_RedPoint.h"

void RedPointUIItem::Start() {
    if (autoBind) Bind();
}

void RedPointUIItem::OnDestroy() {
    Unbind();
}

void RedPointUIItem::Bind() {
    if (GameSystem_RedPoint* system = GameSystem_RedPoint::Instance())
        system->Bind(rootKey, nodeKey, childKey, RedPoint::Callback(this, &RedPointUIItem::OnStateChange));
}

// Uses the keys as they are now, so they must still be those given at Bind for the same node to be
// addressed.
void RedPointUIItem::Unbind() {
    if (GameSystem_RedPoint* system = GameSystem_RedPoint::Instance())
        system->UnBind(rootKey, nodeKey, childKey, RedPoint::Callback(this, &RedPointUIItem::OnStateChange));
}

void RedPointUIItem::OnStateChange(ERedPointState state, int32_t data) {
    (void)data;
    if (engine::GameObject* go = gameObject()) go->SetActive(state == ERedPointState::Show);
}
