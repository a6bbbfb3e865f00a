#pragma once

// The process-wide vibration switch and the one short buzz it guards.
class VibratorHelper {
 public:
  // Whether buzzes are given; the settings record writes it each time it is applied.
  static inline bool enable = true;

  // One buzz of 0.05 s at intensity 0.05 and sharpness 0.1 while enabled; otherwise nothing,
  // and the vibration service is not called.
  static void Vibrate();
};
