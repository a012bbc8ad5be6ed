/*
 * Collects customer reviews in one shared list, newest first, and chooses their texts.
 * dari_pelanggan decides by chance whether a review is written, komentar picks a text by reason or
 * by stars, and tambah stores it and trims the list. The text tables are built on first use and
 * stay unchanged. to_dict and from_dict carry the list to and from the save in its stored order.
 */
#include "stall/review_warung.hpp"

#include <algorithm>

#include "core/baca_simpanan.hpp"
#include "engine/random_number_generator.hpp"

namespace padaro {

namespace {

// teks must hold at least one entry, or the range would end at -1. Without a generator the global
// one is used, and the clamp keeps the index inside the list whatever is drawn.
std::string_view pilih(const std::vector<std::string_view>& teks, eng::RandomNumberGenerator* rng) {
  eng::RandomNumberGenerator& r = rng ? *rng : eng::global_rng();
  const int64_t i = r.randi_range(0, int64_t(teks.size()) - 1);
  return teks[size_t(std::clamp<int64_t>(i, 0, int64_t(teks.size()) - 1))];
}

}  // namespace

// The lists are indexed by stars minus one, so five stars read index 4. Each needs at least one
// text, because pilih cannot draw from an empty list.
const std::array<std::vector<std::string_view>, 5>& ReviewWarung::UMUM() {
  static const std::array<std::vector<std::string_view>, 5> umum = {{
      {"Kecewa berat. Gak akan balik lagi.", "Pelayanan buruk, pesanan gak sesuai.",
       "Lama banget, mending makan di tempat lain.", "Parah. Udah nunggu lama, hasilnya mengecewakan.",
       "Tolong dibenahi, ini jauh dari kata layak."},
      {"Kurang sesuai harapan, pesanannya agak berantakan.", "Rasanya biasa banget, pelayanannya juga kurang.",
       "Agak kecewa, semoga besok lebih baik.", "Nunggunya lama, hasilnya biasa aja."},
      {"Lumayan lah, standar padaro.", "Rasanya biasa aja, tapi perut kenyang.", "Cukup oke. Semoga makin baik ya.",
       "Not bad, tapi masih bisa ditingkatkan.", "Yah lumayan, lain kali coba menu lain."},
      {"Enak, cuma kadang rame jadi agak nunggu.", "Lauknya variatif, rasanya oke.",
       "Recommended buat makan siang. Mantap.", "Porsinya cukup, rasanya enak. Naik dikit lagi pasti sempurna.",
       "Pelayanan bagus, tempat nyaman."},
      {"Enak banget, porsi pas, pelayanannya cepet!", "Padaro terbaik di sini. Wajib mampir!",
       "Masakannya mantap, harganya bersahabat.", "Sambalnya juara, nasinya pulen. Mantul!",
       "Pelayanannya ramah dan cepat. Pasti balik lagi!", "Bersih, enak, murah. Apa lagi yang kurang?"},
  }};
  return umum;
}

// komentar compares alasan exactly and stops at the first match, so a second entry with the same
// reason would never be used.
const std::vector<ReviewWarung::Konteks>& ReviewWarung::KONTEKS() {
  static const std::vector<Konteks> konteks = {
      {"lambat", {"Enak sih, tapi nunggunya lama banget.", "Pelayanannya lambat, perut keburu bunyi."}},
      {"salah", {"Pesanan saya gak lengkap, kurang ini itu.", "Pesanannya salah, kesel deh."}},
      {"mahal",
       {"Rasanya enak tapi harganya kemahalan.", "Mahal untuk ukuran padaro.", "Enak, tapi dompet saya sedikit menangis.",
        "Harganya agak tinggi, semoga bisa diturunkan.", "Porsi pas, harga kurang bersahabat.",
        "Mahal untuk ukuran makan siang biasa.", "Boleh banget kalau ada diskon, harganya lumayan."}},
      {"murah", {"Murah meriah, porsinya tetap puas!", "Harganya bersahabat banget, dompet aman."}},
      {"qris", {"Mau bayar cash malah disuruh QRIS. Kurang nyaman.", "Gak ada kembalian ya? Ribet."}},
      {"kabur", {"Antri kelamaan, saya pergi aja.", "Gak jadi makan, pelayanannya lama banget."}},
      {"delivery", {"Pesanan antarnya gak sampai-sampai. Mengecewakan.", "Janji antar tapi gak datang. Kapok."}},
  };
  return konteks;
}

void ReviewWarung::tambah(int64_t bintang, std::string teks) {
  // A value such as 7 is stored as 5 and 0 as 1. Inserting at the front keeps the newest first, so
  // the trimming below takes the oldest: a sixteenth review pushes out the last one.
  daftar.insert(daftar.begin(), Review{std::clamp<int64_t>(bintang, 1, 5), std::move(teks)});
  while (daftar.size() > MAKS) daftar.pop_back();
}

std::string ReviewWarung::komentar(int64_t bintang, std::string_view konteks, eng::RandomNumberGenerator* rng) {
  if (!konteks.empty()) {
    for (const Konteks& k : KONTEKS()) {
      // A known reason wins whatever the stars are: "mahal" with five stars still gives a price
      // complaint. An unknown reason falls through to the texts by stars.
      if (k.alasan == konteks) return std::string(pilih(k.teks, rng));
    }
  }
  return std::string(pilih(UMUM()[size_t(std::clamp<int64_t>(bintang, 1, 5) - 1)], rng));
}

void ReviewWarung::dari_pelanggan(int64_t bintang, std::string_view konteks, double peluang,
                                  eng::RandomNumberGenerator* rng) {
  eng::RandomNumberGenerator& r = rng ? *rng : eng::global_rng();
  // With peluang 0.5, a draw of 0.7 writes nothing and one of 0.3 goes on.
  if (r.randf() > peluang) return;
  // The same generator picks the text, so a seeded one passed by the caller decides the whole
  // outcome.
  tambah(bintang, komentar(bintang, konteks, &r));
}

eng::Dictionary ReviewWarung::to_dict() {
  eng::Array a;
  for (const Review& r : daftar) a.push_back(eng::Dictionary{{"bintang", r.bintang}, {"teks", r.teks}});
  return eng::Dictionary{{"daftar", std::move(a)}};
}

void ReviewWarung::from_dict(const eng::Dictionary& d) {
  // Clearing first means a save without the list gives an empty one instead of leaving the
  // previous game's reviews.
  reset();
  const eng::Array* a = simpanan::array_di(d, "daftar");
  if (!a) return;
  for (const eng::Variant& e : *a) {
    const eng::Dictionary* r = e.dictionary_ptr();
    if (!r) continue;
    std::optional<int64_t> bintang = simpanan::angka(r->get("bintang"), simpanan::Jenis::POIN);
    const eng::Variant* teks = r->find("teks");
    if (!bintang || !teks || !teks->is_string()) continue;
    // Appending keeps the saved newest-first order; tambah inserts at the front and would turn it
    // round.
    daftar.push_back({*bintang, *teks->string_ptr()});
    if (daftar.size() >= MAKS) break;
  }
}

}  // namespace padaro
