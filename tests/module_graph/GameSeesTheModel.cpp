// The game stands on the model and the framework.
#include "Runtime/Core/GameManager.h"
#include "Script/SaveDataPlayer.h"
