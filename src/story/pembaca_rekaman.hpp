#pragma once
// PembacaRekaman: reads the fields of one story record (a village event, a special scene or one
// of its steps) from untrusted JSON. Each field is type-checked; a bad value keeps the default
// and adds a warning that names the source and the field.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/vector2.hpp"

namespace padaro {

class PembacaRekaman {
 public:
  PembacaRekaman(const nlohmann::json& obj, std::string_view sumber, std::vector<std::string>& warnings)
      : _obj(obj), _sumber(sumber), _warnings(warnings) {}

  // A record is an object with a text "id" that is not empty.
  static bool punya_id(const nlohmann::json& j);

  void warn(std::string_view field, const std::string& msg);
  // The field's value, null when absent or null; the field counts as known either way.
  const nlohmann::json* find(const char* key);

  void teks(const char* key, std::string& out);
  // A data path ("scenes/maps/lapangan", "assets/dialogue/x.dlg"); unsafe paths are refused.
  void jalur(const char* key, std::string& out);
  void bilangan(const char* key, int64_t& out, int64_t lo, int64_t hi);
  void bilangan(const char* key, int& out, int lo, int hi);
  void pecahan(const char* key, double& out, double lo, double hi);
  void benar(const char* key, bool& out);
  void daftar(const char* key, std::vector<std::string>& out, bool jalur_data);
  // A 2D offset stored as [x, y].
  void vektor(const char* key, eng::Vector2& out);
  // Warns when a field the record cannot do without is absent, null or empty; `akibat` says
  // what is lost ("the event never happens"). A present field of the wrong kind has been warned
  // about by its read already.
  void wajib(const char* key, std::string_view akibat);
  // Warns about every field of the object that no read asked for.
  void unknown_keys();

 private:
  const nlohmann::json& _obj;
  std::string _sumber;
  std::vector<std::string>& _warnings;
  std::vector<std::string> _known;
};

}  // namespace padaro
