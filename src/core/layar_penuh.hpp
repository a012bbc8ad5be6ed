#pragma once
// LayarPenuh: the full-screen screens open right now. A screen that covers the world while it
// runs joins for as long as it is open, through the handle `buka` returns, and leaves when the
// handle goes (or is let go early). The speed-up, the left column's hider, the skip button and
// the stock notice ask `ada()`, so a new screen only has to join.
//
// Who joins: the stall scene while it is on screen (not while it is put aside), the drink
// minigame, the travel scene of a ride, every help minigame, fishing and insect catching, the
// lessons, chores and labour jobs, and the village-event games. Panels and windows (shops, bag,
// wardrobe, phone, settings) do not join: the world stays fast and the HUD stays behind them.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace padaro {

class LayarPenuh {
 public:
  LayarPenuh() = delete;

  // Membership of one open screen; moving it hands the membership on.
  class Tiket {
   public:
    Tiket() = default;
    Tiket(const Tiket&) = delete;
    Tiket& operator=(const Tiket&) = delete;
    Tiket(Tiket&& o) noexcept : _id(o._id) { o._id = 0; }
    Tiket& operator=(Tiket&& o) noexcept;
    ~Tiket() { lepas(); }

    bool aktif() const { return _id != 0; }
    // Leaves the registry now; nothing when already left.
    void lepas();

   private:
    friend class LayarPenuh;
    explicit Tiket(uint64_t id) : _id(id) {}
    uint64_t _id = 0;
  };

  // Joins under a name (for logs and tests), until the returned handle goes.
  [[nodiscard]] static Tiket buka(std::string_view nama);

  static bool ada() { return !_terbuka.empty(); }
  static bool terbuka(std::string_view nama);
  // Names of the open screens, oldest first.
  static std::vector<std::string> daftar();
  // Forgets every screen (tests, a new game); handles already out leave harmlessly.
  static void reset() { _terbuka.clear(); }

 private:
  struct Layar {
    uint64_t id;
    std::string nama;
  };
  static void _tutup(uint64_t id);

  static inline std::vector<Layar> _terbuka;
  static inline uint64_t _berikut = 1;
};

}  // namespace padaro
