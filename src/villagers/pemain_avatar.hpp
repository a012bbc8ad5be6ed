#pragma once
// PemainAvatar: the player's round badge: the head cropped from the first standing frame of
// the default walking sprites of the current gender (an outfit does not change it), on a fixed
// light blue. Each call builds a new badge that the caller places and owns.
#include <memory>
#include <string>

#include "engine/color.hpp"

namespace padaro {

class LencanaBulat;

class PemainAvatar {
 public:
  PemainAvatar() = delete;

  static constexpr const char* WARNA = "#9ec5e8";

  // The sprite set of the current gender: "assets/characters/<folder>/<folder>_frames".
  static std::string path_frames();
  // The picture the badge crops its head from; empty without the set.
  static std::string path_gambar();
  // Without the set, its "idle_down" or a frame of it: the plain circle.
  static std::unique_ptr<LencanaBulat> buat(int ukuran);
};

}  // namespace padaro
