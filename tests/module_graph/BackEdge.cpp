// Core is the bottom of the engine's module graph: it must not see the UI.
#include "Engine/UI/Canvas.h"
