#pragma once
// GambarGoyang: a full-screen picture, cover-fitted, that can lean by a fraction of a degree
// (the opening illustration's hand-held sway). The lean is drawn as upright strips stepped up
// or down: at such angles it looks the same as a turned picture and costs the software
// renderer a few plain copies instead of a turned full-screen triangle pair. A black frame
// around it keeps the edges it uncovers black.
#include <optional>
#include <string>

#include "engine/texture_rect.hpp"
#include "widgets/tulisan_gambar.hpp"

namespace padaro {

class GambarGoyang : public eng::TextureRect {
 public:
  static constexpr int JUMLAH_JALUR = 16;

  explicit GambarGoyang(std::string name = "GambarGoyang");

  // Radians, clockwise; meant for a degree or less.
  float miring() const { return _miring; }
  void set_miring(float radians) { _miring = radians; }
  // Words written on the picture, in its pixels, leaning and fitted with it (none: nullopt).
  void set_tulisan(std::optional<TulisanGambar> t) { _tulisan = std::move(t); }
  const std::optional<TulisanGambar>& tulisan() const { return _tulisan; }

 protected:
  void _draw(eng::Canvas& canvas) override;

 private:
  float _miring = 0.0f;
  std::optional<TulisanGambar> _tulisan;
};

}  // namespace padaro
