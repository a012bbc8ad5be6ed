/*
 * Turns game state into display values: text, bar lengths in pixels and colour flags. The
 * functions keep no state of their own; lencana reads the current stock, the others work from
 * their arguments.
 */
#include "drinks/es_teh_kartu.hpp"

#include <algorithm>
#include <cmath>

#include "drinks/bahan_minuman.hpp"
#include "drinks/es_teh_tata.hpp"
#include "drinks/minuman_data.hpp"
#include "engine/utf8_text.hpp"

namespace padaro {

std::string EsTehKartu::rp(int64_t n) {
  const std::string digit = std::to_string(std::max<int64_t>(n, 0));
  std::string out;
  for (size_t i = 0; i < digit.size(); ++i) {
    // A dot goes in where the digits left are a multiple of three: 12500 becomes 12.500.
    if (i > 0 && (digit.size() - i) % 3 == 0) out.push_back('.');
    out.push_back(digit[i]);
  }
  return out;
}

int64_t EsTehKartu::detik(double sisa) { return static_cast<int64_t>(std::ceil(std::max(sisa, 0.0))); }

float EsTehKartu::isi_hud(double sisa, double total) {
  const double f = total > 0 ? std::clamp(sisa / total, 0.0, 1.0) : 0.0;
  if (f <= 0) return 0;
  return std::max(BAR_HUD * static_cast<float>(f), 14.0f);
}

int EsTehKartu::bintang_terisi(int bintang, int sajian) {
  // The average over all servings, with at least one assumed so that none served gives 0 stars.
  const double r = std::clamp(static_cast<double>(bintang) / std::max(3 * sajian, 1), 0.0, 1.0);
  int n = 0;
  for (int j = 0; j < 3; ++j) {
    // A started star counts as filled: 5 stars over 2 servings is 2.5 and shows 3. The 0.01 keeps
    // rounding noise above a whole number from filling one more.
    if (j < 3 * r - 0.01) ++n;
  }
  return n;
}

EsTehKartu::ChipEs EsTehKartu::chip_es(const Minuman& m, int kubus) {
  ChipEs c;
  c.tampil = m.es > 0 || kubus > 0;
  c.tepi_merah = m.es <= 0;
  for (int j = 0; j < EsTehGelas::KUBUS_MAKS; ++j) {
    // isi is what lies in the vessel, hijau what the recipe wants.
    c.isi[j] = kubus > j;
    c.hijau[j] = m.es > j;
  }
  return c;
}

std::vector<EsTehKartu::ChipCair> EsTehKartu::chip_cair(const Minuman& m,
                                                         const std::vector<EsTehGelas::Lapis>& lapis,
                                                         double toleransi) {
  std::vector<ChipCair> out;
  const auto pos = [](double v) {
    // An amount of 0.45 lands at 53, half of the bar; larger amounts than the scale stop at its
    // end.
    return BAR_CHIP * static_cast<float>(std::clamp(v / SKALA_CHIP, 0.0, 1.0));
  };
  for (const auto& [kunci, t] : m.cair) {
    ChipCair c;
    c.kunci = std::string(kunci);
    c.target = t;
    for (const EsTehGelas::Lapis& l : lapis) {
      if (l.id == kunci) c.isi += l.jml;
    }
    // Red starts a little beyond the green zone: a target of 0.40 with a tolerance of 0.04 turns
    // red above 0.47.
    c.tepi_merah = c.isi > t + toleransi + 0.03;
    c.zona0 = pos(t - toleransi);
    c.zona1 = pos(t + toleransi);
    if (c.isi > 0) c.panjang = std::max(pos(c.isi), 6.0f);
    out.push_back(std::move(c));
  }
  return out;
}

EsTehKartu::Lencana EsTehKartu::lencana(int i) {
  Lencana l;
  const std::string id = BahanMinuman::id_dari_kunci(EsTehTata::RAK[i].kunci);
  // No ingredient id means nothing is counted, so the stock is never asked.
  if (id.empty()) {
    l.warna = Lencana::Warna::BIRU;
    l.teks = "∞";
    return l;
  }
  const int64_t n = BahanMinuman::stok(id);
  l.habis = n <= 0;
  l.warna = l.habis ? Lencana::Warna::MERAH : BahanMinuman::rendah(id) ? Lencana::Warna::ORANYE : Lencana::Warna::HIJAU;
  l.teks = BahanMinuman::teks_pendek(id, std::max<int64_t>(n, 0));
  // Counts characters, not bytes, so longer texts get the smaller size.
  if (EsTehTata::RAK[i].kunci != "es") l.ukuran = eng::utf8_length(l.teks) <= 5 ? 14 : 12;
  return l;
}

}  // namespace padaro
