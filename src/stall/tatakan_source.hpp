#pragma once
// TatakanSource: the stack of plates (eat in) or of wrapping paper (take away); a tap sets the
// serving tray to that kind.
#include <string>

#include "stall/shop_object.hpp"

namespace padaro {

class TatakanSource : public ShopObject {
 public:
  enum class Mode { PIRING = 0, BUNGKUS = 1 };

  TatakanSource() : ShopObject("TatakanSource") {}

  const std::string& gambar() const { return _gambar; }
  void set_gambar(std::string file_name);

  void on_tap() override;

  Mode mode = Mode::PIRING;

 protected:
  void _enter_tree() override;

 private:
  std::string _gambar;
};

}  // namespace padaro
