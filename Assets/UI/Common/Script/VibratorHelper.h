#pragma once

// The vibration switch and the one short buzz it guards.
class VibratorHelper {
 public:
  // Reads and writes the current world's switch, so a new world starts with buzzes on.
  class Switch {
   public:
    Switch& operator=(bool on);
    operator bool() const;  // implicit: read as the flag it stands for
  };
  // Whether buzzes are given; the settings record writes it each time it is applied.
  static inline Switch enable;

  // One buzz of 0.05 s at intensity 0.05 and sharpness 0.1 while enabled; otherwise nothing,
  // and the vibration service is not called.
  static void Vibrate();
};
