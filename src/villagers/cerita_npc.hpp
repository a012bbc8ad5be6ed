#pragma once
// CeritaNpc: a villager's story, the special scenes that belong to that villager, as the
// phone's contact card shows it: which scenes were seen, which are ready and which not yet,
// and a hint for the next one. Nothing is stored; everything comes from the scenes the
// director has loaded, the flags and today's state.
#include <array>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace padaro {

class SpecialScene;

class CeritaNpc {
 public:
  enum class Status { BELUM, SIAP, SELESAI };

  // Short scene-id prefixes and the villager each stands for.
  static constexpr std::array<std::pair<std::string_view, std::string_view>, 7> AWALAN = {{
      {"ustad", "ustad_saipul"},
      {"yani", "bu_yani"},
      {"lala", "bu_lala"},
      {"yanto", "pak_yanto"},
      {"cecep", "kang_cecep"},
      {"intro", "pak_damar"},
      {"damar", "pak_damar"},
  }};

  struct Entri {
    std::string id;
    Status status = Status::BELUM;
  };
  struct Petunjuk {
    bool siap = false;
    std::string teks;  // empty when there is nothing to hint
  };

  CeritaNpc() = delete;

  // The villager a scene belongs to: the first villager id (in the table's order) the scene id
  // begins with before a "_", else its first part through AWALAN, else that part unchanged.
  static std::string npc_dari_adegan(std::string_view id_adegan);
  // The villager's scenes in story order (by id; scenes sharing a once key count once).
  static std::vector<Entri> daftar(std::string_view npc_id);
  static Status status_adegan(const SpecialScene& scene);
  static Petunjuk petunjuk(std::string_view npc_id);
  // (scenes seen, scenes in the story).
  static std::pair<int, int> hitung(std::string_view npc_id);

 private:
  static std::vector<const SpecialScene*> _urutan(std::string_view npc_id);
  static std::string _syarat_kurang(const SpecialScene& scene);
};

}  // namespace padaro
