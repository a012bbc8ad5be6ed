/*
 * Holds the fixed drink menu and derives from it what the stall asks about a drink: its id, cost,
 * selling price and how many the stock allows. A drink is known by its position in the menu, and
 * most lookups answer an index outside it with a neutral value. Costs come from the recipe's
 * ingredients at market price; the lowest selling price follows from the cost, and chosen prices
 * are kept in PadaroState under the drink's id.
 */
#include "drinks/minuman_data.hpp"

#include <algorithm>
#include <cctype>
#include <numeric>
#include <string>

#include "core/game_calendar.hpp"
#include "core/teks.hpp"
#include "drinks/bahan_minuman.hpp"
#include "stall/bulat_uang.hpp"
#include "stall/market_price.hpp"
#include "stall/padaro_state.hpp"
#include "stall/saran_harga.hpp"
#include "weather/cuaca.hpp"

namespace padaro {

double Minuman::bagian(std::string_view kunci) const {
  for (const auto& [k, b] : cair) {
    if (k == kunci) return b;
  }
  return 0.0;
}

bool Minuman::punya(std::string_view kunci) const {
  return std::any_of(cair.begin(), cair.end(), [&](const auto& c) { return c.first == kunci; });
}

// The row order is the index used everywhere else. The liquid shares of each row add up to 0.9 of
// the vessel, and their keys match the shelf keys in EsTehTata.
const std::array<Minuman, MinumanData::JUMLAH>& MinumanData::MENU() {
  static const std::array<Minuman, JUMLAH> menu = {{
      {"Es Teh", 5000, "es", 3, {{"teh", 0.78}, {"gula", 0.12}}},
      {"Es Jeruk Peras", 8000, "es", 4, {{"jeruk", 0.5}, {"air", 0.3}, {"gula", 0.1}}},
      {"Es Kopi Americano", 12000, "es", 3, {{"kopi", 0.3}, {"air", 0.6}}},
      {"Es Kopi Susu", 13000, "es", 4, {{"susu", 0.45}, {"kopi", 0.3}, {"aren", 0.15}}},
      {"Teh Manis Panas", 4000, "panas", 0, {{"teh", 0.78}, {"gula", 0.12}}},
      {"Teh Tarik Panas", 7000, "panas", 0, {{"teh", 0.48}, {"susu", 0.3}, {"gula", 0.12}}},
      {"Kopi Tubruk", 6000, "panas", 0, {{"kopi", 0.38}, {"air", 0.42}, {"gula", 0.1}}},
      {"Americano Panas", 10000, "panas", 0, {{"kopi", 0.3}, {"air", 0.6}}},
      {"Kopi Susu Panas", 12000, "panas", 0, {{"susu", 0.45}, {"kopi", 0.3}, {"aren", 0.15}}},
      {"Susu Hangat", 6000, "panas", 0, {{"susu", 0.78}, {"aren", 0.12}}},
      {"Jeruk Hangat", 7000, "panas", 0, {{"jeruk", 0.5}, {"air", 0.3}, {"gula", 0.1}}},
  }};
  return menu;
}

std::string MinumanData::suhu(int idx) { return ada(idx) ? std::string(MENU()[idx].suhu) : "es"; }

std::vector<int> MinumanData::tersedia(std::string_view s, bool pakai_stok) {
  std::vector<int> out;
  for (int i = 0; i < JUMLAH; ++i) {
    if (MENU()[i].suhu == s && (!pakai_stok || BahanMinuman::cukup(MENU()[i]))) out.push_back(i);
  }
  return out;
}

std::string MinumanData::nama(int idx) { return ada(idx) ? std::string(MENU()[idx].nama) : ""; }

// "Es Teh" becomes "minuman_es_teh". Saved prices are keyed by this, so renaming a drink detaches
// its saved price.
std::string MinumanData::id_menu(int idx) {
  std::string id = "minuman_";
  for (char c : nama(idx)) {
    id += c == ' ' ? '_' : static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  }
  return id;
}

int MinumanData::idx_dari_id(std::string_view id) {
  for (int i = 0; i < JUMLAH; ++i) {
    if (id_menu(i) == id) return i;
  }
  return -1;
}

int64_t MinumanData::harga_normal(int idx) { return ada(idx) ? MENU()[idx].harga : 0; }

// Ingredient cost of one drink, rounded up to the next 100. With packages of 1000 units at 10,000
// and 250 units at 4,000, using 30 of each: the common content is 1000, the sum 300,000 + 480,000,
// and 780 becomes 800.
int64_t MinumanData::modal(int idx) {
  if (!ada(idx)) return 0;
  const auto kebutuhan = BahanMinuman::butuh(MENU()[idx]);
  // Summed exactly over the packages' common content, so a cost of exactly 1,500 stays 1,500.
  int64_t penyebut = 1;
  for (const auto& [id, n] : kebutuhan) penyebut = std::lcm(penyebut, BahanMinuman::isi(id));
  int64_t pembilang = 0;
  for (const auto& [id, n] : kebutuhan) {
    const int64_t paket = MarketPrice::harga(id, BahanMinuman::harga(id));
    pembilang += paket * n * (penyebut / BahanMinuman::isi(id));
  }
  const int64_t seratus = penyebut * 100;
  return (pembilang + seratus - 1) / seratus * 100;
}

// The cost rounded up to a multiple of 500, and at least 500: a cost of 1,600 gives 2,000.
int64_t MinumanData::harga_min(int idx) {
  const int64_t m = modal(idx);
  return std::max<int64_t>((m + 499) / 500 * 500, 500);
}

int64_t MinumanData::harga_maks(int idx) { return harga_normal(idx) * 4; }

namespace {
// Adding 0.5 matters because 1.15 * 100.0 falls just under 115 in a double, and plain truncation
// would give 114.
int64_t persen(double rasio) { return static_cast<int64_t>(rasio * 100.0 + 0.5); }
}  // namespace

int64_t MinumanData::harga(int idx) {
  if (!ada(idx)) return 0;
  auto it = PadaroState::harga.find(id_menu(idx));
  if (it == PadaroState::harga.end()) return harga_normal(idx);
  // Limited again on reading, because the floor moves with market prices after a price was saved;
  // the saved value itself stays unchanged.
  return std::clamp(bulat_uang(it->second, 500), harga_min(idx), harga_maks(idx));
}

void MinumanData::set_harga(int idx, int64_t h) {
  if (!ada(idx)) return;
  PadaroState::harga[id_menu(idx)] = std::clamp(bulat_uang(h, 500), harga_min(idx), harga_maks(idx));
}

// Stays at least 500 above the floor, even when ingredients are dear.
int64_t MinumanData::saran(int idx) {
  const int64_t daftar = bulat_uang_min(harga_normal(idx) * persen(SaranHarga::RASIO_SARAN), 100, 500);
  return std::max(daftar, harga_min(idx) + 500);
}

int64_t MinumanData::batas_bawah(int idx) {
  return bulat_uang_min(harga_normal(idx) * persen(SaranHarga::RASIO_MURAH), 100, 500);
}

int64_t MinumanData::batas_atas(int idx) {
  return bulat_uang_min(harga_normal(idx) * persen(SaranHarga::RASIO_MAHAL), 100, 500);
}

// Both bounds count as fair: only a price strictly below or above them gives -1 or 1.
int MinumanData::status(int idx, int64_t harga_jual) {
  if (harga_jual < batas_bawah(idx)) return -1;
  if (harga_jual > batas_atas(idx)) return 1;
  return 0;
}

int64_t MinumanData::bisa_dibuat(int idx) {
  if (!ada(idx)) return 0;
  // Starts as the cap; the scarcest ingredient then sets the number of whole drinks.
  int64_t n = 999;
  for (const auto& [id, perlu] : BahanMinuman::butuh(MENU()[idx])) {
    n = std::min(n, BahanMinuman::stok(id) / std::max<int64_t>(perlu, 1));
  }
  return n;
}

std::string MinumanData::bahan_teks(int idx) {
  if (!ada(idx)) return {};
  std::string out;
  auto tambah = [&out](const std::string& s) {
    if (!out.empty()) out += ", ";
    out += s;
  };
  for (const std::string& id : BahanMinuman::bahan_resep(MENU()[idx])) {
    tambah(tr(BahanMinuman::nama(id)));
  }
  if (MENU()[idx].punya("air")) tambah(tr("Air putih (gratis)"));
  return out;
}

// Chance of a hot order. A rainy night gives 0.35 + 0.35 + 0.2 = 0.9, a dry SIANG in the PANAS
// season 0.15. Without a calendar only the rain counts.
double MinumanData::peluang_panas() {
  double p = 0.35;
  if (Cuaca::hujan()) p += 0.35;
  if (GameCalendar* cal = GameCalendar::instance.get()) {
    if (cal->phase == Phase::MALAM) p += 0.2;
    else if (cal->phase == Phase::SIANG) p -= 0.1;
    if (cal->season == Season::PANAS) p -= 0.1;
  }
  return std::clamp(p, 0.1, 0.9);
}

}  // namespace padaro
