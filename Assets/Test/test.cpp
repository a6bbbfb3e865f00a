#include "test.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Random.h"
#include "Engine/Core/Time.h"
#include "Engine/Reflection/ClassBuilder.h"

void test::Update() {
  timer -= engine::Time::deltaTime();
  // Keeps at least one interval in hand: whenever less is left, it fires and adds one. From 0,
  // the first two frames fire; after that, once per interval.
  if (timer < triggerInterval) {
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
