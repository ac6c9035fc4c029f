#pragma once
// ActorCmpt_Model<T>: the component that shows an actor's model. On
// initialisation it takes the model set on it, or a skeletal model over the
// first SkeletonAnimation in the object's children (active or not: a pooled
// object is initialised before it is shown), or the shared empty model,
// and plays "Idle" looping. Face is the local scale of the model parent.

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "framework/runtime/ActorMonoCmpt.h"
#include "engine/animation/SkeletonAnimation.h"
#include "framework/runtime/models/BaseModel.h"
#include "framework/runtime/models/SpineModel.h"

template <class T>
class ActorCmpt_Model : public ActorMonoCmpt<T> {
public:
    // Set on the template: the transform whose scale shows the facing.
    engine::Ref<engine::Transform> modelParent;

    BaseAnimModel* model() const { return model_ ? model_ : &NoneAnimModel::Shared(); }
    // Replaces the model (the component does not own it).
    void SetModel(BaseAnimModel* value) { model_ = value; }

    engine::Vector3 Face() const {
        engine::Transform* parent = modelParent.Get();
        return parent ? parent->localScale() : engine::Vector3::one;
    }
    void SetFace(const engine::Vector3& direction) {
        // Units face their way every frame: the model moves only when it turns.
        if (engine::Transform* parent = modelParent.Get()) {
            const engine::Vector3 face = BaseModel::SetFace(direction);
            if (!parent->localScale().Equals(face)) parent->SetLocalScale(face);
        }
    }

protected:
    ActorCmpt_Model() = default;
    // A copy keeps the model parent (pointed at the copy's own) and finds its model again.
    ActorCmpt_Model(const ActorCmpt_Model& other) : ActorMonoCmpt<T>(other), modelParent(other.modelParent) {}

    void OnInit() override {
        ActorMonoCmpt<T>::OnInit();
        if (!model_) {
            if (auto* skeleton =
                    this->gameObject()->template GetComponentInChildren<engine::SkeletonAnimation>(true)) {
                // A pooled actor finds the same skeleton each lifetime: one model serves them all.
                if (!skeletonModel_) skeletonModel_ = std::make_unique<SpineModel>();
                if (skeletonModel_->skeleton() != skeleton) skeletonModel_->Init(skeleton);
                model_ = skeletonModel_.get();
            }
        }
        model()->PlayAnimation("Idle", true);
    }

private:
    BaseAnimModel* model_ = nullptr;
    std::unique_ptr<SpineModel> skeletonModel_;
};
