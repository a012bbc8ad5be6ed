/*
 * Reads the four JSON message records into typed tables on the first call of an accessor and keeps
 * them in one cache. baca opens a record and takes out its list; baca_tabel and baca_jadwal then
 * turn the rows into typed entries and log the rows they cannot use. Accessors return references
 * into the cache, which hold until muat_ulang replaces it.
 */
#include "phone/sms_konten.hpp"

#include <optional>

#include <nlohmann/json.hpp>

#include "engine/log.hpp"
#include "engine/resources.hpp"

namespace padaro {

namespace {
using json = nlohmann::json;

struct Cache {
  bool dimuat = false;
  std::vector<SmsKonten::Jadwal> jadwal;
  SmsKonten::Tabel<std::string> acak;
  SmsKonten::Tabel<SmsKonten::Balasan> balasan;
  SmsKonten::Tabel<std::string> romantis;
};
Cache& cache() {
  static Cache c;
  return c;
}

void gagal(const std::string& file, std::string_view alasan) {
  eng::log::warn("SmsKonten", file + ": " + std::string(alasan));
}

// The record's list under `kunci`, or nullopt (logged) when the file or the list is missing.
std::optional<json> baca(const std::string& nama, const char* kunci) {
  const std::string path = std::string(SmsKonten::FOLDER) + nama;
  std::optional<json> j = eng::Resources::load_json(path);
  if (!j) {
    gagal(path, "missing or not valid JSON");
    return std::nullopt;
  }
  if (!j->is_object() || !j->contains(kunci) || !(*j)[kunci].is_array()) {
    gagal(path, std::string("no list \"") + kunci + "\"");
    return std::nullopt;
  }
  return (*j)[kunci];
}

// elemen turns one JSON entry into a T, or nullopt to leave it out without a log line. Leaving one
// out shortens the list, which also changes the seeded picks made from it. A key whose value is
// not an array is ignored.
template <class T, class F>
SmsKonten::Tabel<T> baca_tabel(const std::string& nama, F elemen) {
  SmsKonten::Tabel<T> tabel;
  std::optional<json> rows = baca(nama, "data");
  if (!rows) return tabel;
  for (const json& row : *rows) {
    if (!row.is_object() || !row.contains("npc") || !row["npc"].is_string()) {
      gagal(std::string(SmsKonten::FOLDER) + nama, "a row without a text \"npc\" is skipped");
      continue;
    }
    std::vector<std::pair<std::string, std::vector<T>>> tiers;
    // nlohmann::json gives object keys in sorted order, not file order; that does no harm because
    // daftar looks a tier up by name.
    for (const auto& [k, v] : row.items()) {
      if (k == "npc" || !v.is_array()) continue;
      std::vector<T> isi;
      for (const json& e : v) {
        if (std::optional<T> t = elemen(e)) isi.push_back(std::move(*t));
      }
      tiers.emplace_back(k, std::move(isi));
    }
    // Rows are not merged: if a villager has two, daftar stops at the first and the second is not
    // reached.
    tabel.emplace_back(row["npc"].get<std::string>(), std::move(tiers));
  }
  return tabel;
}

std::optional<std::string> teks(const json& e) {
  if (!e.is_string()) return std::nullopt;
  return e.get<std::string>();
}

std::optional<SmsKonten::Balasan> pasangan(const json& e) {
  if (!e.is_object() || !e.contains("o") || !e.contains("r") || !e["o"].is_string() || !e["r"].is_string()) {
    return std::nullopt;
  }
  return SmsKonten::Balasan{e["o"].get<std::string>(), e["r"].get<std::string>()};
}

std::vector<SmsKonten::Jadwal> baca_jadwal() {
  std::vector<SmsKonten::Jadwal> out;
  std::optional<json> rows = baca("jadwal.json", "data");
  if (!rows) return out;
  for (const json& row : *rows) {
    SmsKonten::Jadwal j;
    // A broken row keeps its place, inert (never due), so the later rows keep their save index.
    // A row from nobody or saying nothing is broken too: it would arrive as an empty message.
    auto ada_teks = [&](const char* key) {
      // A missing key yields null here, which fails the string test like a value of the wrong
      // type.
      const json v = row.value(key, json());
      return v.is_string() && !v.get_ref<const std::string&>().empty();
    };
    // is_object must come first, because value() throws on anything else.
    if (row.is_object() && row.value("hari", json()).is_number_integer() && ada_teks("dari") && ada_teks("teks")) {
      j.hari = row["hari"].get<int>();
      j.dari = row["dari"].get<std::string>();
      j.teks = row["teks"].get<std::string>();
      if (row.contains("hadiah") && row["hadiah"].is_object()) {
        for (const auto& [id, n] : row["hadiah"].items()) {
          // A gift with a non-integer count is skipped, and the row is still sent with the others.
          if (n.is_number_integer()) j.hadiah.emplace_back(id, n.get<int64_t>());
        }
      }
    } else {
      gagal(std::string(SmsKonten::FOLDER) + "jadwal.json", "a row without hari, dari or teks is never sent");
      // check skips a row while its hari is above the current day, so the largest int keeps this
      // one waiting.
      j.hari = INT32_MAX;
    }
    out.push_back(std::move(j));
  }
  return out;
}

Cache& dimuat() {
  Cache& c = cache();
  if (!c.dimuat) {
    // Set before reading, so a record that fails is logged once and not read again on every
    // access.
    c.dimuat = true;
    c.jadwal = baca_jadwal();
    c.acak = baca_tabel<std::string>("acak.json", teks);
    c.balasan = baca_tabel<SmsKonten::Balasan>("balasan.json", pasangan);
    c.romantis = baca_tabel<std::string>("romantis.json", teks);
  }
  return c;
}

}  // namespace

const std::vector<SmsKonten::Jadwal>& SmsKonten::jadwal() { return dimuat().jadwal; }
const SmsKonten::Tabel<std::string>& SmsKonten::acak() { return dimuat().acak; }
const SmsKonten::Tabel<SmsKonten::Balasan>& SmsKonten::balasan() { return dimuat().balasan; }
const SmsKonten::Tabel<std::string>& SmsKonten::romantis() { return dimuat().romantis; }

// Ends every reference from the accessors and every pointer from daftar. The next access reads the
// records again.
void SmsKonten::muat_ulang() { cache() = Cache{}; }

}  // namespace padaro
