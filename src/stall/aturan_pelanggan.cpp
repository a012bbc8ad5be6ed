/*
 * Decides how customers arrive, order, wait, judge and pay, from tuning fields, the menu and the
 * caller's random generator. An order from make_order is the input for patience, price ratio,
 * comparison and bill. bintang turns an error count, the wait and the price ratio into stars, and
 * reputasi_bintang turns stars into a change of reputation.
 */
#include "stall/aturan_pelanggan.hpp"

#include <algorithm>
#include <cmath>

#include "stall/market_price.hpp"
#include "stall/padaro_menu.hpp"
#include "stall/padaro_state.hpp"

namespace padaro {

namespace {

bool berisi(const std::vector<std::string>& v, const std::string& x) {
  return std::find(v.begin(), v.end(), x) != v.end();
}

template <class T>
const T& ambil_acak(const std::vector<T>& v, eng::RandomNumberGenerator& rng) {
  // v must not be empty, or the upper bound would be -1; make_order checks before each call.
  return v[static_cast<size_t>(rng.randi_range(0, static_cast<int64_t>(v.size()) - 1))];
}

}  // namespace

// The divisor is kept at 1 or more. With 50 reputation per place, 120 gives 1 + 2 = 3 places, up
// to maks_antrian.
int AturanPelanggan::kapasitas_antrian(int64_t reputasi) const {
  int64_t per = std::max<int64_t>(1, reputasi_per_antrian);
  int64_t n = 1 + reputasi / per;
  return static_cast<int>(std::clamp<int64_t>(n, 1, std::max(1, maks_antrian)));
}

// Blends the two multipliers by reputation: halfway to reputasi_ramai, 1.5 and 0.5 give 1.0. A
// reputasi_ramai of 0 or less counts as fully busy and avoids dividing by it.
double AturanPelanggan::jeda_datang(eng::RandomNumberGenerator& rng, int64_t reputasi) const {
  double t = reputasi_ramai > 0 ? std::clamp(static_cast<double>(reputasi) / static_cast<double>(reputasi_ramai), 0.0, 1.0)
                                : 1.0;
  double kali = pengali_jeda_awal + (pengali_jeda_ramai - pengali_jeda_awal) * t;
  return rng.randf_range(jeda_min, jeda_max) * kali;
}

double AturanPelanggan::sabar_antri(eng::RandomNumberGenerator& rng) const {
  return rng.randf_range(sabar_antri_min, sabar_antri_max) * kali_kesabaran;
}

bool AturanPelanggan::nasi_atau_pelengkap(const std::string& id) {
  return id == "nasi" || id == "sambal_merah" || id == "sambal_hijau" || id == "lalapan";
}

// Builds an order that holds either rice with at least one main dish, or at least two main dishes
// without rice. It returns an empty order when the available items can't meet that. Chance picks
// come first, then the order is completed, then trimmed.
std::vector<std::string> AturanPelanggan::make_order(const PadaroMenu& menu,
                                                     const std::function<bool(const MenuItem&)>& available,
                                                     eng::RandomNumberGenerator& rng) const {
  std::vector<std::string> ada, utama;
  for (const MenuItem& it : menu.items) {
    if (it.id.empty() || berisi(ada, it.id) || !available(it)) continue;
    ada.push_back(it.id);
    if (!nasi_atau_pelengkap(it.id)) utama.push_back(it.id);
  }
  if (ada.empty()) return {};
  std::vector<std::string> order;
  for (const std::string& id : ada) {
    const MenuItem* it = menu.get_item(id);
    if (rng.randf() < (it ? it->peluang_dipesan : 0.3)) order.push_back(id);
  }
  auto jumlah_utama = [&] {
    return std::count_if(order.begin(), order.end(), [](const std::string& id) { return !nasi_atau_pelengkap(id); });
  };
  auto sisa_utama = [&] {
    std::vector<std::string> v;
    for (const std::string& id : utama) {
      if (!berisi(order, id)) v.push_back(id);
    }
    return v;
  };
  bool nasi_ada = berisi(ada, PadaroMenu::NASI);
  // Rice is added when fewer than two mains were picked and rice is available. A draw of sambal
  // alone thus becomes sambal, rice and one random main.
  if (berisi(order, PadaroMenu::NASI) || (jumlah_utama() < 2 && nasi_ada)) {
    if (!berisi(order, PadaroMenu::NASI)) order.emplace_back(PadaroMenu::NASI);
    if (jumlah_utama() == 0) {
      if (utama.empty()) return {};
      order.push_back(ambil_acak(utama, rng));
    }
  } else {
    // Each pass adds a main not yet ordered, so the loop ends at two or when none remain.
    while (jumlah_utama() < 2) {
      std::vector<std::string> sisa = sisa_utama();
      if (sisa.empty()) return {};
      order.push_back(ambil_acak(sisa, rng));
    }
  }
  bool pakai_nasi = berisi(order, PadaroMenu::NASI);
  // Side items go first, then the latest mains, but never below the minimum meal. The limit can
  // therefore be exceeded: with maks_item at 1, rice and one main both stay.
  while (static_cast<int>(order.size()) > std::max(1, maks_item)) {
    auto lauk = std::find_if(order.begin(), order.end(),
                             [](const std::string& id) { return id != PadaroMenu::NASI && nasi_atau_pelengkap(id); });
    if (lauk != order.end()) {
      order.erase(lauk);
      continue;
    }
    if (jumlah_utama() > (pakai_nasi ? 1 : 2)) {
      auto akhir = std::find_if(order.rbegin(), order.rend(), [](const std::string& id) { return !nasi_atau_pelengkap(id); });
      // base() points one past the element a reverse iterator names, so it is advanced first to
      // erase that very element.
      order.erase(std::next(akhir).base());
      continue;
    }
    break;
  }
  return order;
}

// The buff multiplies only the base and per-item part; frying and drink time are added after it.
// With base 30, 5 per item and two items, 40 becomes 52 with the buff, and a drink adds 7.5.
double AturanPelanggan::kesabaran(const PadaroMenu& menu, const std::vector<std::string>& order, bool buff_mie,
                                  bool minuman) const {
  double p = kesabaran_dasar + kesabaran_per_item * static_cast<double>(order.size());
  if (buff_mie) p *= 1.3;
  for (const std::string& id : order) {
    const MenuItem* it = menu.get_item(id);
    if (it && it->jenis == MenuItem::Jenis::GORENG) p += kesabaran_per_gorengan;
  }
  if (minuman) p += kesabaran_per_item * 1.5;
  return p * kali_kesabaran;
}

int64_t AturanPelanggan::harga_wajar(const PadaroMenu& menu, const std::string& id) {
  const MenuItem* it = menu.get_item(id);
  if (!it) return 0;
  return std::llround(static_cast<double>(it->harga) * MarketPrice::pengali(id));
}

// Drink prices start both sums. The divisor is at least 1, so an order with no fair value can't
// divide by zero. Selling at 12000 what is fairly 10000 gives 1.2.
double AturanPelanggan::rasio_harga(const PadaroMenu& menu, const std::vector<std::string>& order,
                                    int64_t minuman_jual, int64_t minuman_normal) {
  int64_t jual = minuman_jual, wajar = minuman_normal;
  for (const std::string& id : order) {
    jual += menu.harga(id);
    wajar += harga_wajar(menu, id);
  }
  return static_cast<double>(jual) / static_cast<double>(std::max<int64_t>(1, wajar));
}

// The chance jumps to 0.35 just past the limit and reaches its cap of 0.95 at 0.36 above it.
double AturanPelanggan::peluang_batal(double rasio) const {
  if (rasio <= rasio_kemahalan) return 0.0;
  return std::clamp(0.35 + (rasio - rasio_kemahalan) / 0.6, 0.0, 0.95);
}

// Compares by presence only, so repeated ids don't count as missing or extra.
AturanPelanggan::Selisih AturanPelanggan::bandingkan(const std::vector<std::string>& order, bool order_bungkus,
                                                     const std::vector<std::string>& served, bool bungkus) {
  Selisih s;
  for (const std::string& id : order) {
    if (!berisi(served, id)) s.kurang.push_back(id);
  }
  for (const std::string& id : served) {
    if (!berisi(order, id)) s.lebih.push_back(id);
  }
  s.salah_cara = bungkus != order_bungkus;
  return s;
}

// A drink nobody ordered costs nothing, even if served; an ordered one left out counts as badly as
// one with no stars.
int AturanPelanggan::error_minuman(bool dipesan, bool disajikan, int bintang_minuman) {
  if (!dipesan) return 0;
  if (!disajikan) return 2;
  if (bintang_minuman >= 2) return 0;
  return bintang_minuman == 1 ? 1 : 2;
}

// Example: one error, 45 of 60 seconds waited and a normal price give 5 - 1 - 1 = 3. A cheap price
// can win back one star, and a patience of 0 skips the waiting penalty.
int AturanPelanggan::bintang(int err, double waited, double patience, double rasio) const {
  int s = 5 - err;
  double tunggu = patience > 0.0 ? waited / patience : 0.0;
  if (tunggu > 0.8) {
    s -= 2;
  } else if (tunggu > 0.5) {
    s -= 1;
  }
  if (rasio > rasio_kemahalan) {
    s -= 2;
  } else if (rasio > rasio_mahal) {
    s -= 1;
  } else if (rasio < rasio_murah) {
    s += 1;
  }
  return std::clamp(s, 1, 5);
}

int AturanPelanggan::reputasi_bintang(int stars) {
  switch (stars) {
    case 5: return 3;
    case 4: return 2;
    case 3: return 1;
    case 2: return 0;
    default: return -2;
  }
}

// Each served item is used up once matched, so two ordered and one served are billed as one.
// Extras are not charged.
int64_t AturanPelanggan::tagihan(const PadaroMenu& menu, const std::vector<std::string>& order,
                                 const std::vector<std::string>& served) {
  std::vector<std::string> sisa = served;
  int64_t total = 0;
  for (const std::string& id : order) {
    auto it = std::find(sisa.begin(), sisa.end(), id);
    if (it == sisa.end()) continue;
    sisa.erase(it);
    total += menu.harga(id);
  }
  return total;
}

// Below 0.2, or with pas, the customer pays the exact amount in mixed notes. Otherwise full 100000
// notes come first and a single note covers the rest: for 7000 that is 10000, or 50000 when r is
// above 0.85. A total of 0 gives no notes.
std::vector<int64_t> AturanPelanggan::make_payment(int64_t total, eng::RandomNumberGenerator& rng, bool pas) {
  double r = rng.randf();
  if (pas) r = 0.0;
  std::vector<int64_t> out;
  int64_t sisa = total;
  if (r < 0.2) {
    // Stops once no note fits: bills are whole hundreds, so that is at 0.
    while (sisa > 0) {
      std::vector<int64_t> calon;
      for (int64_t p : PadaroState::PECAHAN) {
        if (p <= sisa && p <= 50000) calon.push_back(p);
      }
      if (calon.empty()) break;
      int64_t p = calon.back();
      if (calon.size() >= 2 && rng.randf() < 0.35) p = calon[calon.size() - 2];
      out.push_back(p);
      sisa -= p;
    }
    std::sort(out.rbegin(), out.rend());
    return out;
  }
  // Strictly greater, so a remainder of exactly 100000 is left for the single covering note below.
  while (sisa > 100000) {
    out.push_back(100000);
    sisa -= 100000;
  }
  if (sisa > 0) {
    if (r > 0.85) {
      out.push_back(sisa <= 50000 ? 50000 : 100000);
    } else {
      for (int64_t p : {5000, 10000, 20000, 50000, 100000}) {
        if (p >= sisa) {
          out.push_back(p);
          break;
        }
      }
    }
  }
  return out;
}

int64_t AturanPelanggan::jumlah(const std::vector<int64_t>& lembar) {
  int64_t n = 0;
  for (int64_t v : lembar) n += v;
  return n;
}

}  // namespace padaro
