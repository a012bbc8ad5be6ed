#include "items/item_icon.hpp"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <unordered_map>
#include <vector>

#include "activities/fish_db.hpp"
#include "activities/serangga_db.hpp"
#include "drinks/bahan_minuman.hpp"
#include "engine/canvas.hpp"
#include "engine/render_context.hpp"
#include "engine/scene_tree.hpp"
#include "engine/texture.hpp"
#include "engine/viewport.hpp"
#include "items/buff_makanan.hpp"
#include "items/item_icon_gambar.hpp"
#include "quests/hadiah_data.hpp"
#include "stall/nasi_bungkus.hpp"
#include "stall/shop_object.hpp"
#include "widgets/mini_gfx.hpp"

namespace padaro {

using eng::Canvas;
using eng::Color;
using eng::Rect2;
using eng::Vector2;

namespace {

// Kinds that are always drawn in code and never look for a stall picture.
bool selalu_digambar(std::string_view id) {
  return FishDB::is_fish(id) || SeranggaDB::adalah(id) || BuffMakanan::adalah(id) ||
         HadiahData::adalah(id) || BahanMinuman::adalah(id) || id == BahanMinuman::ALAT ||
         id.starts_with("minuman_");
}

// A picture fitted into r with its aspect kept, centred.
Rect2 pas(Vector2 ukuran, const Rect2& r) {
  if (ukuran.x <= 0 || ukuran.y <= 0) return {};
  const float k = std::min(r.size.x / ukuran.x, r.size.y / ukuran.y);
  const Vector2 s = ukuran * k;
  return {r.position + (r.size - s) * 0.5f, s};
}

// Painted icons shared by id and size. Textures belong to one screen, so the cache is bound to the
// screen and the tree that draws on it, and starts again when either changes.
struct Bersama {
  struct Entri {
    std::shared_ptr<const eng::Texture> lukisan;
    uint64_t dipakai = 0;  // the draw it was last asked in
  };
  const eng::RenderContext* konteks = nullptr;
  const eng::SceneTree* pohon = nullptr;
  std::weak_ptr<const void> hidup_pohon;
  std::unordered_map<std::string, Entri> entri;
  uint64_t jam = 0;
  uint64_t kali = 0;
};

// Never destroyed, nor what it lets go of when its screen changes: at exit the screen that owns
// the handles is gone before static destructors run, and a new screen may sit at the old address.
Bersama& bersama() {
  static auto* b = new Bersama();
  return *b;
}
std::vector<std::shared_ptr<const eng::Texture>>& disimpan() {
  static auto* v = new std::vector<std::shared_ptr<const eng::Texture>>();
  return *v;
}

std::string kunci(std::string_view id, Vector2 ukuran) {
  std::string k(id);
  char b[sizeof(float) * 2];
  std::memcpy(b, &ukuran.x, sizeof(float));
  std::memcpy(b + sizeof(float), &ukuran.y, sizeof(float));
  k.push_back('\0');
  k.append(b, sizeof b);
  return k;
}

}  // namespace

uint64_t ItemIcon::kali_dilukis() { return bersama().kali; }

ItemIcon::ItemIcon() : eng::Control("ItemIcon") { set_mouse_filter(eng::MouseFilter::IGNORE); }
ItemIcon::~ItemIcon() = default;

void ItemIcon::set_item_id(std::string id) {
  _item_id = std::move(id);
  _tekstur = nama_tekstur(_item_id);
  _gambar = pilih(_item_id);  // once per id: drawing looks nothing up
  _kotor = true;
  queue_redraw();
}

std::string ItemIcon::nama_tekstur(std::string_view id) {
  if (NasiBungkus::adalah(id)) return ShopObject::tex("bungkusan") ? "bungkusan" : "";
  if (id.empty() || selalu_digambar(id)) return {};
  if (ShopObject::tex(id)) return std::string(id);
  const std::string plating = "plating_" + std::string(id);
  return ShopObject::tex(plating) ? plating : std::string();
}

ItemIcon::Gambar ItemIcon::pilih(std::string_view id) {
  if (!nama_tekstur(id).empty()) return Gambar::TEKSTUR;
  if (id.empty() || NasiBungkus::adalah(id)) return Gambar::KOSONG;
  if (const FishItem* f = FishDB::get_fish(id)) {
    if (f->punya_tekstur()) return Gambar::IKAN_TEKSTUR;
    return f->sampah ? Gambar::SEPATU : Gambar::IKAN;
  }
  if (SeranggaDB::adalah(id)) return Gambar::SERANGGA;
  if (BuffMakanan::adalah(id)) return Gambar::KAFE;
  if (HadiahData::adalah(id)) return Gambar::HADIAH;
  if (BahanMinuman::adalah(id)) return Gambar::BAHAN;
  if (id == BahanMinuman::ALAT) return Gambar::STALL_MINUMAN;
  if (id == "minuman_panas") return Gambar::MINUMAN_PANAS;
  if (id.starts_with("minuman_")) return Gambar::MINUMAN_ES;
  if (id.starts_with(FishDB::AWALAN_PANCING)) return Gambar::PANCING;
  if (id.starts_with(FishDB::AWALAN_UMPAN)) return Gambar::UMPAN;
  return ikon::ada_gambar_tetap(id) ? Gambar::TETAP : Gambar::KOSONG;
}

void ItemIcon::_draw(Canvas& canvas) {
  const Rect2 r({}, size());
  if (r.size.x <= 0 || r.size.y <= 0) return;
  if (!_tekstur.empty()) {
    if (const eng::Texture* t = MiniGfx::tex(ShopObject::ASSET_DIR + _tekstur)) {
      canvas.draw_texture_rect(*t, pas(Vector2(float(t->width()), float(t->height())), r));
    }
    return;
  }
  if (_gambar == Gambar::KOSONG) return;
  if (_gambar == Gambar::IKAN_TEKSTUR) {  // a picture already: nothing to paint once
    if (const FishItem* f = FishDB::get_fish(_item_id)) draw_fish(canvas, r.grown(-4.0f), *f, -1.0f);
    return;
  }
  eng::RenderContext* ctx = viewport() ? viewport()->render_context() : nullptr;
  if (!ctx) {
    _lukis(canvas, r);
    return;
  }
  if (_kotor || !_lukisan || _konteks != ctx || _ukuran_lukisan != r.size) {
    _konteks = ctx;
    _ukuran_lukisan = r.size;
    _kotor = false;
    _lukisan.reset();
    Bersama& b = bersama();
    const eng::SceneTree* pohon = viewport()->tree();
    if (b.konteks != ctx || b.pohon != pohon || b.hidup_pohon.expired()) {
      for (auto& [k, e] : b.entri) disimpan().push_back(std::move(e.lukisan));
      b.entri.clear();
      b.konteks = ctx;
      b.pohon = pohon;
      b.hidup_pohon = pohon ? pohon->lifetime() : std::weak_ptr<const void>{};
    }
    Bersama::Entri& e = b.entri[kunci(_item_id, r.size)];
    e.dipakai = ++b.jam;
    if (!e.lukisan) {
      std::shared_ptr<eng::Texture> t = ctx->create_render_target(int(std::ceil(r.size.x)), int(std::ceil(r.size.y)));
      if (t) {
        canvas.begin_target(*t);
        canvas.clear(Color(0, 0, 0, 0));
        _lukis(canvas, r);
        canvas.end_target();
        ++b.kali;
      }
      e.lukisan = std::move(t);
    }
    _lukisan = e.lukisan;
    // Over the bound, the longest unasked goes (never this one, just asked); icons still
    // showing it keep their own hold.
    if (b.entri.size() > LUKISAN_BERSAMA) {
      auto tua = b.entri.begin();
      for (auto it = b.entri.begin(); it != b.entri.end(); ++it) {
        if (it->second.dipakai < tua->second.dipakai) tua = it;
      }
      b.entri.erase(tua);
    }
  }
  if (_lukisan) canvas.draw_texture_rect(*_lukisan, Rect2({}, Vector2(float(_lukisan->width()), float(_lukisan->height()))));
  else _lukis(canvas, r);
}

void ItemIcon::_lukis(Canvas& canvas, const Rect2& r) const { gambar(canvas, r, _item_id); }

}  // namespace padaro
