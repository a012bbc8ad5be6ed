#pragma once
// AntrianHud: the queue column at the left edge during a shift. The next customer sits at the
// bottom; each place shows the customer's face cut from the portrait and a patience bar, and
// free places of the queue's capacity show empty rings. Entries glide to their places.
#include <string>
#include <vector>

#include "engine/control.hpp"

namespace padaro {

class AntrianHud : public eng::Control {
 public:
  static constexpr float SLOT_ANTRI = 46.0f;
  static constexpr float LEBAR = 60.0f;
  static constexpr float KECEPATAN = 260.0f;  // pixels a second toward a place

  struct Entri {
    std::string gambar;  // the portrait's path
    // The face: a square from the portrait's top, its left edge and side as shares of the width.
    float kiri = 0.25f;
    float sisi = 0.5f;
    float sabar = 1.0f;  // share of patience left
    float y = 0.0f;      // drawn height, moving toward the place
  };

  explicit AntrianHud(int maks_antrian = 5);

  // The queue as it stands, the next customer first; new entries start above their place.
  void set_antrian(const std::vector<Entri>& antrian, int kapasitas);
  const std::vector<Entri>& antrian() const { return _antrian; }
  int kapasitas() const { return _kapasitas; }
  // The centre height of place i (0 is the next customer).
  float tinggi_tempat(int i) const;
  void gerak(double delta);

 protected:
  void _draw(eng::Canvas& canvas) override;

 private:
  int _maks;
  int _kapasitas;
  std::vector<Entri> _antrian;
};

}  // namespace padaro
