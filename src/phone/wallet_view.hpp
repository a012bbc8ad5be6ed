#pragma once
// WalletView: the cash drawer piece by piece, opened from the bag window on top of it. It shows
// and moves nothing else; the bag window already holds the player.
#include "items/kartu_tengah.hpp"

namespace padaro {

class WalletView : public KartuTengah {
 public:
  static constexpr int KOLOM = 5;

  WalletView();

  // Adds a wallet over parent and returns it; the view frees itself when closed.
  static WalletView* open_on(eng::Node& parent);

 protected:
  void _ready() override;
};

}  // namespace padaro
