#pragma once
// What game code sees of a model, whatever its kind: its type, its asset
// address (setting one loads it), its gray flag, and for animated models the
// animation to play.

#include <cstdint>
#include <string>

enum class E_ModelType : int32_t { None = 0, Image = 1, Sprite = 2, Spine = 3, SpinePrefab = 4, UISpine = 5 };

// Which animation to play: its name (empty clears the track), whether it
// loops, and on which track.
struct AnimationParam {
    std::string animationName;
    bool loop = false;
    int32_t trackIndex = 0;
};

class IModel {
public:
    virtual ~IModel() = default;
    virtual E_ModelType Type() const = 0;
    virtual const std::string& ResPath() const = 0;
    virtual void SetResPath(const std::string& value) = 0;
    virtual bool Gray() const = 0;
    virtual void SetGray(bool value) = 0;
};

class IAnimationModel : public virtual IModel {
public:
    virtual void PlayAnimation(const AnimationParam& param) = 0;
};
