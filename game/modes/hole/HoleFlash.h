#pragma once
// The flashes of the hole-digging game: a graphic shown white with the alpha of its curve over
// `time` seconds, then hidden.
//   Flash    on a user-interface image (the page's hurt and boss flashes);
//   Flash2D  on a sprite renderer (the boss's hit flash).
// Play (callback or none): nothing while playing; otherwise the graphic is enabled and the
// flash runs on the frame time; at its end Hide. Hide: the graphic disabled, not playing, and
// the remembered callback called (it stays remembered).

#include <algorithm>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Time.h"
#include "engine/core/Ref.h"
#include "engine/render/AnimationCurve.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "lang/Delegate.h"

template <class Graphic>
class FlashOf : public engine::MonoBehaviour {
public:
    FlashOf() = default;
    FlashOf(const FlashOf& other)
        : engine::MonoBehaviour(other), image(other.image), flashCurve(other.flashCurve), time(other.time) {}

    engine::Ref<Graphic> image;
    engine::AnimationCurve flashCurve;
    float time = 0.3F;

    bool IsPlaying() const { return isPlaying_; }
    // The alpha the graphic shows now.
    float Alpha() const { return alpha_; }

    void Play(lang::Action<> callBack = {}) {
        if (isPlaying_) return;
        if (Graphic* graphic = image.Get()) graphic->SetEnabled(true);
        isPlaying_ = true;
        callBack_ = std::move(callBack);
        elapsed_ = 0.0F;
        Apply(0.0F);
    }
    void Hide() {
        if (Graphic* graphic = image.Get()) graphic->SetEnabled(false);
        isPlaying_ = false;
        if (callBack_) callBack_();
    }
    // One step of the flash (the frame's update).
    void Advance(float dt) {
        if (!isPlaying_) return;
        elapsed_ += dt;
        const float x = time > 0.0F ? std::min(elapsed_ / time, 1.0F) : 1.0F;
        Apply(x);
        if (x >= 1.0F) Hide();
    }

protected:
    void Update() override { Advance(engine::Time::deltaTime()); }

private:
    void Apply(float x) {
        alpha_ = flashCurve.Evaluate(x);
        if (Graphic* graphic = image.Get()) graphic->SetColor(engine::Color(1.0F, 1.0F, 1.0F, alpha_));
    }
    bool isPlaying_ = false;
    float elapsed_ = 0.0F;
    float alpha_ = 0.0F;
    lang::Action<> callBack_;
};

class Flash : public FlashOf<engine::Image> {
public:
    Flash() = default;
    Flash(const Flash&) = default;
};

class Flash2D : public FlashOf<engine::SpriteRenderer> {
public:
    Flash2D() = default;
    Flash2D(const Flash2D&) = default;
};
