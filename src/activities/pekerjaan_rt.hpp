#pragma once
// PekerjaanRT: which days Pak RT offers the two paid neighbourhood chores, mowing the park
// ("rumput") and sweeping the field ("sapu"). Each chore has two days a week, never the same or
// neighbouring weekdays, drawn from the game's own seed (flag "seed_kerja", drawn once, the first
// time any week's days are needed) with the week number and the chore id, so the days hold
// across saving and loading and differ between games. A chore can be taken once on its day, in
// any phase (flag "kerja_" + id holds the total day); rain calls the sweeping off. No state of
// its own; static only.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace padaro {

class PekerjaanRT {
 public:
  PekerjaanRT() = delete;

  struct Job {
    std::string_view id;
    std::string_view nama;
    std::string_view lokasi;
    bool hujan_batal;
  };
  static constexpr std::array<Job, 2> JOB = {{
      {"rumput", "Potong Rumput", "Taman", false},
      {"sapu", "Sapu Lapangan", "Lapangan", true},
  }};
  static constexpr const char* FLAG_SEED = "seed_kerja";

  // The chore's row, or null.
  static const Job* job(std::string_view id);

  // The chore's two weekdays (0 = Monday) of week minggu (week 0 holds total days 1 to 7),
  // ascending.
  static std::array<int, 2> hari_kerja(const std::string& id, int minggu);
  // Today is one of this week's days of the chore; false without a calendar or for an unknown id.
  static bool terjadwal(const std::string& id);
  // Taken today; false without a calendar.
  static bool sudah_hari_ini(const std::string& id);
  // May be taken now: on its day, not yet taken today, and not called off by today's rain.
  static bool tersedia(const std::string& id);
  // Marks the chore taken today (any id); nothing without a calendar.
  static void tandai(const std::string& id);

 private:
  // The game's seed, drawn from the shared generator and stored the first time it is needed.
  static uint32_t _seed();
};

}  // namespace padaro
