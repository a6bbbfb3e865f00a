#pragma once
#include "Engine/Reflection/ClassBuilder.h"

namespace Quilmar {

// The layer canvas a window is placed on; the index into the window manager's canvases.
enum class UILayer { Base = 0, Float = 1, Pop = 2, Top = 3 };

}  // namespace Quilmar

ENGINE_ENUM(Quilmar::UILayer, false, {"Base", 0}, {"Float", 1}, {"Pop", 2}, {"Top", 3})
