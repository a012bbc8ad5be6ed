#include "shops/gear_shop_panel.hpp"

#include "engine/log.hpp"

namespace padaro {

eng::Task<> GearShopPanel::buka(eng::SceneTree&, std::string judul) {
  eng::log::info("GearShopPanel", "the fishing-gear shop is not open yet: " + judul);
  co_return;
}

}  // namespace padaro
