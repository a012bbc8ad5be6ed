#pragma once
// GiftPanel: the picker in which the player chooses a bag item to give a villager. It lists
// what may be given (not fishing gear, vitamins or the three keepsakes) and answers with the
// chosen id; its caller, the villager's talk, takes the item from the bag and keeps the
// player still. It lives for one pick.
#include <string>
#include <string_view>
#include <vector>

#include "engine/signal.hpp"
#include "engine/task.hpp"
#include "shops/jendela.hpp"

namespace eng {
class SceneTree;
}

namespace padaro {

class GiftPanel : public Jendela<GiftPanel> {
 public:
  static constexpr const char* JUDUL = "Kasih hadiah ke %s";
  static constexpr const char* TEKS_KOSONG = "Tas kosong. Belum ada yang bisa dikasih.";
  static constexpr const char* CATATAN = "Hadiah cuma bisa 1x sehari per orang.\nKasih yang dia suka biar makin akrab!";

  GiftPanel();

  // The chosen item id, or "" when the picker was closed without a choice or one is already
  // open. Takes nothing from the bag and leaves the player's control alone.
  [[nodiscard]] static eng::Task<std::string> pilih(eng::SceneTree& tree, std::string nama);

  // Whether an item of the bag may be given.
  static bool boleh_dikasih(std::string_view id);
  // The bag's ids that may be given, in the bag's order.
  static std::vector<std::string> daftar();

  // The chosen id; the picker closes after it.
  eng::Signal<std::string> dipilih;
  std::string nama_npc;

 protected:
  void _ready() override;
  void _fill_cards() override;
  void _fill_detail(const std::string& key) override;
};

}  // namespace padaro
