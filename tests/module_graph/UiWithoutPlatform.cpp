// The UI draws into the display of Render: it must not see the platform's window and loop.
#include "Engine/Platform/HeadlessRunner.h"
