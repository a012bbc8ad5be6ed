#pragma once
// Unstuck: the rescue that puts a stuck player back on a walkable spot.
// For now the least body; its own issue fills it in.
namespace padaro {

class Unstuck {
 public:
  static bool lakukan() { return false; }
};

}  // namespace padaro
