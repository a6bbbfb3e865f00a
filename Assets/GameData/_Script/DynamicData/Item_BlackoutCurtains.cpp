/*
 * Registers the morning boost; Item_SpeedBoost does the joining and multiplying.
 */
#include "GameData/_Script/DynamicData/Item_BlackoutCurtains.h"

ENGINE_REGISTER(Item_BlackoutCurtains)
