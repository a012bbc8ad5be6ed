/*
 * Reads colours, enum choices and lists of objects from one JSON record through
 * PembacaRekaman::find, and loads a catalogue's root object from a path. A field that find does
 * not return keeps its default with no warning from here, while one that is present but unusable
 * goes to r.warn.
 */
#include "activities/katalog_json.hpp"

#include "engine/log.hpp"
#include "engine/resources.hpp"

namespace padaro::katalog {

void warna(PembacaRekaman& r, const char* key, eng::Color& out) {
  const nlohmann::json* j = r.find(key);
  if (!j) return;
  if (j->is_array() && (j->size() == 3 || j->size() == 4)) {
    float v[4] = {0, 0, 0, 1};
    bool ok = true;
    for (size_t i = 0; i < j->size(); ++i) {
      const auto& e = (*j)[i];
      // Components collect in v first, so one bad entry, such as 1.2 in [0.5, 1.2, 0], leaves out
      // exactly as it was.
      if (!e.is_number() || e.get<double>() < 0.0 || e.get<double>() > 1.0) ok = false;
      else v[i] = e.get<float>();
    }
    if (ok) {
      out = eng::Color(v[0], v[1], v[2], v[3]);
      return;
    }
  }
  r.warn(key, "should be a colour [r, g, b] from 0 to 1");
}

int urutan(PembacaRekaman& r, const char* key, const std::vector<std::string_view>& nama, int def) {
  const nlohmann::json* j = r.find(key);
  if (!j) return def;
  if (j->is_string()) {
    for (size_t i = 0; i < nama.size(); ++i) {
      if (j->get<std::string>() == nama[i]) return int(i);
    }
  } else if (j->is_number_integer()) {
    const int64_t i = j->get<int64_t>();
    // With three names, indexes 0 to 2 pass; -1 or 3 falls through to the warning and gives def.
    if (i >= 0 && i < int64_t(nama.size())) return int(i);
  }
  r.warn(key, "names no known kind");
  return def;
}

std::vector<const nlohmann::json*> daftar_objek(PembacaRekaman& r, const char* key) {
  std::vector<const nlohmann::json*> out;
  const nlohmann::json* j = r.find(key);
  if (!j) return out;
  if (!j->is_array()) {
    r.warn(key, "should be a list");
    return out;
  }
  for (const auto& e : *j) {
    // These are addresses of elements inside the JSON, so that JSON must outlive the returned
    // vector and stay unchanged.
    if (e.is_object()) out.push_back(&e);
    else r.warn(key, "has an entry that is not a record; skipped");
  }
  return out;
}

nlohmann::json muat(const char* path) {
  std::optional<nlohmann::json> j = eng::Resources::load_json(path);
  if (j && j->is_object()) return *j;
  if (j) eng::log::warn("Katalog", std::string(path) + ": not a record");
  return nlohmann::json::object();
}

void laporkan(std::string_view nama, const std::vector<std::string>& warnings) {
  for (const std::string& w : warnings) eng::log::warn(nama, w);
}

}  // namespace padaro::katalog
