/*
 * Keeps a joined node's two tangents in line when one is set or the node is rejoined. Each setter
 * calls its own hook before turning the other tangent, so that hook still sees the other's old
 * value.
 */
#include "extensions/BezierPath.h"

namespace EngineExtensions {

using engine::Vector3;

namespace {
constexpr float kMinTangent = 0.000001f;
}

void BezierNode::SetForwardTangent(const Vector3& value) {
    const float backLength = _backTangent.magnitude();
    _forwardTangent = value;
    OnForwardTangentChanged();
    // A near-zero value gives no usable direction, so the back tangent stays as it was.
    if (!_broken && value.magnitude() > kMinTangent) {
        _backTangent = -value.normalized() * backLength;
        OnBackTangentChanged();
    }
}

void BezierNode::SetBackTangent(const Vector3& value) {
    const float forwardLength = _forwardTangent.magnitude();
    _backTangent = value;
    OnBackTangentChanged();
    if (!_broken && value.magnitude() > kMinTangent) {
        _forwardTangent = -value.normalized() * forwardLength;
        OnForwardTangentChanged();
    }
}

void BezierNode::SetBroken(bool value) {
    if (value == _broken) return;
    _broken = value;
    if (value) return;
    const float lf = _forwardTangent.magnitude();
    const float lb = _backTangent.magnitude();
    if (!(lf > kMinTangent && lb > kMinTangent)) return;
    const Vector3 reversedBack = -_backTangent.normalized() * lf;
    // With lf 3 and lb 1 the weight is 0.25: forward turns a quarter of the way toward the
    // reversed back tangent.
    _forwardTangent = Vector3::Slerp(_forwardTangent, reversedBack, lb / (lf + lb)).normalized() * lf;
    OnForwardTangentChanged();
    _backTangent = -_forwardTangent.normalized() * lb;
    OnBackTangentChanged();
}

}  // namespace EngineExtensions
