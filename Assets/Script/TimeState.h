#pragma once

// Phase of the game day, by hour: the speed doubling, two office items, the cat rows' mood and
// the clock label's picture all follow these bands.
enum class TimeState {
  Dawn = 0,     // 2 to 6
  Morning = 1,  // 7 to 14
  Dusk = 2,     // 15 to 19
  Night = 3,    // 20 to 23, 0, 1, and any hour below 0
};
