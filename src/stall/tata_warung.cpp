/*
 * Turns a JSON layout record into the tree of nodes for the stall's counter. muat loads the record
 * and hands it to bangun, which sets the background and looks up each entry's class in pembuat;
 * the maker reads the settings of its class, then bangun sets name, position and click area in one
 * way for all classes. Warnings go both to the log and to the returned list, and building goes on.
 * The caller owns the finished stage, which is not in a scene tree yet, so whatever nodes do on
 * entering one happens later.
 */
#include "stall/tata_warung.hpp"

#include "widgets/tulisan_gambar.hpp"

#include <algorithm>
#include <functional>
#include <map>

#include "engine/log.hpp"
#include "engine/resources.hpp"
#include "engine/sprite2d.hpp"
#include "stall/etalase_slot.hpp"
#include "stall/halaman_tombol.hpp"
#include "stall/label_stok.hpp"
#include "stall/lampu_malam.hpp"
#include "stall/rak_matang.hpp"
#include "stall/stock_bowl.hpp"
#include "stall/tatakan.hpp"
#include "stall/tatakan_source.hpp"
#include "stall/wajan.hpp"

namespace padaro {

namespace {

using nlohmann::json;

bool angka(const json& j) { return j.is_number(); }

// Takes exactly two numbers: [12, 30] gives (12, 30), while [12] or a text among them gives none,
// and the callers then leave the position or setting out.
std::optional<eng::Vector2> vec2(const json& j) {
  if (!j.is_array() || j.size() != 2 || !angka(j[0]) || !angka(j[1])) return std::nullopt;
  return eng::Vector2{j[0].get<float>(), j[1].get<float>()};
}

std::optional<eng::Rect2> rect(const json& j) {
  if (!j.is_array() || j.size() != 4 || !std::all_of(j.begin(), j.end(), angka)) return std::nullopt;
  return eng::Rect2{j[0].get<float>(), j[1].get<float>(), j[2].get<float>(), j[3].get<float>()};
}

std::string teks(const json& e, const char* key, std::string def = {}) {
  auto it = e.find(key);
  return it != e.end() && it->is_string() ? it->get<std::string>() : def;
}

float bilangan(const json& e, const char* key, float def) {
  auto it = e.find(key);
  return it != e.end() && it->is_number() ? it->get<float>() : def;
}

std::unique_ptr<eng::Sprite2D> gambar(const std::string& name, const std::string& file) {
  auto s = std::make_unique<eng::Sprite2D>(name);
  if (auto path = ShopObject::tex(file)) {
    s->set_texture_path(*path);
  } else {
    s->hide();  // a missing picture draws nothing
  }
  return s;
}

using Pembuat = std::function<std::unique_ptr<eng::Node2D>(const json&)>;

const std::map<std::string, Pembuat, std::less<>>& pembuat() {
  // The keys are the class names as the record writes them, so a new class needs an entry here
  // before a record can use it.
  static const std::map<std::string, Pembuat, std::less<>> daftar{
      {"EtalaseSlot", [](const json& e) -> std::unique_ptr<eng::Node2D> {
         auto o = std::make_unique<EtalaseSlot>();
         o->set_item_id(teks(e, "item_id"));
         return o;
       }},
      {"HalamanTombol", [](const json& e) -> std::unique_ptr<eng::Node2D> {
         auto o = std::make_unique<HalamanTombol>();
         const std::string arah = teks(e, "arah", "KANAN");
         o->arah = arah == "KIRI"       ? HalamanTombol::Arah::KIRI
                   : arah == "PENUNJUK" ? HalamanTombol::Arah::PENUNJUK
                                        : HalamanTombol::Arah::KANAN;
         o->radius = bilangan(e, "radius", o->radius);
         return o;
       }},
      {"RakMatang", [](const json& e) -> std::unique_ptr<eng::Node2D> {
         auto o = std::make_unique<RakMatang>();
         o->item_id = teks(e, "item_id", o->item_id);
         // The fraction is cut off before the limits apply: 7.9 gives 7, 12 gives 8 and 0 gives 1.
         o->maks = std::clamp(static_cast<int>(bilangan(e, "maks", 5)), 1, 8);
         o->skala_potongan = bilangan(e, "skala_potongan", o->skala_potongan);
         return o;
       }},
      {"StockBowl", [](const json& e) -> std::unique_ptr<eng::Node2D> {
         auto o = std::make_unique<StockBowl>();
         o->item_id = teks(e, "item_id", o->item_id);
         o->label_pendek = teks(e, "label_pendek");
         // The bowl is in no tree yet, so the refresh inside set_gambar returns at once and the
         // picture is chosen when the bowl enters the tree.
         o->set_gambar(teks(e, "gambar_penuh"), teks(e, "gambar_kosong"));
         return o;
       }},
      {"TatakanSource", [](const json& e) -> std::unique_ptr<eng::Node2D> {
         auto o = std::make_unique<TatakanSource>();
         o->mode = teks(e, "mode") == "BUNGKUS" ? TatakanSource::Mode::BUNGKUS : TatakanSource::Mode::PIRING;
         o->set_gambar(teks(e, "gambar"));
         return o;
       }},
      {"Tatakan", [](const json& e) -> std::unique_ptr<eng::Node2D> {
         auto o = std::make_unique<Tatakan>();
         // This is the smallest spread Tatakan::sebaran can return; at 0 a lone dish would sit
         // right on the centre instead of part of the way to its own place.
         o->rapat_minimal = std::clamp(bilangan(e, "rapat_minimal", o->rapat_minimal), 0.2f, 1.0f);
         o->jumlah_penuh = std::max(1, static_cast<int>(bilangan(e, "jumlah_penuh", 7)));
         o->add_child(gambar("Piring", teks(e, "piring", "piring")));
         o->add_child(gambar("Bungkus", teks(e, "bungkus", "bungkus")));
         auto* isi = o->make_child<eng::Node2D>("Isi");
         if (auto it = e.find("isi"); it != e.end() && it->is_object()) {
           for (const auto& [id, at] : it->items()) {
             auto p = vec2(at);
             if (!p || !eng::Resources::is_safe_name(id)) continue;
             // The id names the child and, after "plating_", its picture; Tatakan shows the child
             // whose name equals a dish id on the tray. The position must be set before the tray
             // enters the tree, where Tatakan records it as the dish's full-spread place.
             auto s = gambar(id, "plating_" + id);
             s->set_position(*p);
             isi->add_child(std::move(s));
           }
         }
         return o;
       }},
      {"Wajan", [](const json&) -> std::unique_ptr<eng::Node2D> { return std::make_unique<Wajan>(); }},
      {"LampuMalam", [](const json& e) -> std::unique_ptr<eng::Node2D> {
         auto o = std::make_unique<LampuMalam>();
         if (auto it = e.find("titik"); it != e.end() && it->is_array()) {
           for (const auto& t : *it) {
             if (auto p = vec2(t)) o->titik.push_back(*p);
           }
         }
         o->led_y = bilangan(e, "led_y", o->led_y);
         if (auto it = e.find("led_x"); it != e.end()) {
           if (auto x = vec2(*it)) o->led_x = {x->x, x->y};
         }
         return o;
       }},
      {"Titik", [](const json&) -> std::unique_ptr<eng::Node2D> { return std::make_unique<eng::Node2D>(); }},
  };
  return daftar;
}

}  // namespace

std::vector<std::string> TataWarung::nama_wajib() {
  std::vector<std::string> out;
  for (int i = 1; i <= 16; ++i) out.push_back("Etalase" + std::to_string(i));
  for (const char* n : {"HalamanKiri", "HalamanPenunjuk", "HalamanKanan", "Wajan1", "Wajan2", "Wajan3",
                        "Tatakan", "TumpukanPiring", "Bungkusan", "TitikTombol", "Pelanggan", "LampuMalam"}) {
    out.emplace_back(n);
  }
  return out;
}

TataWarung::Hasil TataWarung::muat(std::string_view path, bool upgrade) {
  const std::string sumber(path);
  auto j = eng::Resources::load_json(path);
  if (!j) {
    // An empty record still gives a stage, so panggung is never null. bangun then warns of the
    // absent list and of each of the 28 required names, and the cause is put in front of those.
    Hasil h = bangun(json::object(), sumber, upgrade);
    h.peringatan.insert(h.peringatan.begin(), sumber + ": cannot read the record");
    eng::log::warn("TataWarung", h.peringatan.front());
    return h;
  }
  return bangun(*j, sumber, upgrade);
}

TataWarung::Hasil TataWarung::bangun(const json& record, std::string_view sumber, bool upgrade) {
  Hasil h;
  h.panggung = std::make_unique<eng::Node2D>("Panggung");
  auto warn = [&](std::string msg) {
    msg = std::string(sumber) + ": " + msg;
    eng::log::warn("TataWarung", msg);
    h.peringatan.push_back(std::move(msg));
  };
  // Must live as long as r, which may refer to it. A record that is not an object is read as an
  // empty one.
  const json kosong = json::object();
  const json& r = record.is_object() ? record : kosong;
  // The background is a JPG: a screenful of opaque pixels decodes faster that way.
  auto latar = std::make_unique<eng::Sprite2D>("Latar");
  latar->set_centered(false);
  // Without a background_upgrade text the upgraded stall falls back on the picture called
  // background, not on the record's own background setting.
  const std::string latar_file = teks(r, upgrade ? "background_upgrade" : "background", "background");
  const std::string latar_path = std::string(ShopObject::ASSET_DIR) + latar_file + ".jpg";
  if (eng::Resources::is_safe_name(latar_file) && eng::Resources::exists(latar_path)) {
    latar->set_texture_path(latar_path);
  } else {
    latar->hide();
  }
  h.panggung->add_child(std::move(latar));
  if (upgrade) {
    // The drinks corner's label on the shelf, in the language shown.
    h.panggung->add_child(std::make_unique<TulisanGambarNode>(
        "TulisanMinuman", TulisanGambar("MINUMAN", "rak warung", 1130.0f, 180.0f, 20, eng::Color::html("#5e3a1a"))));
  }

  std::vector<std::string> ada;
  if (auto it = r.find("objek"); it != r.end() && it->is_array()) {
    for (size_t i = 0; i < it->size(); ++i) {
      const json& e = (*it)[i];
      // An entry that is not an object gets an empty class name, finds no maker and is skipped
      // before the e.value calls below, which would throw on it.
      const std::string kelas = e.is_object() ? teks(e, "kelas") : "";
      const std::string nama = e.is_object() ? teks(e, "nama") : "";
      auto p = pembuat().find(kelas);
      if (p == pembuat().end()) {
        warn("entry " + std::to_string(i) + " (" + nama + ") has an unknown class '" + kelas + "'");
        continue;
      }
      if (nama.empty() || std::find(ada.begin(), ada.end(), nama) != ada.end()) {
        warn("entry " + std::to_string(i) + " needs a name of its own");
        continue;
      }
      std::unique_ptr<eng::Node2D> node = p->second(e);
      node->set_name(nama);
      if (auto pos = vec2(e.value("pos", json())); pos) node->set_position(*pos);
      if (auto* o = dynamic_cast<ShopObject*>(node.get())) {
        if (auto a = rect(e.value("area", json())); a) o->area_klik = *a;
      }
      // Noted only once the node is made, so a skipped entry leaves its name free for a later one;
      // if none takes it, a required name is reported as missing below.
      ada.push_back(nama);
      // Tree order follows the record, and ShopObject::kena picks the last object that holds the
      // point, so where click areas overlap the later entry gets the tap.
      h.panggung->add_child(std::move(node));
    }
  } else {
    warn("no list of objects");
  }
  for (const std::string& n : nama_wajib()) {
    if (std::find(ada.begin(), ada.end(), n) == ada.end()) warn("no object named '" + n + "'");
  }
  // Comes after the loop so that the list is complete and the layer lies above the objects. The
  // list points to nodes that panggung owns.
  h.panggung->make_child<LabelStok>()->set_objek(ShopObject::kumpulkan(*h.panggung));
  return h;
}

}  // namespace padaro
