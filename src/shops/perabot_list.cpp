/*
 * Turns the furniture JSON into PerabotItem records, keeping the order of the rows. muat loads the
 * document and hands it to from_json, which starts each record from its defaults and lets a Baris
 * overwrite the fields it can read. A bad field costs a warning, not the row; a row that is no
 * object is skipped.
 */
#include "shops/perabot_list.hpp"

#include <cstdint>
#include <limits>
#include <optional>

#include "engine/log.hpp"
#include "engine/resources.hpp"

namespace padaro {

namespace {

using nlohmann::json;

// One row with the source name and index its warnings need, counted from 0. It holds the row by
// reference, so it must not outlive the JSON document.
struct Baris {
  const json& j;
  std::string_view sumber;
  size_t nomor;

  void peringatan(const std::string& pesan) const {
    eng::log::warn("PerabotList", std::string(sumber) + " row " + std::to_string(nomor) + ": " + pesan);
  }
  void teks(const char* key, std::string& out) const {
    auto it = j.find(key);
    if (it == j.end()) return;
    if (it->is_string()) out = it->get<std::string>();
    else peringatan(std::string(key) + " is no text");
  }
  // A whole number within [0, maks]; below 0 reads 0.
  std::optional<int64_t> angka(const json& v, const std::string& nama, int64_t maks) const {
    if (!v.is_number_integer()) {
      peringatan(nama + " is no whole number");
      return std::nullopt;
    }
    // Checked as unsigned first, because a value above the int64_t range would turn negative when
    // read as signed and then pass for 0. With the int32_t limit, 3000000000 reads 2147483647.
    const bool besar = v.is_number_unsigned() && v.get<uint64_t>() > uint64_t(maks);
    const int64_t x = besar ? maks : v.get<int64_t>();
    if (besar || x > maks) {
      peringatan(nama + " is too large; it reads " + std::to_string(maks));
      return maks;
    }
    if (x < 0) {
      peringatan(nama + " is below 0; it reads 0");
      return 0;
    }
    return x;
  }
  void hitungan(const char* key, int64_t& out) const {
    auto it = j.find(key);
    if (it == j.end()) return;
    if (auto x = angka(*it, key, std::numeric_limits<int32_t>::max())) out = *x;
  }
  void tangga(std::vector<int32_t>& out) const {
    auto it = j.find("harga");
    if (it == j.end()) return;
    if (!it->is_array()) {
      peringatan("harga is no list");
      return;
    }
    // Dropped only once a real list is there, so a missing or mistyped harga keeps the default
    // ladder.
    out.clear();
    for (size_t i = 0; i < it->size(); ++i) {
      // An entry that is no whole number is left out and the later ones move down a step: 5000,
      // "x", 7000 becomes 5000, 7000.
      if (auto x = angka((*it)[i], "harga[" + std::to_string(i) + "]", std::numeric_limits<int32_t>::max())) {
        out.push_back(int32_t(*x));
      }
    }
  }
};

}  // namespace

PerabotList PerabotList::from_json(const json& j, std::string_view sumber) {
  PerabotList list;
  const json* rows = &j;
  if (j.is_object()) {
    auto it = j.find("items");
    // The rows may be a bare array or sit under "items"; an object without that key gives an empty
    // list with no warning.
    if (it == j.end()) return list;
    rows = &*it;
  }
  if (!rows->is_array()) {
    eng::log::warn("PerabotList", std::string(sumber) + " holds no list of furniture");
    return list;
  }
  for (size_t i = 0; i < rows->size(); ++i) {
    const json& row = (*rows)[i];
    const Baris b{row, sumber, i};
    if (!row.is_object()) {
      b.peringatan("is no record; skipped");
      continue;
    }
    PerabotItem p;
    b.teks("id_alat", p.id_alat);
    b.teks("nama", p.nama);
    b.teks("deskripsi", p.deskripsi);
    b.hitungan("jumlah_awal", p.jumlah_awal);
    b.hitungan("maks", p.maks);
    b.tangga(p.harga);
    b.teks("muncul_setelah_alat", p.muncul_setelah_alat);
    b.hitungan("maks_tanpa_syarat", p.maks_tanpa_syarat);
    b.teks("syarat_alat", p.syarat_alat);
    list.items.push_back(std::move(p));
  }
  return list;
}

PerabotList PerabotList::muat(std::string_view path) {
  auto json = eng::Resources::load_json(path);
  if (!json) {
    eng::log::warn("PerabotList", std::string(path) + " not found");
    return {};
  }
  return from_json(*json, path);
}

const PerabotItem* PerabotList::cari(std::string_view id_alat) const {
  for (const PerabotItem& p : items) {
    // The pointer leads into items, so it holds only while that vector is neither changed nor
    // destroyed.
    if (p.id_alat == id_alat) return &p;
  }
  return nullptr;
}

}  // namespace padaro
