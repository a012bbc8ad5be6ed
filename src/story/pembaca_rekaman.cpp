/*
 * Copies the fields of one JSON object into variables the caller owns, each of which keeps its
 * value when the field is absent, null or of the wrong type. The typed reads all go through
 * find(), which notes the key, so unknown_keys() gives a true answer only after the last read.
 * Problems go to the caller's warnings list, prefixed with the source name.
 */
#include "story/pembaca_rekaman.hpp"

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/resources.hpp"
#include "engine/text_format.hpp"

namespace padaro {

using nlohmann::json;

bool PembacaRekaman::punya_id(const json& j) {
  if (!j.is_object()) return false;
  auto it = j.find("id");
  return it != j.end() && it->is_string() && !it->get_ref<const std::string&>().empty();
}

// Looks into the object directly instead of through find(), so requiring a field does not mark it
// as known. Zero, false and an empty object count as present.
void PembacaRekaman::wajib(const char* key, std::string_view akibat) {
  auto it = _obj.find(key);
  if (it == _obj.end() || it->is_null()) {
    warn(key, "is missing; " + std::string(akibat));
  } else if ((it->is_string() && it->get_ref<const std::string&>().empty()) ||
             (it->is_array() && it->empty())) {
    warn(key, "is empty; " + std::string(akibat));
  }
}

void PembacaRekaman::warn(std::string_view field, const std::string& msg) {
  _warnings.push_back(_sumber + ": '" + std::string(field) + "' " + msg);
}

const json* PembacaRekaman::find(const char* key) {
  _known.emplace_back(key);
  auto it = _obj.find(key);
  return it == _obj.end() || it->is_null() ? nullptr : &*it;
}

void PembacaRekaman::teks(const char* key, std::string& out) {
  if (const json* v = find(key)) {
    if (v->is_string()) {
      out = v->get<std::string>();
    } else {
      warn(key, "should be a text");
    }
  }
}

void PembacaRekaman::jalur(const char* key, std::string& out) {
  // Reading into a copy keeps `out` intact on failure. An unchanged copy means absent, wrong type
  // or equal to the default, so a default path is never normalized or warned about.
  std::string s = out;
  teks(key, s);
  if (s == out) return;
  // An explicit empty text clears the default path; it is not treated as a bad path.
  if (s.empty()) {
    out.clear();
  } else if (std::optional<std::string> norm = eng::Resources::normalize(s)) {
    out = *norm;
  } else {
    warn(key, "is not a safe data path: '" + s + "'");
  }
}

void PembacaRekaman::bilangan(const char* key, int64_t& out, int64_t lo, int64_t hi) {
  const json* v = find(key);
  if (!v) return;
  std::optional<int64_t> n;
  // An unsigned value above INT64_MAX would turn negative in the conversion, so it stays without a
  // number and gets the warning below.
  if (v->is_number_integer() && !(v->is_number_unsigned() && v->get<uint64_t>() > uint64_t{INT64_MAX})) {
    n = v->get<int64_t>();
  } else if (v->is_number_float()) {
    const double d = v->get<double>();
    // 3.0 is taken as 3 and 3.5 is refused. The bound lies just under 2^53 (about 9.007e15), up to
    // which a double holds whole numbers exactly, so the cast loses nothing.
    if (std::isfinite(d) && d == std::floor(d) && std::fabs(d) < 9.0e15) n = static_cast<int64_t>(d);
  }
  if (!n) {
    warn(key, "should be a whole number");
  } else if (*n < lo || *n > hi) {
    warn(key, eng::formatv("is out of range (%d to %d)", lo, hi));
  } else {
    out = *n;
  }
}

void PembacaRekaman::bilangan(const char* key, int& out, int lo, int hi) {
  // After a refused read `v` still holds the old int, and an accepted one lies between two ints,
  // so narrowing back cannot overflow.
  int64_t v = out;
  bilangan(key, v, lo, hi);
  out = static_cast<int>(v);
}

void PembacaRekaman::pecahan(const char* key, double& out, double lo, double hi) {
  const json* v = find(key);
  if (!v) return;
  if (!v->is_number() || !std::isfinite(v->get<double>())) {
    warn(key, "should be a number");
  } else if (v->get<double>() < lo || v->get<double>() > hi) {
    warn(key, eng::formatv("is out of range (%s to %s)", lo, hi));
  } else {
    out = v->get<double>();
  }
}

void PembacaRekaman::benar(const char* key, bool& out) {
  if (const json* v = find(key)) {
    if (v->is_boolean()) {
      out = v->get<bool>();
    } else {
      warn(key, "should be true or false");
    }
  }
}

void PembacaRekaman::daftar(const char* key, std::vector<std::string>& out, bool jalur_data) {
  const json* v = find(key);
  if (!v) return;
  if (!v->is_array()) {
    warn(key, "should be a list of texts");
    return;
  }
  // From here the JSON list replaces the default, even when every entry is skipped and the result
  // is empty.
  out.clear();
  for (const json& item : *v) {
    if (!item.is_string() || item.get_ref<const std::string&>().empty()) {
      warn(key, "has an entry that is not a text; skipped");
      continue;
    }
    std::string s = item.get<std::string>();
    if (jalur_data) {
      std::optional<std::string> norm = eng::Resources::normalize(s);
      if (!norm) {
        warn(key, "has an unsafe data path '" + s + "'; skipped");
        continue;
      }
      s = *norm;
    }
    out.push_back(std::move(s));
  }
}

void PembacaRekaman::vektor(const char* key, eng::Vector2& out) {
  const json* v = find(key);
  if (!v) return;
  // Offsets are a few screens at most; anything beyond is a typo.
  constexpr double BATAS = 100000.0;
  auto sah = [](const json& x) {
    return x.is_number() && std::isfinite(x.get<double>()) && std::fabs(x.get<double>()) <= BATAS;
  };
  // The size test must come before the indexing, which is not valid past the end of a const array.
  if (!v->is_array() || v->size() != 2 || !sah((*v)[0]) || !sah((*v)[1])) {
    warn(key, "should be a pair of numbers [x, y]");
    return;
  }
  out = {static_cast<float>((*v)[0].get<double>()), static_cast<float>((*v)[1].get<double>())};
}

void PembacaRekaman::unknown_keys() {
  for (auto it = _obj.begin(); it != _obj.end(); ++it) {
    if (std::find(_known.begin(), _known.end(), it.key()) == _known.end()) warn(it.key(), "is not a field");
  }
}

}  // namespace padaro
