#pragma once
// ItemIcon: the icon of any item id, the one control every card, detail header, order bubble
// and result screen shows items with. An id whose stall picture exists (assets/minigame/ + id,
// or "plating_" + id) shows that picture; fish, insects, café items, gifts, drink ingredients,
// drinks and the drinks stall never look there and are drawn in code, as is everything else
// without a picture. Taps pass through to the card or button beneath.
//
// The code drawing is painted once into a picture of the icon's size and only painted again
// when the id or the size changes. Icons of one id and size share that picture, across
// instances and across openings of a screen, so a bag full of cards paints each kind once.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/control.hpp"
#include "engine/rect2.hpp"

namespace eng {
class Canvas;
class RenderContext;
class Texture;
}  // namespace eng

namespace padaro {

struct FishItem;

class ItemIcon : public eng::Control {
 public:
  // What the icon draws for an id, the first rule that matches.
  enum class Gambar {
    KOSONG,         // nothing
    TEKSTUR,        // the stall picture chosen for the id
    IKAN_TEKSTUR,   // the fish's own picture
    SEPATU,         // fishing rubbish without a picture (a shoe, a can)
    IKAN,           // the fish shape
    SERANGGA,
    KAFE,
    HADIAH,
    BAHAN,          // a drink ingredient
    STALL_MINUMAN,
    MINUMAN_PANAS,
    MINUMAN_ES,
    PANCING,
    UMPAN,
    TETAP,          // one of the fixed drawings
  };

  ItemIcon();
  ItemIcon(const ItemIcon&) = delete;
  ItemIcon& operator=(const ItemIcon&) = delete;
  ~ItemIcon() override;

  const std::string& item_id() const { return _item_id; }
  // Chooses the picture anew and paints again.
  void set_item_id(std::string id);

  // The stall picture an id shows ("bungkusan", the id, or "plating_" + id), or "" when it is
  // drawn in code.
  static std::string nama_tekstur(std::string_view id);
  static Gambar pilih(std::string_view id);

  // The code drawing of an id into r (nothing for an id drawn by picture or not at all).
  static void gambar(eng::Canvas& c, const eng::Rect2& r, std::string_view id);
  // A fish fitted into r: its picture (mirrored when facing > 0), else its kind's drawn shape
  // with the head toward the facing (+1 right, −1 left); bigger kinds fill more of r.
  static void draw_fish(eng::Canvas& c, const eng::Rect2& r, const FishItem& fish, float facing = 1.0f);

  // How many code drawings were painted into pictures so far (shared ones count once).
  static uint64_t kali_dilukis();
  // At most this many shared pictures are kept beyond those icons still show.
  static constexpr size_t LUKISAN_BERSAMA = 160;

 protected:
  void _draw(eng::Canvas& canvas) override;

 private:
  void _lukis(eng::Canvas& canvas, const eng::Rect2& r) const;

  std::string _item_id;
  std::string _tekstur;  // the chosen stall picture's name
  Gambar _gambar = Gambar::KOSONG;
  std::shared_ptr<const eng::Texture> _lukisan;
  eng::Vector2 _ukuran_lukisan;
  const eng::RenderContext* _konteks = nullptr;
  bool _kotor = true;
};

}  // namespace padaro
