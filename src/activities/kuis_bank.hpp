#pragma once
// KuisBank: the four-choice questions of the village quiz tournament. A question is general
// knowledge from a fixed list, arithmetic made up from random numbers, or about the village
// (roles, birthdays, favourite dishes) built from the villager table and the stall's dishes.
// It keeps no state: the caller passes its generator and its list of texts already asked, so
// nothing repeats within one tournament.
//
// A question is a dictionary {"tanya", "pilihan" (four texts), "benar" (0–3), "kategori"
// ("umum", "hitung" or "kampung")}, its texts already translated.
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/random_number_generator.hpp"
#include "engine/variant.hpp"

namespace padaro {

class KuisBank {
 public:
  KuisBank() = delete;

  struct Statis {
    const char* tanya;
    std::array<const char*, 4> jawab;  // the right one first
  };
  struct Peran {
    const char* id;
    const char* peran;
  };
  static constexpr double BOBOT_UMUM = 0.4;
  static constexpr double BOBOT_HITUNG = 0.25;
  static constexpr int PERCOBAAN = 30;  // attempts per question asked for

  static const std::array<Statis, 28>& STATIS();
  static const std::array<Peran, 8>& PERAN();
  static const std::array<const char*, 19>& MENU_ISI();

  // Up to jumlah new questions; each one's text is appended to dipakai. Fewer, or none, once
  // jumlah × 30 attempts found no more unused ones.
  static eng::Array buat(eng::RandomNumberGenerator& rng, int jumlah, eng::Array& dipakai);

  // One attempt of each kind (tests); nullopt when it cannot make four distinct choices.
  static std::optional<eng::Dictionary> soal_umum(eng::RandomNumberGenerator& rng);
  static std::optional<eng::Dictionary> soal_hitung(eng::RandomNumberGenerator& rng);
  static std::optional<eng::Dictionary> soal_kampung(eng::RandomNumberGenerator& rng);
  static std::optional<eng::Dictionary> soal_kampung(eng::RandomNumberGenerator& rng, int jenis);
  // The four choices from the right answer and the wrong candidates, shuffled with rng.
  static std::optional<eng::Dictionary> susun(eng::RandomNumberGenerator& rng, std::string tanya,
                                              const std::string& benar, const std::vector<std::string>& calon,
                                              const char* kategori);
};

}  // namespace padaro
