/*
 * Registers the boost without a phase, which Item_SpeedBoost applies at every hour.
 */
#include "GameData/_Script/DynamicData/Item_Keyboard.h"

ENGINE_REGISTER(Item_Keyboard)
