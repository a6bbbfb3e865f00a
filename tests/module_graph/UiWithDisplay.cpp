// The UI and the skeletons draw into the frame's compositor.
#include "Engine/Render/Display.h"
#include "Engine/Skeleton/SkeletonSystem.h"
#include "Engine/UI/Canvas.h"
