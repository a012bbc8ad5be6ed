/*
 * Makes quiz questions by repeated random attempts and keeps those whose text has not been asked
 * yet. buat draws a kind by weight, the soal functions prepare a question, its right answer and a
 * pool of wrong candidates, and susun turns these into four distinct, shuffled choices. An attempt
 * that cannot fill four choices gives nullopt, which buat passes over by trying again. Picks and
 * the order of choices come from the caller's rng, but the candidate pools are mixed by the shared
 * generator, so seeding rng alone does not fix which wrong choices appear.
 */
#include "activities/kuis_bank.hpp"

#include <algorithm>

#include "core/game_calendar.hpp"
#include "core/teks.hpp"
#include "engine/text_format.hpp"
#include "quests/dani_polisi.hpp"
#include "stall/nasi_bungkus.hpp"
#include "villagers/npc_data.hpp"

namespace padaro {

namespace {

// Falls back to the id itself when the villager's entry has no "nama", so a question still has
// something to show.
std::string nama_warga(const std::string& id) { return NpcData::get_npc(id).get_string("nama", id); }

std::vector<std::string> semua_id() {
  std::vector<std::string> ids;
  for (const auto& [k, v] : NpcData::DATA()) {
    (void)v;
    // Keys of another type are skipped, so the result can be shorter than the table.
    if (const std::string* s = k.string_ptr()) ids.push_back(*s);
  }
  return ids;
}

// The names of every other villager, in a random order of the shared generator.
std::vector<std::string> nama_lain(const std::string& kecuali) {
  std::vector<std::string> calon;
  for (const std::string& id : semua_id()) {
    // Leaves out by id, not by name; a villager who shares the right answer's name is dropped
    // later by the distinctness check in susun.
    if (id != kecuali) calon.push_back(nama_warga(id));
  }
  eng::shuffle(calon);
  return calon;
}

// Compares the translated text exactly, so the same question asked in another language counts as
// new. Entries that are not strings never match.
bool dipakai_ada(const eng::Array& dipakai, const std::string& teks) {
  return std::any_of(dipakai.begin(), dipakai.end(), [&](const eng::Variant& v) {
    const std::string* s = v.string_ptr();
    return s && *s == teks;
  });
}
}  // namespace

// soal_umum relies on the right answer standing at index 0 of each row. The row count is part of
// the type, so adding a question means raising 28 in the header too; raising it without a row
// would leave null texts that could be drawn.
const std::array<KuisBank::Statis, 28>& KuisBank::STATIS() {
  static const std::array<Statis, 28> rows{{
      {"Planet terbesar di tata surya kita adalah ...", {"Jupiter", "Saturnus", "Bumi", "Mars"}},
      {"Planet yang paling dekat dengan Matahari adalah ...", {"Merkurius", "Venus", "Mars", "Neptunus"}},
      {"Satelit alami Bumi adalah ...", {"Bulan", "Matahari", "Mars", "Komet"}},
      {"Lambang negara Indonesia adalah ...", {"Garuda Pancasila", "Elang Jawa", "Harimau Sumatra", "Komodo"}},
      {"Hari Kemerdekaan Indonesia diperingati setiap tanggal ...",
       {"17 Agustus", "1 Juni", "28 Oktober", "10 November"}},
      {"Hari Pendidikan Nasional diperingati setiap tanggal ...", {"2 Mei", "21 April", "1 Oktober", "22 Desember"}},
      {"Hewan yang bernapas dengan insang adalah ...", {"Ikan", "Kucing", "Ayam", "Kelinci"}},
      {"Hewan yang dijuluki raja hutan adalah ...", {"Singa", "Gajah", "Kuda", "Kambing"}},
      {"Tumbuhan membuat makanannya sendiri lewat proses ...",
       {"Fotosintesis", "Penguapan", "Pembekuan", "Penyerbukan"}},
      {"Air yang dipanaskan sampai mendidih berubah menjadi ...", {"Uap", "Es", "Garam", "Pasir"}},
      {"Air yang dibekukan berubah wujud menjadi ...", {"Padat", "Gas", "Cair", "Asap"}},
      {"Alat untuk mengukur suhu badan adalah ...", {"Termometer", "Barometer", "Penggaris", "Timbangan"}},
      {"Alat untuk melihat benda yang sangat kecil adalah ...", {"Mikroskop", "Teropong", "Kompas", "Kalkulator"}},
      {"Ibu kota Provinsi Jawa Barat adalah ...", {"Bandung", "Semarang", "Surabaya", "Serang"}},
      {"Gunung tertinggi di dunia adalah ...", {"Everest", "Kilimanjaro", "Fuji", "Semeru"}},
      {"Samudra terluas di dunia adalah ...", {"Pasifik", "Hindia", "Atlantik", "Arktik"}},
      {"Mata uang negara Jepang adalah ...", {"Yen", "Won", "Ringgit", "Baht"}},
      {"Ibu kota negara Australia adalah ...", {"Canberra", "Sydney", "Melbourne", "Perth"}},
      {"Lawan kata tinggi adalah ...", {"Rendah", "Besar", "Jauh", "Lebar"}},
      {"Persamaan kata pandai adalah ...", {"Pintar", "Malas", "Lambat", "Bodoh"}},
      {"Bahasa Inggris dari kucing adalah ...", {"Cat", "Dog", "Bird", "Fish"}},
      {"Bahasa Inggris dari merah adalah ...", {"Red", "Blue", "Green", "Yellow"}},
      {"Angklung adalah alat musik tradisional dari ...", {"Jawa Barat", "Bali", "Papua", "Aceh"}},
      {"Campuran warna merah dan kuning menghasilkan warna ...", {"Oranye", "Hijau", "Ungu", "Biru"}},
      {"Jumlah hari dalam satu minggu ada ...", {"7", "5", "6", "8"}},
      {"Satu tahun biasa terdiri dari berapa hari?", {"365", "360", "366", "300"}},
      {"Bulan yang hanya punya 28 atau 29 hari adalah ...", {"Februari", "Januari", "April", "Juni"}},
      {"Makanan pokok sebagian besar orang Indonesia adalah ...", {"Nasi", "Roti", "Kentang", "Gandum"}},
  }};
  return rows;
}

// Each phrase completes "Siapa warga yang menjadi ...?" and must fit one villager only, because
// all the others are candidates for the wrong choices. The ids have to match the keys of the
// villager table.
const std::array<KuisBank::Peran, 8>& KuisBank::PERAN() {
  static const std::array<Peran, 8> rows{{
      {"pak_damar", "Ketua RT"},
      {"rani", "guru BK di sekolah"},
      {"dani", "hansip yang berkeliling lingkungan"},
      {"ustad_saipul", "ustad yang mengurus masjid"},
      {"mei", "pemilik Toko Perabotan Rumah Indah"},
      {"pak_yanto", "pemancing yang menjual pancing & umpan"},
      {"bu_lala", "pedagang sembako dan sayur di pasar"},
      {"kang_cecep", "pedagang ayam dan ikan di pasar"},
  }};
  return rows;
}

// Used twice by soal_kampung: to find favourites that can be asked about, and as the pool of wrong
// dishes. A favourite missing here is never asked.
const std::array<const char*, 19>& KuisBank::MENU_ISI() {
  static const std::array<const char*, 19> ids{
      "nasi",     "ayam",          "ikan",          "telur",         "bihun",       "oreg",        "kentang",
      "kangkung", "telur_balado",  "perkedel",      "tahu_goreng",   "tempe_goreng", "terong_balado",
      "udang_pedas", "kerang_hijau", "empal_goreng", "sambal_merah", "sambal_hijau", "lalapan"};
  return ids;
}

eng::Array KuisBank::buat(eng::RandomNumberGenerator& rng, int jumlah, eng::Array& dipakai) {
  eng::Array hasil;
  // A negative jumlah becomes zero attempts; 5 questions get at most 150.
  const int batas = std::max(jumlah, 0) * PERCOBAAN;
  for (int i = 0; i < batas && int(hasil.size()) < jumlah; ++i) {
    // One draw decides the kind: below 0.4 is general knowledge, from there to 0.65 arithmetic,
    // the rest village. So 0.5 gives arithmetic.
    const double r = rng.randf();
    std::optional<eng::Dictionary> s = r < BOBOT_UMUM                  ? soal_umum(rng)
                                       : r < BOBOT_UMUM + BOBOT_HITUNG ? soal_hitung(rng)
                                                                       : soal_kampung(rng);
    if (!s) continue;
    const std::string teks = s->get_string("tanya");
    if (dipakai_ada(dipakai, teks)) continue;
    // Recorded at once, so the check above also catches a repeat within this same call. teks is a
    // copy, which keeps it valid when the question is moved out on the next line.
    dipakai.push_back(teks);
    hasil.push_back(std::move(*s));
  }
  return hasil;
}

std::optional<eng::Dictionary> KuisBank::susun(eng::RandomNumberGenerator& rng, std::string tanya,
                                               const std::string& benar, const std::vector<std::string>& calon,
                                               const char* kategori) {
  // The right answer goes in first, so position 0 identifies it during the shuffle below.
  std::vector<std::string> pilihan{benar};
  for (const std::string& c : calon) {
    if (pilihan.size() == 4) break;
    // Skips repeats, including a candidate equal to the right answer, so no question can show two
    // identical choices.
    if (std::find(pilihan.begin(), pilihan.end(), c) == pilihan.end()) pilihan.push_back(c);
  }
  if (pilihan.size() < 4) return std::nullopt;
  std::vector<int> bebas{0, 1, 2, 3};
  eng::Array urut;
  int indeks_benar = 0;
  // Draws positions without putting them back. If the first two draws take positions 2 and 0, the
  // right answer is the second text added and indeks_benar becomes 1, the size of urut just before
  // it is added.
  while (!bebas.empty()) {
    const size_t k = rng.randi() % bebas.size();
    const int pos = bebas[k];
    bebas.erase(bebas.begin() + long(k));
    if (pos == 0) indeks_benar = int(urut.size());
    urut.push_back(pilihan[size_t(pos)]);
  }
  eng::Dictionary d;
  d.set("tanya", std::move(tanya));
  d.set("pilihan", std::move(urut));
  d.set("benar", indeks_benar);
  d.set("kategori", kategori);
  return d;
}

std::optional<eng::Dictionary> KuisBank::soal_umum(eng::RandomNumberGenerator& rng) {
  const Statis& s = STATIS()[rng.randi() % STATIS().size()];
  // If two of the translated answers come out identical, susun finds fewer than four and this
  // attempt yields nothing.
  return susun(rng, tr(s.tanya), tr(s.jawab[0]), {tr(s.jawab[1]), tr(s.jawab[2]), tr(s.jawab[3])}, "umum");
}

std::optional<eng::Dictionary> KuisBank::soal_hitung(eng::RandomNumberGenerator& rng) {
  const int a = int(rng.randi_range(3, 12));
  const int b = int(rng.randi_range(3, 12));
  const uint32_t jenis = rng.randi() % 3;
  std::string tanya;
  int jawab = 0;
  if (jenis == 0) {
    tanya = trf("Berapa hasil %d x %d?", a, b);
    jawab = a * b;
  } else if (jenis == 1) {
    // With a = 5 and b = 7 this asks 15 + 28 + 5, answer 48.
    tanya = trf("Berapa hasil %d + %d + %d?", 3 * a, 4 * b, a);
    jawab = 3 * a + 4 * b + a;
  } else {
    // Six times the larger less three times the smaller is at least three times the larger, so the
    // answer stays positive: 5 and 7 give 42 - 15 = 27.
    const int besar = 6 * std::max(a, b), kecil = 3 * std::min(a, b);
    tanya = trf("Berapa hasil %d - %d?", besar, kecil);
    jawab = besar - kecil;
  }
  std::vector<std::string> calon;
  // The offsets are all different and none is zero, so the eight candidates differ from each other
  // and from the answer, and susun always finds its three wrong ones.
  for (int d : {-10, -2, -1, 1, 2, 10, 5, -5}) calon.push_back(std::to_string(jawab + d));
  eng::shuffle(calon);
  return susun(rng, std::move(tanya), std::to_string(jawab), calon, "hitung");
}

std::optional<eng::Dictionary> KuisBank::soal_kampung(eng::RandomNumberGenerator& rng) {
  return soal_kampung(rng, int(rng.randi() % 3));
}

// Kind 0 asks about a role, 1 about a birthday, and any other value about a favourite dish.
std::optional<eng::Dictionary> KuisBank::soal_kampung(eng::RandomNumberGenerator& rng, int jenis) {
  if (jenis == 0) {
    const Peran& p = PERAN()[rng.randi() % PERAN().size()];
    std::string peran = tr(p.peran);
    // Wrapped in string_view to compare the characters; a plain == would compare pointers.
    if (std::string_view(p.id) == "dani") peran = DaniPolisi::ubah(peran);
    return susun(rng, trf("Siapa warga yang menjadi %s?", peran), nama_warga(p.id), nama_lain(p.id),
                 "kampung");
  }
  if (jenis == 1) {
    const std::vector<std::string> ids = semua_id();
    // Also keeps the modulo below from dividing by zero.
    if (ids.empty()) return std::nullopt;
    const std::string& id = ids[rng.randi() % ids.size()];
    const eng::Dictionary ultah = NpcData::ulang_tahun(id);
    // A villager without a birthday costs this attempt; no other villager is tried here.
    if (ultah.empty()) return std::nullopt;
    const std::string tanya = trf("Siapa warga yang berulang tahun di %s tanggal %d?", GameCalendar::nama_musim(int(ultah.get_int("musim", 0))),
                                           int(ultah.get_int("hari", 1)));
    return susun(rng, tanya, nama_warga(id), nama_lain(id), "kampung");
  }
  struct Pasangan {
    std::string id, menu;
  };
  std::vector<Pasangan> pasangan;
  for (const std::string& id : semua_id()) {
    for (const std::string& item : NpcData::daftar_suka(id)) {
      if (std::find(MENU_ISI().begin(), MENU_ISI().end(), item) != MENU_ISI().end()) {
        pasangan.push_back({id, item});
        // Takes only the first favourite on the menu, so a villager with many favourites is no
        // likelier to be drawn than one with a single dish.
        break;
      }
    }
  }
  if (pasangan.empty()) return std::nullopt;
  const Pasangan& p = pasangan[rng.randi() % pasangan.size()];
  // The full list is needed again so that no other favourite is offered as a wrong choice: someone
  // who likes ayam and telur is asked about ayam, and telur stays out of the candidates.
  const std::vector<std::string> suka = NpcData::daftar_suka(p.id);
  std::vector<std::string> calon;
  for (const char* m : MENU_ISI()) {
    if (std::find(suka.begin(), suka.end(), m) == suka.end()) calon.push_back(tr(NasiBungkus::nama_isian(m)));
  }
  eng::shuffle(calon);
  return susun(rng, trf("Mana lauk kesukaan %s?", nama_warga(p.id)), tr(NasiBungkus::nama_isian(p.menu)),
               calon, "kampung");
}

}  // namespace padaro
