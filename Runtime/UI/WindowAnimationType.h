#pragma once
#include "Engine/Reflection/ClassBuilder.h"

namespace Quilmar {

// How a window opens and closes. Vertical scales along x (it opens from a thin vertical strip)
// and Horizontal along y; Anchor slides the panel in from the side of its pivot.
enum class WindowAnimationType { None = 0, Fade = 1, Pop = 2, Vertical = 3, Horizontal = 4, Anchor = 5 };

}  // namespace Quilmar

ENGINE_ENUM(Quilmar::WindowAnimationType, false, {"None", 0}, {"Fade", 1}, {"Pop", 2}, {"Vertical", 3},
            {"Horizontal", 4}, {"Anchor", 5})
