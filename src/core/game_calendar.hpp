#pragma once
// GameCalendar: the game clock. Time never follows real time: it moves when the player spends
// actions, rests or sleeps, or when a scripted event sets the phase. A day has three phases of
// three actions each, a season 28 days, a year three seasons. The node is created at program
// start (before any slot is loaded) and lives for the run; everything reads it through
// `instance`, and its signals drive the HUD, music, lighting, daily jobs and the autosave.
#include <array>
#include <string>

#include "engine/node.hpp"
#include "engine/object.hpp"
#include "engine/signal.hpp"
#include "engine/variant.hpp"

namespace eng {
class SceneTree;
}

namespace padaro {

class DevTools;

enum class Phase { PAGI, SIANG, MALAM };
enum class Season { PANAS, CERAH, HUJAN };

class GameCalendar : public eng::Node {
 public:
  using Phase = padaro::Phase;
  using Season = padaro::Season;

  static constexpr int DAYS_PER_SEASON = 28;
  static constexpr int SEASON_COUNT = 3;
  static constexpr int DAYS_PER_YEAR = DAYS_PER_SEASON * SEASON_COUNT;
  static constexpr int PHASE_COUNT = 3;
  // Beyond this a saved year is damage; it also keeps the total day far from overflowing.
  static constexpr int MAKS_TAHUN = 1000000;
  static constexpr std::array<const char*, 3> PHASE_NAMES = {"Pagi Hari", "Siang Hari",
                                                             "Malam Hari"};
  static constexpr std::array<const char*, 3> SEASON_NAMES = {"Musim Panas", "Musim Cerah",
                                                              "Musim Hujan"};
  static constexpr std::array<const char*, 7> DAY_NAMES = {"Senin", "Selasa", "Rabu",  "Kamis",
                                                           "Jumat", "Sabtu",  "Minggu"};

  // A date as the save stores it, already normalised.
  struct Tanggal {
    int day = 1;
    Season season = Season::PANAS;
    int year = 1;
    Phase phase = Phase::PAGI;
    int actions_left = 3;
    bool sama_hari(const Tanggal& o) const {
      return day == o.day && season == o.season && year == o.year && phase == o.phase;
    }
  };

  GameCalendar();
  ~GameCalendar() override;

  // The calendar that last entered the tree.
  static inline eng::NodeRef<GameCalendar> instance;
  // The calendar of the run: the existing one, or a new one added under the tree's root so
  // that it outlives every scene. Program start calls it before the first scene opens.
  static GameCalendar* pastikan(eng::SceneTree& tree);

  static int jatah_action() { return 3; }

  // --- Clock -----------------------------------------------------------------------------------
  // Start settings, year 1, a full allowance; no signal.
  void reset();
  void advance_phase();
  // Closes the day and starts the morning, from any phase.
  void sleep();
  // Jumps to a phase of the same day (also an earlier one) with a full allowance.
  void set_phase(Phase p);
  bool has_action(int n = 1) const { return actions_left >= n; }
  // Spends actions; an emptied morning or midday moves on, the night stays at 0.
  bool use_action(int n = 1);
  // Spends without ever changing the phase (the stall's opening action).
  void pakai_tanpa_ganti(int n = 1);
  void use_all_actions();

  int get_total_day() const;
  int day_of_year() const;
  int get_weekday() const;

  // --- Texts (translated at call time) ----------------------------------------------------------
  std::string get_phase_text() const;
  std::string get_season_text() const;
  std::string get_date_text() const;
  // The same date untranslated, with the Indonesian weekday (and phase): what stored records
  // keep, shown later through tampil_tanggal.
  std::string get_date_text_id(bool dengan_fase = false) const;
  // A stored date ("Tgl 2, Selasa" or "Tgl 2, Selasa, Pagi Hari", written in any language by
  // any version) in the current language; a text that is no such date is translated as it is.
  static std::string tampil_tanggal(std::string_view simpan);
  static std::string nama_hari(int i);
  static std::string nama_musim(int i);

  // --- Saved date ------------------------------------------------------------------------------
  eng::Dictionary to_dict() const;
  Tanggal tanggal() const;
  // Reads a saved calendar dictionary, type-checked, with every value brought into range.
  static Tanggal normalkan(const eng::Dictionary& d);
  // Sets the date directly without any signal (loading a slot).
  void pasang_tanggal(const Tanggal& t);
  // Announces the current date as a restore does: actions, day, then phase.
  void siarkan_tanggal();
  // True while siarkan_tanggal announces a date loaded from a slot: listeners bring what they
  // show up to it, but a job of a new day (announcements, random draws, bills) does not run
  // again for a day that already began in the saved game.
  bool sedang_memulihkan() const { return _memulihkan; }

  // --- Settings (scene-configurable) -----------------------------------------------------------
  Phase start_phase = Phase::PAGI;
  int start_day = 1;
  Season start_season = Season::PANAS;
  double auto_advance_seconds = 0.0;

  // --- State -----------------------------------------------------------------------------------
  Phase phase = Phase::PAGI;
  int day = 1;
  Season season = Season::PANAS;
  int year = 1;
  int actions_left = 3;

  eng::Signal<Phase> phase_changed;
  eng::Signal<int> day_changed;
  eng::Signal<Season> season_changed;
  eng::Signal<int> year_changed;
  eng::Signal<int> actions_changed;

  // Filled by the day report, which files each day as it ends (under the ending day's label)
  // and forgets the year's days when a new year begins; the calendar knows no report itself.
  static inline void (*saat_tutup_hari)(const std::string& label) = nullptr;
  static inline void (*saat_tahun_baru)() = nullptr;

 protected:
  void _enter_tree() override;
  void _process(double delta) override;
  void _unhandled_input(const eng::InputEvent& event) override;

 private:
  // The developer tools' day jump closes each skipped day as a night's sleep would.
  friend class DevTools;
  void _next_day();
  void _terapkan_awal();

  double _timer = 0.0;
  bool _memulihkan = false;
};

}  // namespace padaro
