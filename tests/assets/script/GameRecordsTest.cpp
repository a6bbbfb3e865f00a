// Where the model and the screens find the running game's records: through the game manager, on
// the game's controller, throwing or answering nothing before the game has started.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

#include "Runtime/Core/GameManager.h"
#include "Script/GameRecords.h"
#include "Script/ThimbleworthProjectController.h"
#include "support/TestWorld.h"

namespace {

using GameRecordsTest = testing_support::TestWorld;

TEST_F(GameRecordsTest, BeforeTheGameOneFormThrowsAndTheOtherAnswersNothing) {
  Quilmar::GameManager::Touch();
  EXPECT_EQ(GameRecords::FindPlayer(), nullptr);
  EXPECT_THROW(GameRecords::Player(), std::runtime_error);
  EXPECT_THROW(GameRecords::Setting(), std::runtime_error);
  EXPECT_THROW(ThimbleworthProjectController::Running(), std::runtime_error);

  // Registered, but its records not yet loaded.
  auto game = std::make_shared<ThimbleworthProjectController>();
  Quilmar::GameManager::instance()->RegisterController(game);
  EXPECT_EQ(GameRecords::FindPlayer(), nullptr);
  EXPECT_THROW(GameRecords::Player(), std::runtime_error);
  EXPECT_THROW(GameRecords::Setting(), std::runtime_error);
  EXPECT_EQ(&ThimbleworthProjectController::Running(), game.get());

  game->savePlayer = std::make_shared<SaveDataPlayer>();
  game->saveSetting = std::make_shared<SaveDataSetting>();
  EXPECT_EQ(GameRecords::FindPlayer(), game->savePlayer.get());
  EXPECT_EQ(&GameRecords::Player(), game->savePlayer.get());
  EXPECT_EQ(&GameRecords::Setting(), game->saveSetting.get());

  // Asked afresh at every call: a record put in its place is the one answered.
  game->savePlayer = std::make_shared<SaveDataPlayer>();
  EXPECT_EQ(&GameRecords::Player(), game->savePlayer.get());
  Quilmar::GameManager::instance()->UnRegisterController(game.get());
  EXPECT_EQ(GameRecords::FindPlayer(), nullptr);
}

}  // namespace
