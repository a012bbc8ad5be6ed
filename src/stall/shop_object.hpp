#pragma once
// ShopObject: the base of everything on the stall's counter that the player taps (display
// trays, page arrows, racks, bowls, the serving tray, the plate and wrapping stacks, the pans).
// It gives each a click rectangle, the link to the running stall, a stock badge and the stall
// pictures under assets/minigame/. An object only passes its tap on to the stall and shows its
// own state; the serving rules are the stall's. Without a stall, taps and badges do nothing.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/color.hpp"
#include "engine/node2d.hpp"
#include "engine/object.hpp"
#include "engine/rect2.hpp"
#include "stall/padaro_shop.hpp"

namespace eng {
class Canvas;
class Sprite2D;
}  // namespace eng

namespace padaro {

class ShopObject : public eng::Node2D {
 public:
  static constexpr const char* ASSET_DIR = "assets/minigame/";
  static constexpr eng::Color BADGE_BG{0.2f, 0.12f, 0.06f, 0.85f};
  // Few portions left: the badge turns red.
  static constexpr eng::Color BADGE_MERAH{0.75f, 0.15f, 0.1f, 0.9f};

  // The stock badge: centred on pos, in the object's own coordinates.
  struct Badge {
    eng::Vector2 pos;
    std::string text;
    eng::Color bg = BADGE_BG;
    int fs = 13;
  };

  explicit ShopObject(std::string name = "ShopObject") : eng::Node2D(std::move(name)) {}
  ShopObject(const ShopObject&) = delete;
  ShopObject& operator=(const ShopObject&) = delete;

  // Visible, and the point (in global coordinates) lies inside area_klik.
  virtual bool contains_point(eng::Vector2 global_pt) const;
  virtual void on_tap() {}
  // None by default.
  virtual std::optional<Badge> badge_info() const { return std::nullopt; }

  // "assets/minigame/<file_name>.png", or none when there is no such picture.
  static std::optional<std::string> tex(std::string_view file_name);
  // A short pulse: 1.06 times in 0.06 s and back in 0.1 s. The object itself when null.
  void bump(eng::Node2D* node = nullptr);

  // A pill centred on at with the text (translated) in white.
  static void draw_badge_on(eng::Canvas& canvas, eng::Vector2 at, std::string_view text,
                            eng::Color bg = BADGE_BG, int fs = 16);

  // The dish's name on the stall's menu, or id itself; nama_item translated.
  std::string nama_asli(const std::string& id) const;
  std::string nama_item(const std::string& id) const;

  // Every stall object below stage in tree order; the press goes to the last one that holds
  // the point (drawn on top), hidden ones never take it.
  static std::vector<ShopObject*> kumpulkan(eng::Node& stage);
  static ShopObject* kena(const std::vector<ShopObject*>& objek, eng::Vector2 global_pt);

  eng::Rect2 area_klik{-50.0f, -50.0f, 100.0f, 100.0f};
  eng::NodeRef<PadaroShop> shop;

 protected:
  // The picture child called name, made on first need and drawn before the object's children.
  eng::Sprite2D* gambar_anak(const std::string& name);
  // Shows picture file_name on sprite, or hides it when the picture is missing.
  static void pasang(eng::Sprite2D& sprite, std::string_view file_name);
  // Portions of a dish in the stall's stock, 0 when absent.
  static int64_t stok_dari(const std::string& id);
  // "%s · %s": the name, then the stock count or "Habis"; red at 3 portions or fewer.
  static Badge badge_stok(eng::Vector2 pos, const std::string& nama, int64_t stok);
};

}  // namespace padaro
