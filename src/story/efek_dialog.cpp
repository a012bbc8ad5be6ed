/*
 * Turns a dialogue's closing action into changes to money, relationship points and flags. The text
 * is split at the bars, then each piece into words, and the first word picks the branch that reads
 * the rest by position. Effects run one after another, and a donation's card holds up those behind
 * it until its task ends.
 */
#include "story/efek_dialog.hpp"

#include <charconv>
#include <optional>

#include "core/game_flags.hpp"
#include "core/teks.hpp"
#include "engine/log.hpp"
#include "engine/text_format.hpp"
#include "engine/translation_server.hpp"
#include "stall/daily_report.hpp"
#include "stall/padaro_state.hpp"
#include "villagers/relationship.hpp"
#include "widgets/info_kartu.hpp"

namespace padaro {

namespace {


std::string_view trim(std::string_view s) {
  const size_t a = s.find_first_not_of(" \t\r\n");
  if (a == std::string_view::npos) return {};
  const size_t b = s.find_last_not_of(" \t\r\n");
  return s.substr(a, b - a + 1);
}

std::vector<std::string> kata_kata(std::string_view s) {
  std::vector<std::string> out;
  size_t i = 0;
  while (i < s.size()) {
    while (i < s.size() && (s[i] == ' ' || s[i] == '\t')) ++i;
    size_t j = i;
    while (j < s.size() && s[j] != ' ' && s[j] != '\t') ++j;
    if (j > i) out.emplace_back(s.substr(i, j - i));
    i = j;
  }
  return out;
}

// Accepts a word only if the whole of it is a number in range: "-5" passes, while "12x", "+5", an
// empty word or an int64 overflow gives nothing, so no effect runs on half an amount.
std::optional<int64_t> bilangan(const std::string& s) {
  int64_t v = 0;
  const char* end = s.data() + s.size();
  auto [p, ec] = std::from_chars(s.data(), end, v);
  if (ec != std::errc() || p != end) return std::nullopt;
  return v;
}

}  // namespace

std::vector<std::string> EfekDialog::pisah(std::string_view aksi) {
  std::vector<std::string> out;
  if (!aksi.starts_with(AWALAN)) return out;
  std::string_view rest = aksi.substr(AWALAN.size());
  while (true) {
    const size_t bar = rest.find('|');
    std::string_view piece = trim(rest.substr(0, bar));
    if (!piece.empty()) out.emplace_back(piece);
    // Must come before the next step: npos + 1 wraps to 0, and the loop would start over without
    // end.
    if (bar == std::string_view::npos) break;
    rest = rest.substr(bar + 1);
  }
  return out;
}

eng::Task<> EfekDialog::terapkan(eng::SceneTree& tree, std::string aksi) {
  for (const std::string& efek : pisah(aksi)) {
    // Holds at least one word, since pisah drops blank pieces, so w[0] may be read unchecked.
    const std::vector<std::string> w = kata_kata(efek);
    const std::optional<int64_t> n1 = w.size() >= 2 ? bilangan(w[1]) : std::nullopt;
    const std::optional<int64_t> n2 = w.size() >= 3 ? bilangan(w[2]) : std::nullopt;
    // A donation or a payment of nothing (or less) is a mistake in the dialogue, not money.
    if (w[0] == "uang" && n1 && *n1 > 0) {
      const int64_t jumlah = *n1;
      PadaroState::siapkan_kas();
      if (PadaroState::bayar_receh_dulu(jumlah)) {
        DailyReport::catat_keluar("padaro", jumlah);
        co_await InfoKartu::tampilkan(
            tree, tr("Sumbangan Diterima"),
            trf("Kamu menyumbang %s untuk anak yatim (uang tunai).", PadaroState::rupiah(jumlah)));
        continue;
      }
      // These points are given only when the drawer cannot pay: "uang 5000 mei 2" then adds 2 for
      // mei, while a paid donation has already moved on to the next effect.
      if (w.size() >= 4) {
        if (std::optional<int64_t> poin = bilangan(w[3])) Relationship::tambah(w[2], *poin);
      }
      GameFlags::set_flag(FLAG_BATAL);
      const std::string teks =
          tr("Uang tunaimu belum cukup untuk menyumbang %s. Ustad tersenyum dan bilang niat baikmu sudah dicatat.");
      co_await InfoKartu::tampilkan(tree, tr("Uang Tunai Kurang"),
                                    eng::formatv(teks, PadaroState::rupiah(jumlah)));
      co_return;
    }
    if (w[0] == "tunai" && n1 && *n1 > 0) {
      PadaroState::siapkan_kas();
      PadaroState::terima_receh(*n1);
      DailyReport::catat_masuk("jual", *n1);
    } else if (w[0] == "relasi" && n2) {
      Relationship::tambah(w[1], *n2);
    } else if (w[0] == "flag" && w.size() >= 2) {
      if (w.size() >= 3) {
        GameFlags::set_flag(w[1], w[2]);
      } else {
        GameFlags::set_flag(w[1]);
      }
    } else {
      // Also reached by a known word whose number is missing or unusable, such as "tunai 0".
      eng::log::warn("Adegan", eng::formatv("Efek dialog tidak dikenal: '%s'", efek));
    }
  }
}

}  // namespace padaro
