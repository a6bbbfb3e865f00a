// Content stands on Core and Reflection.
#include "Engine/Core/GameObject.h"
#include "Engine/Reflection/ClassBuilder.h"
