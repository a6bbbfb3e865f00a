#include "Engine/Platform/HeadlessRunner.h"

#include "Engine/Core/World.h"
#include "Engine/Input/SdlInputAdapter.h"
#include "Engine/Platform/Application.h"

namespace engine {

void HeadlessRunner::RunFrame(float frameTime) {
  BeginInputFrame();
  world_.Step(frameTime);
}

int HeadlessRunner::Run(int frames, float frameTime) {
  int run = 0;
  while (run < frames && !Application::IsQuitRequested()) {
    RunFrame(frameTime);
    ++run;
  }
  return run;
}

}  // namespace engine
