/*
 * Turns the chatter record into a dictionary of id, kind and lines, and answers lookups from it.
 * The table sits in one function-local optional that DATA() fills on first use and muat()
 * overwrites, so any lookup may trigger the file read. Pointers taken into the table do not
 * survive a call to muat().
 */
#include "villagers/npc_celotuk.hpp"

#include <optional>

#include <nlohmann/json.hpp>

#include "engine/log.hpp"
#include "engine/resources.hpp"

namespace padaro {

namespace {

constexpr std::string_view AREA = "NpcCelotuk";

// An unset optional means not read yet. A failed read stores an empty dictionary instead, so the
// record is not tried and warned about again on each lookup.
std::optional<eng::Dictionary>& tabel() {
  static std::optional<eng::Dictionary> t;
  return t;
}

}  // namespace

eng::Dictionary NpcCelotuk::_baca(std::string_view path) {
  eng::Dictionary d;
  const std::optional<nlohmann::json> j = eng::Resources::load_json(path);
  if (!j || !j->is_object()) {
    eng::log::warn(AREA, std::string(path) + " is missing or not an object: villagers keep quiet");
    return d;
  }
  for (const auto& [id, isi] : j->items()) {
    if (!isi.is_object()) {
      eng::log::warn(AREA, std::string(path) + ": " + id + " is not a table of kinds");
      continue;
    }
    eng::Dictionary baris;
    for (const char* jenis : JENIS) {
      auto it = isi.find(jenis);
      if (it == isi.end()) continue;
      if (!it->is_array()) {
        eng::log::warn(AREA, std::string(path) + ": " + id + "." + jenis + " is not a list");
        continue;
      }
      eng::Array lines;
      for (const auto& l : *it) {
        if (l.is_string() && !l.get<std::string>().empty()) lines.push_back(eng::Variant(l.get<std::string>()));
      }
      baris.set(jenis, eng::Variant(std::move(lines)));
    }
    // The id is kept even when no kind was usable, so ada() can be true while daftar() gives
    // nothing for every kind.
    d.set(id, eng::Variant(std::move(baris)));
  }
  return d;
}

const eng::Dictionary& NpcCelotuk::DATA() {
  if (!tabel()) tabel() = _baca(PATH);
  return *tabel();
}

void NpcCelotuk::muat(std::string_view path) { tabel() = _baca(path.empty() ? std::string_view(PATH) : path); }

bool NpcCelotuk::ada(std::string_view id) { return !id.empty() && DATA().has(eng::Variant(id)); }

std::vector<std::string> NpcCelotuk::daftar(std::string_view id, std::string_view jenis) {
  std::vector<std::string> out;
  const eng::Variant* baris = DATA().find(eng::Variant(id));
  const eng::Dictionary* d = baris ? baris->dictionary_ptr() : nullptr;
  const eng::Variant* v = d ? d->find(eng::Variant(jenis)) : nullptr;
  if (!v || !v->is_array()) return out;
  for (const eng::Variant& l : *v->array_ptr()) {
    if (const std::string* s = l.string_ptr()) out.push_back(*s);
  }
  return out;
}

}  // namespace padaro
