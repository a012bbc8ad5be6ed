#pragma once
// DialogueBox: the one dialogue window of the game scene, an overlay layer that plays a
// DialogueData entry by entry: the speaker's name plate and portrait, each line typed out with a
// click, a tap (or accept / interact) to go on, numbered choices, and tags at the start of a line
// (<sfx:name>, <flash>, <konfeti>, or an emotion name for a balloon over the speaker).
//
// Callers await `instance->start(data, default_speaker)` and read `last_action` afterwards: the
// word after "@" of the target the dialogue ended on. While a dialogue is up (`is_active()`), the
// player's movement and interaction and every unprompted popup hold back.
//
// The box builds its own layout (Root panel, Bustup, NameTag/Name, Text, NextHint, Choices).
// Typing runs in _process and the dialogue coroutine waits only on the box's own signals, so a
// box freed mid-dialogue leaves its caller suspended rather than resuming on a dead node. A
// caller freed mid-dialogue (its villager or spot went with the map) closes the box.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "dialogue/dialogue_data.hpp"
#include "engine/canvas_layer.hpp"
#include "engine/color.hpp"
#include "engine/object.hpp"
#include "engine/signal.hpp"
#include "engine/task.hpp"

namespace eng {
class Button;
class Control;
class Label;
class PanelContainer;
class RichTextLabel;
class TextureRect;
class Tween;
class VBoxContainer;
class InputEvent;
}  // namespace eng

namespace padaro {

class DialogueBox : public eng::CanvasLayer {
 public:
  // Above the shop windows (15), below the day's report (25) and the info cards (28).
  static constexpr int LAYER = 20;
  static constexpr int HURUF_DASAR = 28;
  static constexpr int HURUF_MIN = 16;
  static constexpr const char* NARASI = "Narasi";
  static constexpr const char* PEMAIN = "Kamu";
  static constexpr eng::Color WARNA_NARASI{0.82f, 0.9f, 1.0f};
  static constexpr const char* VARIASI_PILIHAN = "ChoiceButton";

  explicit DialogueBox(std::string name = "DialogueBox");
  DialogueBox(const DialogueBox&) = delete;
  DialogueBox& operator=(const DialogueBox&) = delete;

  static inline eng::NodeRef<DialogueBox> instance;
  static bool is_active() {
    const DialogueBox* box = instance.get();
    return box && box->is_open;
  }

  // Plays data to its end. Does nothing at all (no signal, last_action kept) when the box is
  // already open or there is no record. default_speaker stands for entries without a speaker.
  [[nodiscard]] eng::Task<> start(std::optional<DialogueData> data,
                                  std::string default_speaker = {});

  // What a tap, accept or interact does: completes a line being typed, else goes on.
  // Ignored while closed or while choices show.
  void advance();

  // Registers the look of the "ChoiceButton" variation in the default theme (idempotent).
  static void pasang_tema();

  // The line text after its tags, and the tags (name, argument) in order.
  struct Tag {
    std::string nama;
    std::string arg;
  };
  static std::vector<Tag> pisah_tag(std::string_view line, std::string& rest);

  bool is_open = false;
  std::string last_action;
  double char_time = 0.025;  // seconds per character; 0 or less shows lines at once

  // The widgets, for the scene and for tests.
  eng::PanelContainer* root_panel() const { return _root; }
  eng::RichTextLabel* text_label() const { return _teks; }
  eng::Label* name_label() const { return _nama; }
  eng::Control* name_tag() const;
  eng::Control* next_hint() const;
  eng::VBoxContainer* choices() const { return _pilihan; }
  eng::TextureRect* bustup() const { return _bustup; }
  const std::string& speaker() const { return _speaker; }
  bool is_typing() const { return _keadaan == Keadaan::KETIK; }

  eng::Signal<> started;
  eng::Signal<std::string, std::string> speaker_berubah;  // resolved name, first line as written
  eng::Signal<std::string, int, std::string> choice_made;  // entry id, index from 0, text
  eng::Signal<> finished;

 protected:
  void _enter_tree() override;
  void _exit_tree() override;
  void _process(double delta) override;
  void _input(const eng::InputEvent& event) override;

 private:
  enum class Keadaan { TUTUP, DIAM, KETIK, TUNGGU, PILIH };

  void _bangun();
  void _tampilkan_pembicara(const std::string& speaker);
  void _perbarui_bustup(const std::string& speaker);
  void _mulai_baris(const std::string& raw);
  void _jalankan_tag(const Tag& tag);
  void _emosi(const std::string& nama);
  void _pas_ukuran(const std::string& text);
  void _set_ukuran(int size);
  void _selesai_ketik();
  void _tanya(const std::vector<DialogueChoice>& choices);
  void _pilih(int index);
  void _hapus_tombol();
  void _tutup();
  std::string _isi(std::string_view text) const;  // translated, placeholders filled

  eng::Control* _layar = nullptr;
  eng::PanelContainer* _root = nullptr;
  eng::TextureRect* _bustup = nullptr;
  eng::PanelContainer* _name_tag = nullptr;
  eng::Label* _nama = nullptr;
  eng::RichTextLabel* _teks = nullptr;
  eng::Label* _hint = nullptr;
  eng::VBoxContainer* _pilihan = nullptr;

  Keadaan _keadaan = Keadaan::TUTUP;
  std::string _speaker;
  std::string _npc_id;  // the villager the current speaker names, for "{panggilan}"
  std::string _bustup_path;
  eng::WeakRef<eng::Tween> _bustup_tween;
  double _waktu = 0;
  double _durasi = 0;
  int _total = 0;
  int _klik = 0;  // characters shown at the last typing click
  int _jumlah_pilihan = 0;

  eng::Signal<> _lanjut;     // a line is typed, or the wait after it is over
  eng::Signal<int> _dipilih;  // a choice was taken
};

}  // namespace padaro
