#pragma once
// OjekOnline: the free motorbike taxi the phone's ride app orders. It knows the destinations
// (PetaDesa::TUJUAN), works out the ride map the player stands on, says why a ride cannot be
// ordered now, and carries the player: the world is locked, the travel scene plays, the
// destination map loads while the screen is black, and control comes back at its spawn.
//
// Static only; nothing is kept between calls. Rides cost nothing, so no money moves.
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/task.hpp"

namespace padaro {

class SceneRouter;

class OjekOnline {
 public:
  OjekOnline() = delete;

  // How the player gets there: on the motorbike, or (no caller yet) an ordinary silent transfer.
  enum class Cara { NAIK_OJEK, PINDAH_SENYAP };

  // The ride map the player stands on (a building counts as its street); "" where there is none.
  static std::string peta_sekarang();
  // Roads on the shortest way; 0 to itself, −1 when there is no way (or dari is no ride map).
  static int jarak(std::string_view dari, std::string_view ke);
  static int64_t tarif(std::string_view ke);
  // "" when a ride can be ordered now, else the line the phone shows.
  static std::string alasan_tidak_bisa();
  // Whether a ride to ke may start; nothing is charged, whatever the method.
  static bool bayar(std::string_view ke, std::string_view metode);
  // The ride. It runs on the router, so the phone that ordered it may close at once; awaiting
  // returns when the player stands at the destination with control again. Nothing when there
  // is no router, ke is no destination, or the router is busy.
  [[nodiscard]] static eng::Task<> berangkat(std::string ke, Cara cara = Cara::NAIK_OJEK);

 private:
  // Both run on the router and end with it.
  static eng::Task<> _jalan(SceneRouter* router, std::string path, std::string spawn, std::string nama, double lama);
  static eng::Task<> _muat_tujuan(SceneRouter* router, std::string path, std::string spawn);
};

}  // namespace padaro
