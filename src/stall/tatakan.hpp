#pragma once
// Tatakan: the serving tray the player fills for the customer: a plate to eat in or wrapping
// paper to take away, and the dishes put on it. The scene places its pictures: "Piring",
// "Bungkus", and under "Isi" one picture per dish, named by its id, where that dish lies on a
// full plate. With few dishes they sit closer together around the rice.
#include <map>
#include <string>
#include <vector>

#include "engine/signal.hpp"
#include "stall/shop_object.hpp"

namespace padaro {

class Tatakan : public ShopObject {
 public:
  enum class Mode { KOSONG = -1, PIRING = 0, BUNGKUS = 1 };

  Tatakan() : ShopObject("Tatakan") {}

  Mode mode() const { return _mode; }
  const std::vector<std::string>& isi() const { return _isi; }
  bool has(const std::string& id) const;

  void set_mode(Mode m);
  // Puts a dish on the tray with its placing sound; a dish without a picture is still kept.
  void tambah(const std::string& id);
  // The dish put there last, taken off; "" (and no signal) for an empty tray.
  std::string hapus_terakhir();
  void kosongkan();
  void refresh();

  // How far from the centre the dishes sit, 0 to 1, for n dishes.
  float sebaran(size_t n) const;

  void on_tap() override;

  // After every change of mode or content.
  eng::Signal<> berubah;

  float rapat_minimal = 0.5f;  // 0.2 to 1.0
  int jumlah_penuh = 7;

 protected:
  void _enter_tree() override;

 private:
  // Moves the dishes to their places for the current count; baru jumps there at once.
  void _tata(const std::string& baru = {});
  void _denyut(const char* nama);

  Mode _mode = Mode::KOSONG;
  std::vector<std::string> _isi;
  std::map<std::string, eng::Vector2> _posisi_dasar;
};

}  // namespace padaro
