// The registry of help minigames: one row per key. A later game adds its row here; a key that
// is not built yet is simply absent, and opening it gives 0 stars.
#include <algorithm>
#include <array>
#include <memory>
#include <string_view>
#include <utility>

#include "minigames/cecep_segar.hpp"
#include "minigames/cecep_timbang.hpp"
#include "minigames/cecep_truk.hpp"
#include "minigames/damar_dangdut.hpp"
#include "minigames/damar_jagung.hpp"
#include "minigames/damar_kejutan.hpp"
#include "minigames/jamal_konten.hpp"
#include "minigames/jamal_tangkap.hpp"
#include "minigames/lala_belang.hpp"
#include "minigames/lala_kemas.hpp"
#include "minigames/lala_kembalian.hpp"
#include "minigames/lala_pesanan.hpp"
#include "minigames/lala_sortir.hpp"
#include "minigames/lala_tawar.hpp"
#include "minigames/laras_jahit.hpp"
#include "minigames/laras_padu.hpp"
#include "minigames/laras_topi.hpp"
#include "minigames/mei_baut.hpp"
#include "minigames/mei_minigame.hpp"
#include "minigames/mei_paku.hpp"
#include "minigames/mei_tanda_tangan.hpp"
#include "minigames/stok_vitamin.hpp"
#include "minigames/tirto_berkas.hpp"
#include "minigames/ustad_beduk.hpp"
#include "minigames/ustad_kabel.hpp"
#include "minigames/ustad_sajadah.hpp"
#include "minigames/ustad_sandal.hpp"
#include "minigames/yani_jemuran.hpp"
#include "minigames/yani_sambal.hpp"
#include "minigames/yanto_handuk.hpp"
#include "minigames/yanto_jemuran.hpp"
#include "minigames/yanto_senar.hpp"

namespace padaro {

namespace {

// Makes one game of type T and hands it over as its base class. Each T gets its own function with
// the same signature, which is what lets games of different types share one table of plain
// function pointers. T must derive from MeiMinigame and be constructible without arguments.
template <class T>
std::unique_ptr<MeiMinigame> buat_satu() {
  return std::make_unique<T>();
}

using Baris = std::pair<std::string_view, std::unique_ptr<MeiMinigame> (*)()>;

// The array size is deduced from the rows, so a new row needs no count changed. Keys must be
// unique, because the lookup stops at the first match and a second row with the same key would
// never be reached. Row order is also the order in which kunci lists the keys.
constexpr std::array DAFTAR{
    Baris{"pasang_baut", &buat_satu<MeiBaut>},
    Baris{"tanda_tangan", &buat_satu<MeiTandaTangan>},
    Baris{"paku_kayu", &buat_satu<MeiPaku>},
    Baris{"racik_sambal", &buat_satu<YaniSambal>},
    Baris{"dangdut", &buat_satu<DamarDangdut>},
    Baris{"timbang_bungkus", &buat_satu<CecepTimbang>},
    Baris{"rekam_konten", &buat_satu<JamalKonten>},
    Baris{"sambung_kabel", &buat_satu<UstadKabel>},
    Baris{"rapikan_berkas", &buat_satu<TirtoBerkas>},
    Baris{"stok_vitamin", &buat_satu<StokVitamin>},
    Baris{"kembalian_cepat", &buat_satu<LalaKembalian>},
    Baris{"kemas_pesanan", &buat_satu<LalaPesanan>},
    Baris{"sortir_sayur", &buat_satu<LalaSortir>},
    Baris{"tebak_segar", &buat_satu<CecepSegar>},
    Baris{"padu_padan", &buat_satu<LarasPadu>},
    Baris{"angkat_jemuran", &buat_satu<YantoJemuran>},
    Baris{"angkat_baju", &buat_satu<YaniJemuran>},
    Baris{"tangkap_jamal", &buat_satu<JamalTangkap>},
    Baris{"kejutan", &buat_satu<DamarKejutan>},
    Baris{"umpan_jagung", &buat_satu<DamarJagung>},
    Baris{"pandu_truk", &buat_satu<CecepTruk>},
    Baris{"tawar_menawar", &buat_satu<LalaTawar>},
    Baris{"kemas_paket", &buat_satu<LalaKemas>},
    Baris{"kejar_topi", &buat_satu<LarasTopi>},
    Baris{"jahit_cepat", &buat_satu<LarasJahit>},
    Baris{"selamatkan_handuk", &buat_satu<YantoHanduk>},
    Baris{"sambung_senar", &buat_satu<YantoSenar>},
    Baris{"cari_belang", &buat_satu<LalaBelang>},
    Baris{"pasang_sandal", &buat_satu<UstadSandal>},
    Baris{"rapikan_sajadah", &buat_satu<UstadSajadah>},
    Baris{"tabuh_beduk", &buat_satu<UstadBeduk>},
};

}  // namespace

// Builds a new game on each call and gives the caller ownership. The key must match a row exactly,
// case included: "pandu_truk" gives a CecepTruk, while "Pandu_Truk" falls through the loop.
std::unique_ptr<MeiMinigame> MeiMinigame::buat(std::string_view nama) {
  for (const auto& [kunci_baris, pembuat] : DAFTAR) {
    if (kunci_baris == nama) return pembuat();
  }
  // An unknown key is a normal outcome, not an error, so callers must test for null before using
  // the result.
  return nullptr;
}

// Compares keys just as buat does, so it is true exactly for the names buat has a row for, but
// constructs no game.
bool MeiMinigame::terdaftar(std::string_view nama) {
  return std::any_of(DAFTAR.begin(), DAFTAR.end(), [&](const Baris& b) { return b.first == nama; });
}

// Copies the keys into strings the caller owns, in table order.
std::vector<std::string> MeiMinigame::kunci() {
  std::vector<std::string> out;
  for (const auto& b : DAFTAR) out.emplace_back(b.first);
  return out;
}

}  // namespace padaro
