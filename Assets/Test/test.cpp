#include "test.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Random.h"
#include "Engine/Core/Time.h"
#include "Engine/Reflection/ClassBuilder.h"

void test::Update() {
  timer -= engine::Time::deltaTime();
  // Fires when the countdown runs out, then counts the next interval from what is left over.
  if (timer < 0.0f) {
    timer += triggerInterval;
    animator->SetTrigger("type");
  }
  animator->SetFloat("random", engine::Random::value());
}

void test::Reflect(engine::ClassBuilder<test>& b) {
  b.Base<engine::Component>()
      .Field("animator", &test::animator)
      .Field("triggerInterval", &test::triggerInterval)
      .Private("timer", &test::timer);
}

ENGINE_REGISTER(test)
