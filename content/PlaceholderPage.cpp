#include "content/PlaceholderPage.h"

#include "engine/assets/AssetDatabase.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"

namespace KorvoContent {

engine::GameObject* CreatePageTemplateRoot(const std::string& address) {
    engine::GameObject* root = engine::GameObject::CreateTemplate(address, true);
    auto* rect = static_cast<engine::RectTransform*>(root->transform());
    // Anchors at opposite corners with a zero size delta make the rectangle follow its parent's
    // size.
    rect->SetAnchorMin(engine::Vector2::zero);
    rect->SetAnchorMax(engine::Vector2::one);
    rect->SetSizeDelta(engine::Vector2::zero);
    return root;
}

void RegisterPlaceholderPage(E_UIPageType pageType) {
    const std::string address = ToString(pageType);
    if (engine::AssetDatabase::IsRegistered(address)) return;
    // Captured by value, because the builder is run after this function's locals are gone.
    engine::AssetDatabase::RegisterTemplate(address, [pageType, address] {
        engine::GameObject* root = CreatePageTemplateRoot(address);
        root->AddComponent<UIPlaceholderPage>()->pageType = pageType;
        return root;
    });
}

}  // namespace KorvoContent
