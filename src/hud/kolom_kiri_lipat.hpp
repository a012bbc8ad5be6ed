#pragma once
// KolomKiriLipat: the fold of the HUD's left column. The notes in `isi` fold away behind one
// small button that counts the visible ones; `atas` above the button never folds. The fold
// state is one value for the whole run (not saved), so it survives map changes and loads.
// Made by the game scene; it only reads the notes' own visibility, polled every fourth frame.
#include "engine/box_container.hpp"
#include "engine/button.hpp"

namespace padaro {

class KolomKiriLipat : public eng::VBoxContainer {
 public:
  static inline bool terlipat = false;

  KolomKiriLipat();
  KolomKiriLipat(const KolomKiriLipat&) = delete;
  KolomKiriLipat& operator=(const KolomKiriLipat&) = delete;

  // The children of `isi` whose own visibility is on (a folded `isi` does not change it).
  int hitung() const;
  // Flips the fold and shows the result at once, as a tap on the button does.
  void balik();
  eng::Button* tombol() const { return _tombol; }

  eng::VBoxContainer* atas = nullptr;
  eng::VBoxContainer* isi = nullptr;

 protected:
  void _enter_tree() override;
  void _process(double delta) override;

 private:
  void _segarkan(int n);

  eng::Button* _tombol = nullptr;
  int _frame = 0;
};

}  // namespace padaro
