/*
 * Appends parameters and layers to a controller, in call order and with no check for repeated
 * names.
 */
#include "engine/animation/AnimatorController.h"

namespace engine {

AnimatorController& AnimatorController::AddParameter(std::string parameterName,
                                                     AnimatorControllerParameterType type) {
    AnimatorControllerParameter p;
    p.name = std::move(parameterName);
    p.type = type;
    parameters.push_back(std::move(p));
    return *this;
}

// The reference points into the layers vector, so adding another layer can invalidate it; finish
// one layer before adding the next.
AnimatorControllerLayer& AnimatorController::AddLayer(std::string layerName) {
    AnimatorControllerLayer layer;
    layer.name = std::move(layerName);
    layers.push_back(std::move(layer));
    return layers.back();
}

}  // namespace engine
