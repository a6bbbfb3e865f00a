// The game is below the screens: the controller must not see the main menu.
#include "UI/Main/Script/UI_Mainmenu.h"
