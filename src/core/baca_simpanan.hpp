#pragma once
// Type-checked reading of save dictionaries, shared by the state services. A slot may come from
// another device or the cloud, so every field is checked: entries of the wrong type are dropped
// and a field of the wrong type reads as empty, never as garbage.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/variant.hpp"

namespace padaro::simpanan {

// The most a loaded amount may hold: no honest game comes near, and every total built from
// them stays far from saturating and within its box on screen.
inline constexpr int64_t UANG_MAKS = 1'000'000'000'000;  // rupiah
inline constexpr int64_t JUMLAH_MAKS = 1'000'000;        // pieces of one kind
inline constexpr int64_t HARI_MAKS = 100'000'000;        // total days (the last year ends near 84 M)
inline constexpr int64_t POIN_MAKS = 1'000'000;          // points, either side of zero

// The most a slot holds of each part that grows, so that whatever loads can be saved again: the
// worst cases of every part add up to well under the save's limit of about a million values.
inline constexpr size_t PESAN_MAKS = 5'000;         // inbox messages, the newest kept
inline constexpr size_t HADIAH_PESAN_MAKS = 16;     // gift kinds of one message
inline constexpr size_t JENIS_MAKS = 2'000;         // entries of one keyed list or list of records
inline constexpr size_t SELERA_MAKS = 200;          // villagers with known tastes; tastes of one
inline constexpr size_t NILAI_FLAG_MAKS = 200'000;  // values in all the flags together

// The values of v as the save counts them: every container, key and plain value is one.
size_t hitung_nilai(const eng::Variant& v);
// Warns that a part of a slot held more than a game can, naming the part and what was dropped.
void lapor_dibuang(std::string_view bagian, size_t ada, size_t dimuat);

// The kinds of whole number a slot carries. Each is held to its range where it is read, so that
// a tampered slot cannot make any sum, product or difference built from it run over.
enum class Jenis {
  UANG,    // rupiah, ±UANG_MAKS
  JUMLAH,  // pieces, counts and tallies, 0..JUMLAH_MAKS
  HARI,    // a total day, a day of a season or year, a season index, ±HARI_MAKS
  POIN,    // relationship and reputation points, streaks of scores, ±POIN_MAKS
};
struct Rentang {
  int64_t min;
  int64_t max;
};
Rentang rentang(Jenis j);

// A loaded amount of money or a count, held to those limits.
int64_t uang(int64_t rupiah);
int64_t jumlah(int64_t n);

// Borrowed views of a field, nullptr when it is missing or of another type.
const eng::Dictionary* dict_di(const eng::Dictionary& d, const eng::Variant& key);
const eng::Array* array_di(const eng::Dictionary& d, const eng::Variant& key);
// A whole number from an int, or from a float (truncated); nullopt for anything else.
std::optional<int64_t> angka(const eng::Variant& v);
// The same held to the range of its kind: the one way a stored whole number enters the game.
std::optional<int64_t> angka(const eng::Variant& v, Jenis j);
// A field read so; def (taken as it is) when the field is missing or no number.
int64_t angka_di(const eng::Dictionary& d, const eng::Variant& key, Jenis j, int64_t def = 0);
// A text key -> whole number map; entries with other keys or values are dropped, and entries
// past JENIS_MAKS too (warned as bagian).
std::map<std::string, int64_t> peta_angka(const eng::Variant& v, std::string_view bagian = "daftar angka");
std::map<std::string, int64_t> peta_angka(const eng::Variant& v, Jenis j, std::string_view bagian = "daftar angka");
eng::Dictionary dict_angka(const std::map<std::string, int64_t>& m);
// A text key -> text map; other entries dropped, and those past `maks`.
std::map<std::string, std::string> peta_teks(const eng::Variant& v, std::string_view bagian = "daftar teks",
                                             size_t maks = JENIS_MAKS);
eng::Dictionary dict_teks(const std::map<std::string, std::string>& m);
// A list of texts; a non-text element becomes "" so that positions stay (display trays).
std::vector<std::string> daftar_teks(const eng::Variant& v);
eng::Array array_teks(const std::vector<std::string>& v);

int64_t tambah_jenuh(int64_t a, int64_t b);
int64_t kali_jenuh(int64_t a, int64_t b);

}  // namespace padaro::simpanan
