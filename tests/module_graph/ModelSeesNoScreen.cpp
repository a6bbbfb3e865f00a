// The model is below the screens: it must not see the play screen.
#include "UI/HUD/Script/UI_HUD.h"
