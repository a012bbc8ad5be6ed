#pragma once
// MoneyHud: the cash in the stall's drawer, in the HUD's top row left of the speed and settings
// buttons. The amount flashes green when it rises and red when it falls. It stays outside the
// scaled HUD container but copies that container's scale, so that its offset, counted in the
// container's units, keeps it beside the buttons at any HUD scale.
#include <cstdint>

#include "engine/label.hpp"
#include "engine/object.hpp"
#include "engine/panel_container.hpp"
#include "engine/tween.hpp"

namespace padaro {

class MoneyHud : public eng::PanelContainer {
 public:
  // From the right edge: margin, speed button, gap, settings button, gap.
  static constexpr float KANAN = 192.0f;
  static constexpr float ATAS = 12.0f;
  static constexpr double PUDAR = 0.6;

  MoneyHud();

  eng::Label* label() const { return _label; }
  int64_t ditampilkan() const { return _tampil; }

 protected:
  void _enter_tree() override;
  void _process(double delta) override;

 private:
  void _segarkan();
  void _tata();

  eng::Label* _label = nullptr;
  eng::WeakRef<eng::Tween> _kilat;
  int64_t _tampil = -1;  // -1 before the first showing
};

}  // namespace padaro
