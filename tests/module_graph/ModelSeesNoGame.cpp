// The model is below the game: it must not see the controller.
#include "Script/ThimbleworthProjectController.h"
