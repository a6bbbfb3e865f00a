// The screens stand on the game and the model.
#include "GameData/_Script/DynamicData/Cat.h"
#include "Script/ThimbleworthProjectController.h"
