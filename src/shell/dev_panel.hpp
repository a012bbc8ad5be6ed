#pragma once
// DevPanel: the developer's control panel over the running game. The game scene adds it to
// the scaled HUD only in a debug build or with the "dev" feature. It shows a small purple
// "DEV" button near the top-left corner; the button, or F1 when nothing else took the key,
// opens and closes a scrolling list of buttons that call the developer tools and a few
// services directly. Every button acts at once and the panel then shows the new state. The
// list is built afresh at every opening and discarded at closing; nothing of it is saved.
//
// The control covers the HUD but lets every pointer event through, so the game stays
// playable around the panel.
#include <string>
#include <vector>

#include "engine/color.hpp"
#include "engine/control.hpp"
#include "engine/object.hpp"

namespace eng {
class Button;
class Container;
class GridContainer;
class Label;
class OptionButton;
class PanelContainer;
class VBoxContainer;
}  // namespace eng

namespace padaro {

class DevPanel : public eng::Control {
 public:
  static constexpr eng::Color UNGU{0.56f, 0.27f, 0.78f};
  static constexpr eng::Color LATAR{0.17f, 0.09f, 0.24f, 0.96f};
  static constexpr eng::Color TEKS{0.96f, 0.93f, 1.0f};
  static constexpr eng::Vector2 POSISI_TOMBOL{200.0f, 18.0f};
  static constexpr float LEBAR_DAFTAR = 400.0f;
  static constexpr float TINGGI_MIN = 200.0f;
  static constexpr float TINGGI_MAKS = 560.0f;
  static constexpr double DETIK_EMOTE = 2.5;

  DevPanel();
  DevPanel(const DevPanel&) = delete;
  DevPanel& operator=(const DevPanel&) = delete;

  // Closes the panel when it is open (freed at the end of the frame), else builds and shows it.
  void toggle();
  bool is_open() const { return _panel.get() != nullptr; }

  // Shows the current state in the info and relationship labels and redraws an open stall.
  void refresh();

  // A word-wrapped label of a text shown as it stands, letting the pointer pass: the panel's
  // and the cutscene window's lines.
  static eng::Label* label(eng::Container& induk, const std::string& teks, int ukuran, eng::Color warna = TEKS);

 protected:
  void _unhandled_input(const eng::InputEvent& event) override;

 private:
  void _bangun();
  // The panel's top offset in HUD units and the list's height under it.
  float _tinggi_daftar(float atas) const;
  void _bagian_slot(eng::VBoxContainer& isi);
  void _bagian_aksi(eng::VBoxContainer& isi);
  void _bagian_relasi(eng::VBoxContainer& isi);
  void _bagian_teleport(eng::VBoxContainer& isi);
  void _bagian_quest(eng::VBoxContainer& isi);
  void _bagian_adegan(eng::VBoxContainer& isi);
  void _bagian_emote(eng::VBoxContainer& isi);
  void _tampilkan_slot(const std::string& pesan);
  std::string _warga_terpilih() const;
  std::string _quest_terpilih() const;

  eng::WeakRef<eng::PanelContainer> _panel;
  eng::WeakRef<eng::Label> _info;
  eng::WeakRef<eng::OptionButton> _slot_pilih;
  eng::WeakRef<eng::Label> _slot_info;
  eng::WeakRef<eng::OptionButton> _warga_pilih;
  eng::WeakRef<eng::Label> _relasi_info;
  eng::WeakRef<eng::OptionButton> _quest_pilih;
  eng::WeakRef<eng::Label> _quest_hasil;
  std::vector<std::string> _warga_ids;
  std::vector<std::string> _quest_ids;
};

}  // namespace padaro
