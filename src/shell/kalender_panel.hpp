#pragma once
// KalenderPanel: the phone's calendar. One season of the current year as 28 day cells (four
// weeks, every season starting on a Monday) with the weather of each past day and today, a
// pennant on a village-event day and the portraits of whoever has a birthday; beside it the
// notes of the chosen day, down to its money in the day report. It pauses the game while open
// and changes nothing.
#include <memory>
#include <string>
#include <vector>

#include "engine/color.hpp"
#include "engine/object.hpp"
#include "engine/button.hpp"
#include "engine/signal.hpp"
#include "engine/task.hpp"
#include "widgets/lukisan_anak.hpp"
#include "widgets/panel_modal.hpp"

namespace eng {
class HBoxContainer;
class GridContainer;
class Label;
class SceneTree;
class VBoxContainer;
}  // namespace eng

namespace padaro {

class KalenderPanel : public PanelModal<KalenderPanel> {
 public:
  // Above the HUD, the phone and its notices; it runs while the tree is paused.
  static constexpr int LAYER = 40;
  static constexpr float LEBAR_KOTAK = 82.0f;
  static constexpr float TINGGI_KOTAK = 74.0f;
  static constexpr float LEBAR_CATATAN = 390.0f;
  static constexpr int UKURAN_ULTAH_KOTAK = 28;
  static constexpr int UKURAN_ULTAH_CATATAN = 52;
  static constexpr eng::Color WARNA_MINGGU{0.878f, 0.282f, 0.373f};  // #e0485f
  static constexpr eng::Color WARNA_SABTU{0.239f, 0.482f, 0.851f};   // #3d7bd9
  static constexpr eng::Color WARNA_BIASA{0.478f, 0.290f, 0.133f};   // #7a4a22
  static constexpr double SUARA_KETUK_DB = -8.0;

  // One day of the grid; it draws itself and says when it is tapped.
  class _Kotak : public eng::Button {
   public:
    _Kotak(int hari, int musim);
    int hari = 1;
    int musim = 0;
    int pekan_hari = 0;  // 0 Monday … 6 Sunday
    int status = 1;      // -1 past, 0 today, 1 future
    int cuaca = -1;      // -1 none, else Cuaca::Jenis
    bool terpilih = false;
    bool acara = false;
    std::vector<std::string> ultah;  // villager ids, in the order of the table
    eng::Signal<int, int> dipilih;

   protected:
    void _draw(eng::Canvas& c) override;
  };

  KalenderPanel();

  // Opens the calendar and returns when it closes; nothing while one is open.
  [[nodiscard]] static eng::Task<> buka(eng::SceneTree& tree);

  // --- The days, as the grid and the notes read them ----------------------------------------
  static eng::Color warna_pekan(int pekan_hari);
  // -1 past, 0 today, 1 future against the calendar's day; all future without a calendar.
  static int status_hari(int musim, int hari);
  // The weather of a past day or today as a Cuaca::Jenis number; -1 for a future day.
  static int cuaca_hari(int musim, int hari);
  // The first three letters of a translated weekday name.
  static std::string singkat_hari(int pekan_hari);

  // --- What the buttons do -------------------------------------------------------------------
  void geser(int arah);  // ◀ -1, ▶ +1, wrapping over the three seasons
  void ke_hari_ini();
  void pilih(int musim, int hari);

  int musim() const { return _musim; }
  int pilih_musim() const { return _pilih_musim; }
  int pilih_hari() const { return _pilih_hari; }
  const std::vector<_Kotak*>& kotak() const { return _kotak; }

 protected:
  void _ready() override;
  void _process(double delta) override;

 private:
  void _bangun_grid();
  void _bangun_catatan();
  void _buang_anak(eng::Node& induk);

  int _musim = 0;
  int _pilih_musim = 0;
  int _pilih_hari = 1;
  std::vector<_Kotak*> _kotak;
  eng::Label* _judul = nullptr;
  eng::GridContainer* _grid = nullptr;
  eng::VBoxContainer* _catatan = nullptr;
  // The cells and the notes change only when a day is chosen or the page turns: each is painted
  // once and copied every frame until then.
  LukisanAnak _lukisan_grid;
  LukisanAnak _lukisan_catatan;
  // Nodes taken off by a rebuild, freed next frame.
  std::vector<std::unique_ptr<eng::Node>> _dibuang;
};

}  // namespace padaro
