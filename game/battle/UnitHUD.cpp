#include "game/battle/UnitHUD.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/ui/Text.h"
#include "framework/runtime/language/LanguageUtil.h"
#include "game/battle/BattleSys_GameView.h"
#include "game/battle/HUD_HealthView.h"
#include "game/battle/UnitActor.h"

namespace {

// The HUDs in the order their late updates ran: in this frame so far, and in the last
// frame that ran any. A HUD leaves both lists when it is destroyed, so every entry is a
// live HUD or null; the lists keep their storage from frame to frame.
struct LateOrder {
    std::vector<UnitHUD*> last;
    std::vector<UnitHUD*> now;
    int32_t frame = -1;
};

LateOrder& Order() {
    static LateOrder* order = new LateOrder();  // never destroyed: HUDs may outlive static teardown
    return *order;
}

// How many places ahead in the last frame's order an update fetches the noted lines of
// a HUD, and the HUD's own lines (where the notes lie) twice as far.
constexpr std::size_t kAhead = 3;

}  // namespace

UnitHUD::~UnitHUD() {
    LateOrder& order = Order();
    std::replace(order.last.begin(), order.last.end(), this, static_cast<UnitHUD*>(nullptr));
    std::replace(order.now.begin(), order.now.end(), this, static_cast<UnitHUD*>(nullptr));
}

UnitHUD::UnitHUD(const UnitHUD& other)
    : engine::MonoBehaviour(other),
      healthView(other.healthView),
      numTxt(other.numTxt),
      mode(other.mode),
      txtRoot(other.txtRoot),
      barRoot(other.barRoot),
      rectTransform(other.rectTransform),
      txtRootHeight(other.txtRootHeight),
      barRootHeight(other.barRootHeight) {}

void UnitHUD::Init(UnitActor* unit, E_Mode displayMode) {
    owner = ActorGuid<UnitActor>(unit);
    mode = displayMode;
    shownHealth_ = -1;
    placed_ = Placed{};
    if (BattleSys_GameView* view = BattleSys_GameView::Instance())
        if (engine::Transform* container = view->Container()) transform()->SetParent(container, false);
    gameObject()->SetActive(true);
    ShowHPRoot();
    const float height = unit ? unit->hpBarHeight() : 0.0F;
    txtRootHeight = height;
    barRootHeight = height;
}

void UnitHUD::ShowHPRoot() {
    const bool text = mode == E_Mode::Text || mode == E_Mode::All;
    const bool bar = mode == E_Mode::Bar || mode == E_Mode::All;
    if (engine::GameObject* t = txtRoot.Get()) t->SetActive(text);
    if (engine::GameObject* b = barRoot.Get()) b->SetActive(bar);
}

void UnitHUD::UpdateHPValueAndPosition() {
    UnitActor* unit = owner.Actor();
    if (!unit) return;
    const float health = unit->Health();
    const float max = unit->MaxHealth();
    const int32_t shown = engine::Mathf::CeilToInt(health);
    // The label is looked at only when the number changed (most frames it did not).
    if (shown != shownHealth_)
        if (engine::Text* label = numTxt.Get()) {
            label->SetText(LanguageUtil::GetFormatNum(shown));
            shownHealth_ = shown;
        }
    if (HUD_HealthView* bar = healthView.Get()) {
        // Called every frame: the bars tween only when the fraction changed.
        const float fraction = max == 0.0F || health == 0.0F ? 0.0F : health / max;
        if (fraction != bar->m_LastHP) {
            bar->SetPercent(fraction);
            bar->m_LastHP = fraction;
        }
        if (bar->gameObject()->activeSelf() != (health != max)) bar->gameObject()->SetActive(health != max);
    }
    BattleSys_GameView* view = BattleSys_GameView::Instance();
    if (!view) return;
    // Three points through one look-up of the frame's mapping.
    const ContainerMapping& mapping = view->Mapping();
    engine::Transform* from = unit->transform();
    engine::Transform* self = transform();
    // A root its mode hides is not placed (most HUDs show the number only): it is placed
    // once it shows, since the last write then placed no root of its own.
    engine::GameObject* t = txtRoot.Get();
    engine::GameObject* b = barRoot.Get();
    engine::Transform* txt = t && t->activeSelf() ? t->transform() : nullptr;
    engine::Transform* bar = b && b->activeSelf() ? b->transform() : nullptr;
    NoteReads(*unit, t, txt, b);
    // Nothing the places come from moved, and nothing moved them since: they hold.
    if (placed_.view == view && placed_.mappingVersion == view->MappingVersion() &&
        placed_.owner == from->worldStamp() && placed_.self == self->worldStamp() && placed_.txtRoot == txt &&
        placed_.barRoot == bar && (!txt || placed_.txt == txt->worldStamp()) &&
        (!bar || placed_.bar == bar->worldStamp()) && placed_.txtHeight == txtRootHeight &&
        placed_.barHeight == barRootHeight)
        return;
    const engine::Vector3 at = from->position();
    self->SetPosition(view->ToContainer(mapping, at));
    if (txt) txt->SetPosition(view->ToContainer(mapping, at + engine::Vector3(0.0F, txtRootHeight, 0.0F)));
    if (bar) bar->SetPosition(view->ToContainer(mapping, at + engine::Vector3(0.0F, barRootHeight, 0.0F)));
    // Read back, so that each is current when its stamp is kept: a move of anything
    // above it from now on moves its stamp (a stale transform's stamp would stand).
    (void)self->position();
    if (txt) (void)txt->position();
    if (bar) (void)bar->position();
    placed_.view = view;
    placed_.mappingVersion = view->MappingVersion();
    placed_.owner = from->worldStamp();
    placed_.self = self->worldStamp();
    placed_.txtRoot = txt;
    placed_.barRoot = bar;
    placed_.txt = txt ? txt->worldStamp() : 0;
    placed_.bar = bar ? bar->worldStamp() : 0;
    placed_.txtHeight = txtRootHeight;
    placed_.barHeight = barRootHeight;
}

void UnitHUD::LateUpdate() {
    if (mode == E_Mode::None) return;
    LateOrder& order = Order();
    const int32_t frame = engine::Time::frameCount();
    if (frame != order.frame) {
        order.frame = frame;
        std::swap(order.last, order.now);
        order.now.clear();
    }
    const std::size_t at = order.now.size();
    order.now.push_back(this);
    if (at + 2 * kAhead < order.last.size())
        if (const UnitHUD* far = order.last[at + 2 * kAhead]) {
            const char* lines = reinterpret_cast<const char*>(far);
            for (std::size_t offset = 0; offset < sizeof(UnitHUD); offset += 64)
                __builtin_prefetch(lines + offset);
        }
    if (at + kAhead < order.last.size())
        if (const UnitHUD* next = order.last[at + kAhead]) next->FetchNotedReads();
    UpdateHPValueAndPosition();
}

const void* UnitHUD::TokenOf(const engine::RefBase& ref, TokenAt& at) {
    const engine::Object* object = ref.RawAddress();
    if (object != at.object) {
        at.object = object;
        at.token = nullptr;
        if (const engine::Object* alive = ref.GetObject())
            // The token's counts lie just before the byte it points at (one block).
            if (const std::shared_ptr<const void> token = alive->LifeToken().lock())
                at.token = static_cast<const char*>(token.get()) - 8;
    }
    return at.token;
}

void UnitHUD::NoteReads(const UnitActor& unit, const engine::GameObject* txtObject, const engine::Transform* txt,
                        const engine::GameObject* barObject) {
    uint32_t n = 0;
    auto note = [this, &n](const void* address, std::ptrdiff_t offset = 0) {
        if (address && n < kNotedLines) notedLines_[n++] = static_cast<const char*>(address) + offset;
    };
    note(TokenOf(healthView, tokens_[0]));
    note(TokenOf(txtRoot, tokens_[1]));
    note(TokenOf(barRoot, tokens_[2]));
    // The unit's health (first of its own fields, just before the buffs) and the cached
    // maximum of its properties; its object's transform; that transform's stamp.
    note(&unit.buffCmpt, -1);
    note(&unit.propertyCmpt);
    note(unit.gameObject(), 64);
    note(unit.transform()->worldStampAddress());
    // The HUD's object and transform, the health view and its object, the roots' objects
    // (their activity and transform) and the number's transform.
    note(gameObject(), 64);
    note(transform()->worldStampAddress());
    if (const HUD_HealthView* view = healthView.Get()) {
        note(&view->m_LastHP);
        note(view->gameObject(), 128);
    }
    note(txtObject, 64);
    note(txtObject, 128);
    if (txt) note(txt->worldStampAddress());
    note(barObject, 128);
    notedCount_ = n;
}

void UnitHUD::FetchNotedReads() const {
    for (uint32_t k = 0; k < notedCount_; ++k)
        __builtin_prefetch(notedLines_[k]);
}
