#pragma once
// GridLayoutGroup3D: an empty component kept for templates that carry it; it
// has no settings and lays nothing out.

#include "engine/core/MonoBehaviour.h"

class GridLayoutGroup3D : public engine::MonoBehaviour {
public:
    GridLayoutGroup3D() = default;
    GridLayoutGroup3D(const GridLayoutGroup3D&) = default;
};
