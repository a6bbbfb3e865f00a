/*
 * Registers the night boost; Item_SpeedBoost does the joining and multiplying.
 */
#include "GameData/_Script/DynamicData/Item_DeskLamp.h"

ENGINE_REGISTER(Item_DeskLamp)
