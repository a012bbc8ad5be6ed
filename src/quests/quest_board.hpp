#pragma once
// QuestBoard: the village quest board. It shows no arrow; a bobbing "!" above it says a daily
// quest can be taken today.
#include "engine/object.hpp"
#include "quests/quest_panel.hpp"
#include "shops/kasir_spot.hpp"

namespace padaro {

class TandaSeru;

class QuestBoard : public KasirSpot {
 public:
  static constexpr float TINGGI_TANDA = 190.0f;

  QuestBoard() : KasirSpot("QuestBoard") {}

  TandaSeru* tanda() const { return _tanda.get(); }

 protected:
  void _enter_tree() override;
  void _process(double delta) override;
  bool jendela_terbuka() const override { return QuestPanel::is_open(); }
  eng::Task<> buka_jendela(eng::SceneTree& tree) override { return QuestPanel::buka(tree); }

 private:
  eng::NodeRef<TandaSeru> _tanda;
};

}  // namespace padaro
