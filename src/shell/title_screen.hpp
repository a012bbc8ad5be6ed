#pragma once
// TitleScreen: the first scene of the game ("scenes/title"), a full-screen control over the
// swaying village picture. From its menu the player starts a new game (character pick, then
// the name, then a slot from the slot panel), continues a saved slot, opens the settings,
// restores slots from the cloud when a backend exists and, on desktops, quits. Both roads into
// a game end with a switch to the game scene; nothing in the game comes back here.
//
// The menu, the character pick and the name entry are three views of this one control; only
// one shows at a time, while the slot panel, the settings panel and info cards lie above in
// their own layers. The pick is freed by its "Kembali" (the next pick starts with no gender
// chosen); the name entry is freed by its own "Kembali" and keeps the pick underneath.
#include <array>
#include <optional>
#include <string>

#include "core/player_profile.hpp"
#include "engine/control.hpp"
#include "engine/task.hpp"

namespace eng {
class AnimatedSprite2D;
class Button;
class Label;
class LineEdit;
class PanelContainer;
class TextureRect;
}  // namespace eng

namespace padaro {

class TitleScreen : public eng::Control {
 public:
  static constexpr const char* SCENE = "scenes/title";
  static constexpr const char* LATAR = "assets/maps/padaro/title.jpg";
  static constexpr const char* FRAMES_COWOK = "assets/characters/karakter_cowo/karakter_cowo_frames";
  static constexpr const char* FRAMES_CEWEK = "assets/characters/karakter_cewe/karakter_cewe_frames";
  // The background slides between -AYUN * 2 and 0 px, slowly.
  static constexpr float AYUN = 40.0f;
  static constexpr double AYUN_LAJU = 0.08;
  static constexpr float SKALA_KARAKTER = 0.85f;

  TitleScreen();
  TitleScreen(const TitleScreen&) = delete;
  TitleScreen& operator=(const TitleScreen&) = delete;

  // The gender chosen in the character pick; none until a card is pressed.
  std::optional<PlayerProfile::Gender> pilihan() const { return _choice; }

 protected:
  void _ready() override;
  void _process(double delta) override;

 private:
  struct Kartu {
    eng::PanelContainer* panel = nullptr;
    eng::AnimatedSprite2D* sprite = nullptr;
  };

  // --- Building ------------------------------------------------------------------------------
  void _bangun_latar();
  void _bangun_menu();
  void _bangun_versi();
  void _bangun_pilih();
  void _bangun_nama();
  eng::Control* _bangun_kartu(eng::Control* baris, PlayerProfile::Gender g);
  // The filled-in texts, again after a change of language.
  void _isi_teks();

  // --- Character pick and name -----------------------------------------------------------------
  void _buka_pilih();
  void _tutup_pilih();
  void _pilih_gender(PlayerProfile::Gender g);
  void _buka_nama();
  void _tutup_nama();
  void _cek_nama();
  void _coba_mulai();

  // --- Roads out of the title ------------------------------------------------------------------
  [[nodiscard]] eng::Task<> _mulai_baru(std::string nama);
  [[nodiscard]] eng::Task<> _lanjutkan();
  [[nodiscard]] eng::Task<> _pulihkan_cloud();

  std::optional<PlayerProfile::Gender> _choice;
  std::array<Kartu, 2> _cards{};
  eng::Button* _go = nullptr;
  double _t = 0.0;

  eng::TextureRect* _latar = nullptr;
  eng::Control* _menu = nullptr;
  eng::Label* _baris_simpanan = nullptr;
  eng::Label* _versi = nullptr;
  eng::Control* _pilih = nullptr;
  eng::Control* _nama = nullptr;
  eng::LineEdit* _kolom_nama = nullptr;
  eng::Button* _mulai = nullptr;
  // A slot panel or a loading card of this title is up: a second road must not start (Enter in
  // the still-focused name field would open a second slot panel).
  bool _sibuk = false;
};

}  // namespace padaro
