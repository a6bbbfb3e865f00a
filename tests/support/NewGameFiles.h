#pragma once

namespace testing_support {

// The two records as a new game writes them.
constexpr const char* kNewPlayer =
    R"({"time":{"hour":6,"minute":0,"second":0.0,"normalize":0.25},"catCoins":0,"cats":[],"items":[],)"
    R"("textTemplate":{"templateKeys":[],"template":"","typingIndex":0},"shopTextUnlocked":false,)"
    R"("shopCatUnlocked":false,"shopItemUnlocked":false})";
constexpr const char* kNewSetting = R"({"volumeOfMusic":0.0,"volumeOfSfx":0.0,"vibrate":true})";

}  // namespace testing_support
