#pragma once
// PetaDesa: the village's places as the game knows them beside the maps themselves: where a
// ride can take the player and where it arrives, the road tree between the ride maps, which
// street each building stands on, and the phone map's cards and the roads drawn between them.
// The ride service, the phone's map and the map check all read these tables, so the village
// they show and the doors the player walks through stay one village.
//
// Static only. A map's id is the file name of its scene without folder and extension.
#include <string>
#include <string_view>
#include <vector>

namespace padaro {

class PetaDesa {
 public:
  PetaDesa() = delete;

  // A ride's destination: the map it lands on and the spawn it arrives at. The name is stored
  // untranslated and translated where it is shown.
  struct Tujuan {
    std::string id;
    std::string nama;
    std::string path;
    std::string spawn;
  };
  // A ride map and the ride maps its roads lead to.
  struct Simpul {
    std::string map;
    std::vector<std::string> tetangga;
  };
  // An indoor map and the street it counts as.
  struct Induk {
    std::string dalam;
    std::string luar;
  };
  // A card of the phone's map: its column, its row ("atas", "tengah", "bawah"), its kind and
  // what can be found there.
  struct Lokasi {
    std::string id;
    std::string nama;
    int kol = 0;
    std::string baris;
    std::string jenis;
    std::vector<std::string> isi;
  };
  // A connection drawn on the phone's map: "jalan" (road), "setapak" (footpath) or "angkot"
  // (the minibus route).
  struct Jalan {
    std::string dari;
    std::string ke;
    std::string gaya;
  };

  // In the order the ride app lists them.
  static const std::vector<Tujuan> TUJUAN;
  // The ride maps; every road is listed from both ends and the roads form a tree.
  static const std::vector<Simpul> TETANGGA;
  static const std::vector<Induk> INDUK;
  static const std::vector<Lokasi> LOKASI;
  static const std::vector<Jalan> JALAN;

  // "scenes/maps/kafe.tmj" → "kafe".
  static std::string id_peta(std::string_view path);
  // The street an indoor map counts as; any other id unchanged.
  static std::string luar_dari(std::string_view id);
  // Null when the id is none of them.
  static const Tujuan* tujuan(std::string_view id);
  static const Simpul* simpul(std::string_view map);
  static const Lokasi* lokasi(std::string_view id);
};

}  // namespace padaro
