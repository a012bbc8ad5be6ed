#pragma once
// TataWarung: the counter's layout record (scenes/minigame/padaro_shop), read into the stall's
// stage: the background, then one node per entry made by its class name and settings, then the
// badge layer over them all. The picture generator reads the same record, so pictures and
// click areas agree. An unknown class, a bad entry or a missing named object is a warning that
// names the record; the stage is built from what is left.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/node2d.hpp"

namespace padaro {

class TataWarung {
 public:
  TataWarung() = delete;

  static constexpr const char* PATH = "scenes/minigame/padaro_shop";

  struct Hasil {
    std::unique_ptr<eng::Node2D> panggung;
    std::vector<std::string> peringatan;
  };

  // With upgrade the background with the drinks corner.
  static Hasil muat(std::string_view path = PATH, bool upgrade = false);
  static Hasil bangun(const nlohmann::json& record, std::string_view sumber, bool upgrade = false);

  // The objects every counter has, by name.
  static std::vector<std::string> nama_wajib();
};

}  // namespace padaro
