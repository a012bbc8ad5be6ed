/*
 * Loads the wiki's JSON record on first use and serves it from a process-wide cache. Each accessor
 * goes through muat, which fills the cache once; reset empties it, so the next accessor reads the
 * file again. Damaged input costs as little as possible: a missing text becomes empty, and a
 * missing list leaves the other lists untouched.
 */
#include "phone/wiki_data.hpp"

#include <optional>

#include <nlohmann/json.hpp>

#include "engine/log.hpp"
#include "engine/resources.hpp"

namespace padaro {

namespace {
using json = nlohmann::json;

struct Cache {
  bool dimuat = false;
  std::vector<WikiData::Cara> cara;
  std::vector<WikiData::Toko> toko;
  std::vector<WikiData::Penjual> penjual;
  std::string catatan_warung;
  std::string jam_di_game;
};
Cache& cache() {
  static Cache c;
  return c;
}

std::string teks(const json& o, const char* kunci) {
  auto it = o.find(kunci);
  return it != o.end() && it->is_string() ? it->get<std::string>() : std::string();
}

// A body's lines; an entry that is not a text is dropped.
std::string baris(const json& o) {
  auto it = o.find("isi");
  if (it == o.end() || !it->is_array()) return {};
  std::string out;
  // Lines are joined with "\n" between them: ["a", 5, "b"] gives "a\nb". Empty texts before the
  // first filled one leave no blank line.
  for (const json& l : *it) {
    if (!l.is_string()) continue;
    if (!out.empty()) out += '\n';
    out += l.get<std::string>();
  }
  return out;
}

template <class F>
void tiap(const json& j, const char* kunci, F f) {
  auto it = j.find(kunci);
  if (it == j.end() || !it->is_array()) {
    eng::log::warn("WikiData", std::string(WikiData::PATH) + ": no list \"" + kunci + "\"");
    return;
  }
  for (const json& row : *it) {
    if (row.is_object()) f(row);
  }
}

const Cache& muat() {
  Cache& c = cache();
  if (c.dimuat) return c;
  // Set before the file is read, so a failed load is not tried and logged again on each access.
  c.dimuat = true;
  std::optional<json> j = eng::Resources::load_json(WikiData::PATH);
  if (!j || !j->is_object()) {
    eng::log::warn("WikiData", std::string(WikiData::PATH) + ": missing or not a JSON object");
    return c;
  }
  // The braces fill the structs by field order. Their fields are all strings, so reordering them
  // in the header would still compile but mix up the texts.
  tiap(*j, "cara", [&](const json& r) { c.cara.push_back({teks(r, "judul"), baris(r)}); });
  tiap(*j, "toko", [&](const json& r) { c.toko.push_back({teks(r, "apa"), teks(r, "di"), teks(r, "catatan")}); });
  tiap(*j, "penjual", [&](const json& r) { c.penjual.push_back({teks(r, "npc"), teks(r, "catatan")}); });
  c.catatan_warung = teks(*j, "catatan_warung");
  c.jam_di_game = teks(*j, "jam_di_game");
  return c;
}
}  // namespace

const std::vector<WikiData::Cara>& WikiData::cara() { return muat().cara; }
const std::vector<WikiData::Toko>& WikiData::toko() { return muat().toko; }
const std::string& WikiData::catatan_warung() { return muat().catatan_warung; }
const std::string& WikiData::jam_di_game() { return muat().jam_di_game; }

std::string WikiData::catatan_penjual(const std::string& npc) {
  // The first row with this id wins.
  for (const Penjual& p : muat().penjual) {
    if (p.npc == npc) return p.catatan;
  }
  return {};
}

// Rows held by reference from cara() or toko() must not be used after this.
void WikiData::reset() { cache() = Cache{}; }

}  // namespace padaro
