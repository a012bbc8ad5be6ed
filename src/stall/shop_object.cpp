/*
 * Hit-tests taps and supplies pictures and stock badges for the objects on the counter. kumpulkan
 * gathers the objects, and kena walks that list from its end, asking contains_point of each until
 * one accepts. Subclasses get their pictures through gambar_anak and pasang, which finds the file
 * with tex, and build their badges from stok_dari and badge_stok.
 */
#include "stall/shop_object.hpp"

#include <cmath>

#include "core/teks.hpp"
#include "engine/canvas.hpp"
#include "engine/font.hpp"
#include "engine/resources.hpp"
#include "engine/scene_tree.hpp"
#include "engine/sprite2d.hpp"
#include "engine/tween.hpp"
#include "stall/padaro_menu.hpp"
#include "stall/padaro_state.hpp"

namespace padaro {

namespace {
}  // namespace

// The point is converted first because area_klik is kept in the object's own coordinates, so the
// click area follows the object when it is moved or scaled.
bool ShopObject::contains_point(eng::Vector2 global_pt) const {
  if (!is_visible_in_tree()) return false;
  return area_klik.has_point(to_local(global_pt));
}

std::optional<std::string> ShopObject::tex(std::string_view file_name) {
  if (!eng::Resources::is_safe_name(file_name)) return std::nullopt;
  std::string path = std::string(ASSET_DIR) + std::string(file_name) + ".png";
  if (!eng::Resources::exists(path)) return std::nullopt;
  return path;
}

void ShopObject::bump(eng::Node2D* node) {
  eng::Node2D* n = node != nullptr ? node : this;
  if (tree() == nullptr) return;
  const eng::Vector2 asal = n->scale();
  eng::Tween* tw = tree()->create_tween(n);
  tw->tween_property(n, &eng::Node2D::scale, &eng::Node2D::set_scale, asal * 1.06f, 0.06);
  tw->tween_property(n, &eng::Node2D::scale, &eng::Node2D::set_scale, asal, 0.1);
}

// The text is translated before it is measured, so the pill fits the language shown. It gets 7 px
// on each side: at fs 16 a text 60 px wide makes a pill of 74 by 22 with r = 11, which leaves 52
// px for the middle rect.
void ShopObject::draw_badge_on(eng::Canvas& canvas, eng::Vector2 at, std::string_view text,
                               eng::Color bg, int fs) {
  const std::string s = tr(text);
  const eng::Font* font = eng::Font::get_default();
  const float lebar = (font != nullptr ? font->get_string_size(s, fs).x : 0.0f) + 14.0f;
  const float tinggi = static_cast<float>(fs + 6);
  const eng::Rect2 pill(at.x - lebar / 2.0f, at.y - tinggi / 2.0f, lebar, tinggi);
  const float r = std::floor(tinggi / 2.0f);
  // A rounded pill: the middle rect and a disc at each end.
  canvas.draw_rect(eng::Rect2(pill.position.x + r, pill.position.y, lebar - 2 * r, tinggi), bg);
  canvas.draw_circle({pill.position.x + r, at.y}, r, bg);
  canvas.draw_circle({pill.position.x + lebar - r, at.y}, r, bg);
  canvas.draw_string(font, {pill.position.x + 7.0f, at.y + 0.36f * static_cast<float>(fs)}, s,
                     eng::HAlign::LEFT, -1.0f, fs, eng::Canvas::WHITE);
}

std::string ShopObject::nama_asli(const std::string& id) const {
  const PadaroShop* s = shop.get();
  if (s == nullptr || s->menu == nullptr) return id;
  const MenuItem* item = s->menu->get_item(id);
  return item != nullptr ? item->nama : id;
}

std::string ShopObject::nama_item(const std::string& id) const { return tr(nama_asli(id)); }

// The list holds plain pointers to nodes that the tree owns, so it must be gathered again once one
// of them is freed.
std::vector<ShopObject*> ShopObject::kumpulkan(eng::Node& stage) {
  return stage.find_descendants<ShopObject>();
}

ShopObject* ShopObject::kena(const std::vector<ShopObject*>& objek, eng::Vector2 global_pt) {
  for (auto it = objek.rbegin(); it != objek.rend(); ++it) {
    if ((*it)->contains_point(global_pt)) return *it;
  }
  return nullptr;
}

eng::Sprite2D* ShopObject::gambar_anak(const std::string& name) {
  if (auto* s = dynamic_cast<eng::Sprite2D*>(find_child(name))) return s;
  auto* s = make_child<eng::Sprite2D>(name);
  // Each new picture goes to index 0, so of two made in turn the later one lies beneath the
  // earlier.
  move_child(s, 0);
  return s;
}

void ShopObject::pasang(eng::Sprite2D& sprite, std::string_view file_name) {
  const auto path = tex(file_name);
  if (!path) {
    sprite.hide();
    return;
  }
  if (sprite.texture_path() != *path) sprite.set_texture_path(*path);
  sprite.show();
}

int64_t ShopObject::stok_dari(const std::string& id) {
  // Looked up with find because indexing would add an entry of 0 to the shared stock for an
  // unknown id.
  auto it = PadaroState::stok.find(id);
  return it != PadaroState::stok.end() ? it->second : 0;
}

ShopObject::Badge ShopObject::badge_stok(eng::Vector2 pos, const std::string& nama, int64_t stok) {
  Badge b;
  b.pos = pos;
  b.text = nama + " · " + (stok > 0 ? std::to_string(stok) : tr("Habis"));
  b.bg = stok > 3 ? BADGE_BG : BADGE_MERAH;
  return b;
}

}  // namespace padaro
