// The source tree is not an include root of a game module: the screens are not reachable by the
// long way round either.
#include "Assets/UI/HUD/Script/UI_HUD.h"
