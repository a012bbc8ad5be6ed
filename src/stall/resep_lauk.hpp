#pragma once
// ResepLauk: the eight dishes the stall may sell only once their recipe is learned, bought by
// bank transfer. A learned recipe is the flag "resep_" + dish id, saved with the flags; any
// other dish is always open.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace padaro {

class ResepLauk {
 public:
  ResepLauk() = delete;

  static constexpr const char* PREFIKS = "resep_";

  struct Resep {
    std::string_view id;
    int64_t harga;  // rupiah, from the bank
    std::string_view cerita;
  };
  static constexpr std::array<Resep, 8> DAFTAR = {{
      {"tahu_goreng", 37500, "Tahu digoreng garing di luar, lembut di dalam. Resep paling dasar untuk pemula."},
      {"tempe_goreng", 37500, "Irisan tempe digoreng garing keemasan. Murah, gurih, dan selalu dicari."},
      {"perkedel", 50000, "Kentang tumbuk dengan daun bawang, dibentuk pipih lalu digoreng keemasan."},
      {"terong_balado", 62500, "Terong digoreng lalu dibalut sambal balado yang pedas manis."},
      {"telur_balado", 75000, "Telur rebus digoreng sebentar lalu dilumuri sambal balado melimpah."},
      {"kerang_hijau", 112500, "Kerang hijau dimasak dengan rempah dan daun jeruk. Aromanya bikin lapar."},
      {"udang_pedas", 150000, "Udang segar ditumis dengan sambal cabai yang pedas menyengat."},
      {"empal_goreng", 225000,
       "Daging sapi empuk direbus bumbu manis gurih, lalu digoreng hingga kecokelatan. Lauk paling mewah di "
       "padaro."},
  }};

  static bool terkunci_jenis(std::string_view id);
  static bool terbuka(std::string_view id);
  static int64_t harga(std::string_view id);
  static std::string cerita(std::string_view id);
  // The dish's name on the stall's menu, or the id when the menu has none.
  static std::string nama(std::string_view id);
  // "bukan" (no recipe dish), "sudah" (already learned), "saldo" (the bank refused; nothing
  // changed), or empty on success.
  static std::string beli(std::string_view id);
  static std::vector<std::string> saring(const std::vector<std::string>& ids);
  static void buka_semua();

 private:
  static const Resep* _cari(std::string_view id);
};

}  // namespace padaro
