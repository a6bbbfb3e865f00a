#pragma once
#include <string>

namespace engine {

// A bone as authored: its parent and its setup transform relative to the parent. Skeleton space
// has y pointing up and angles in degrees, counter-clockwise.
struct BoneData {
  std::string name;
  int parent = -1;  // index into SkeletonData::bones, always below this bone's own index
  float x = 0, y = 0;
  float rotation = 0;
  float scaleX = 1, scaleY = 1;
};

}  // namespace engine
