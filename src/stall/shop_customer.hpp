#pragma once
// ShopCustomer: the customer standing at the stall's counter: a portrait (or a figure drawn in
// code), a speech bubble with the name, what is said and a patience bar, and with the order
// board a row of pictured order cells ticked as the tray fills. The stall scene decides who
// comes, what is ordered and what is said, and drives this node; it calls nothing back. Every
// part of the bubble and the board lets taps through to the counter.
#include <map>
#include <string>
#include <vector>

#include "engine/color.hpp"
#include "engine/node2d.hpp"

namespace eng {
class Control;
class Label;
class PanelContainer;
class ProgressBar;
class RichTextLabel;
class VBoxContainer;
}  // namespace eng

namespace padaro {

class ShopCustomer : public eng::Node2D {
 public:
  enum class Mood { NORMAL, SENANG, MARAH };

  // One item of an order: the id, the name printed under its picture, the count wanted.
  struct Pesanan {
    std::string id;
    std::string nama;
    int jumlah = 1;
  };
  // An order cell: its box, its tick badge, the count needed, whether the tray has it.
  struct Cek {
    eng::Control* kotak = nullptr;
    eng::Control* tanda = nullptr;
    int perlu = 1;
    bool ok = false;
  };

  static constexpr float SEL_BESAR = 56.0f;  // up to 5 items
  static constexpr float SEL_KECIL = 46.0f;
  static constexpr double LAMA_GETAR = 0.5;

  ShopCustomer();
  ShopCustomer(const ShopCustomer&) = delete;
  ShopCustomer& operator=(const ShopCustomer&) = delete;

  // A plain speech (bold and colour tags honoured); the order board hides.
  void say(const std::string& bbcode, bool show_bar = false);
  // The order in pictures; sapa is how the customer addresses the player ("" for none).
  void say_pesanan(const std::string& sapa, const std::vector<Pesanan>& items, bool bungkus);
  // Ticks the cells the tray holds enough of; isi has one entry per portion.
  void perbarui_ceklis(const std::vector<std::string>& isi);
  // 0 out of patience, 1 full; red, orange, then green.
  void set_patience(double ratio);
  void set_mood(Mood m);
  void hide_bubble();
  // Moves the bubble (and the order board below it) at once; away from its usual place above
  // the customer, its tail would point at nothing and is not drawn.
  void pindah_balon(eng::Vector2 posisi, bool ekor = true);

  Mood mood() const { return _mood; }
  static eng::Color warna_sabar(double ratio);
  // The bubble's tail shows only under a plain speech.
  bool ekor_tampil() const;

  // What the counter shows, for the stall's tutorial and for tests.
  eng::PanelContainer* balon() const { return _balon; }
  eng::PanelContainer* papan() const { return _papan; }
  eng::Label* baris_pesanan() const { return _baris; }
  eng::RichTextLabel* teks() const { return _teks; }
  eng::ProgressBar* bar() const { return _bar; }
  const std::map<std::string, Cek>& ceklis() const { return _ceklis; }

  eng::Vector2 posisi_balon{-199.0f, -404.0f};
  float lebar_balon = 430.0f;
  // The portrait, a picture path; the figure drawn in code when empty.
  std::string gambar;
  float tinggi_gambar = 0.0f;  // 0 keeps the picture's own height
  std::string nama;

 protected:
  void _enter_tree() override;
  void _process(double delta) override;
  void _draw(eng::Canvas& canvas) override;

 private:
  void _bangun_balon();
  void _pop_balon();
  void _rapikan_balon();
  std::unique_ptr<eng::Control> _sel(const Pesanan& p, float sel);
  void _gambar_sosok(eng::Canvas& canvas) const;
  void _gambar_ekor(eng::Canvas& canvas) const;

  Mood _mood = Mood::NORMAL;
  eng::Color _baju{0.32f, 0.5f, 0.78f};
  eng::Color _kulit{0.93f, 0.76f, 0.6f};

  eng::PanelContainer* _balon = nullptr;
  eng::Label* _nama = nullptr;
  eng::RichTextLabel* _teks = nullptr;
  eng::VBoxContainer* _kartu = nullptr;
  eng::Label* _baris = nullptr;
  eng::ProgressBar* _bar = nullptr;
  eng::PanelContainer* _papan = nullptr;
  std::map<std::string, Cek> _ceklis;

  double _waktu = 0.0;
  double _getar = 0.0;
  float _geser_x = 0.0f;
  int _papan_tunggu = 0;  // frames until the board is placed under the resized bubble
  bool _ekor = true;
};

}  // namespace padaro
