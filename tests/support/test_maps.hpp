#pragma once
// Small map files for world tests, written into a temporary data root from an ASCII grid
// ('.' walks, anything else blocks; 32 px cells by default), with spawn points, doors and map
// properties. The picture is a tiny JPG, so the map counts as having one.
#include <algorithm>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/image.hpp"
#include "support/temp_data_root.hpp"

namespace test_support {

struct SpawnUji {
  std::string nama;
  float x = 0;
  float y = 0;
  std::string face = "BAWAH";
};

struct PintuUji {
  std::string nama;
  float x = 0;
  float y = 0;
  std::string target_map;  // a map name under scenes/maps
  std::string target_spawn;
  float radius = 80;
  bool otomatis = false;
};

// Any other map object: its layer ("TitikAdegan", "NPC", …), Tiled class, name, point and
// properties (name -> value).
struct ObjekUji {
  std::string layer;
  std::string kelas;
  std::string nama;
  float x = 0;
  float y = 0;
  nlohmann::json properties = nlohmann::json::object();
};

struct PetaUji {
  std::vector<std::string> grid = {"........", "........", "........", "........"};
  int cell = 32;
  std::vector<SpawnUji> spawns;
  std::vector<PintuUji> pintu;
  nlohmann::json properties = nlohmann::json::object();  // name -> value (bool, int, float, string)
  std::vector<ObjekUji> objek;
  bool gambar = true;
};

inline nlohmann::json prop_uji(const std::string& name, const nlohmann::json& v) {
  std::string type = v.is_boolean() ? "bool" : v.is_number_integer() ? "int" : v.is_number() ? "float" : "string";
  return {{"name", name}, {"type", type}, {"value", v}};
}

// Writes scenes/maps/<name>.tmj (and its picture) under root.
inline void tulis_peta(const TempDataRoot& root, const std::string& name, const PetaUji& p) {
  using nlohmann::json;
  const int rows = static_cast<int>(p.grid.size());
  const int cols = rows ? static_cast<int>(p.grid[0].size()) : 0;
  json data = json::array();
  for (const std::string& row : p.grid) {
    for (char ch : row) data.push_back(ch == '.' ? 1 : 0);
  }
  json props = json::array();
  for (auto& [k, v] : p.properties.items()) props.push_back(prop_uji(k, v));
  json spawns = json::array(), doors = json::array();
  int id = 1;
  for (const SpawnUji& s : p.spawns) {
    spawns.push_back({{"id", id++}, {"name", s.nama}, {"type", "SpawnPoint"}, {"point", true}, {"x", s.x}, {"y", s.y},
                      {"properties", {prop_uji("face", s.face)}}});
  }
  for (const PintuUji& d : p.pintu) {
    json dp = {prop_uji("target_spawn", d.target_spawn), prop_uji("interact_radius", d.radius),
               prop_uji("otomatis", d.otomatis),
               {{"name", "target_map"}, {"type", "string"}, {"value", "scenes/maps/" + d.target_map}}};
    doors.push_back({{"id", id++}, {"name", d.nama}, {"type", "MapDoor"}, {"point", true}, {"x", d.x}, {"y", d.y},
                     {"properties", dp}});
  }
  json layers = json::array();
  if (p.gambar) {
    const std::string pic = "assets/maps/" + name + "/base.jpg";
    eng::Image::create(cols * p.cell, rows * p.cell, eng::Color(0.5f, 0.8f, 0.4f)).save_jpg(root.prepare(pic).string());
    layers.push_back({{"name", "BaseMap"}, {"type", "imagelayer"}, {"image", "../../" + pic}});
  }
  if (rows > 0) {
    layers.push_back({{"name", "Walkable"}, {"type", "tilelayer"}, {"width", cols}, {"height", rows}, {"data", data}});
  }
  layers.push_back({{"name", "Spawns"}, {"type", "objectgroup"}, {"objects", spawns}});
  if (!doors.empty()) layers.push_back({{"name", "Doors"}, {"type", "objectgroup"}, {"objects", doors}});
  for (const ObjekUji& o : p.objek) {
    json op = json::array();
    for (auto& [k, v] : o.properties.items()) op.push_back(prop_uji(k, v));
    json obj = {{"id", id++}, {"name", o.nama}, {"type", o.kelas}, {"point", true}, {"x", o.x}, {"y", o.y},
                {"properties", op}};
    auto it = std::find_if(layers.begin(), layers.end(), [&](const json& l) { return l["name"] == o.layer; });
    if (it == layers.end()) {
      layers.push_back({{"name", o.layer}, {"type", "objectgroup"}, {"objects", json::array({obj})}});
    } else {
      (*it)["objects"].push_back(obj);
    }
  }
  json map = {{"width", cols}, {"height", rows}, {"tilewidth", p.cell}, {"tileheight", p.cell},
              {"properties", props}, {"layers", layers}};
  root.write("scenes/maps/" + name + ".tmj", map.dump());
}

}  // namespace test_support
