/*
 * Starts a controller through a temporary pointer; only its registration during Start keeps it
 * alive.
 */
#include "Script/ThimbleworthProjectLauncher.h"

#include <memory>

#include "Script/ThimbleworthProjectController.h"

ENGINE_REGISTER(ThimbleworthProjectLauncher)

void ThimbleworthProjectLauncher::Start() {
  std::make_shared<ThimbleworthProjectController>()->Start();
}
