#pragma once
// TulisLatar: the worker that writes slots off the frame. The frame encodes the game into bytes
// (a consistent snapshot) and hands them over; one thread writes, syncs and checks them in the
// order they came, so two states of one slot never land out of order. A slot still waiting for
// its turn takes the newer state in its place: the newer state holds everything the older one
// did, and the older one's callers are answered with the newer one's result.
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "save/save_game.hpp"

namespace padaro {

struct TugasSimpan {
  std::string path;
  int slot = 0;  // the current slot when it was handed over, for the log
  std::vector<uint8_t> bytes;
  // An autosave: refused when the slot holds a day more than one ahead of this one, and its
  // failure raises the HUD notice of this phase (day * 3 + phase).
  bool otomatis = false;
  std::optional<int> jaga_hari;
  int64_t fase = 0;
  // The frame that handed it over: its result is taken up in a later frame only.
  uint64_t frame = 0;
  std::vector<std::function<void(bool)>> setelah;
  SaveGame::HasilTulis hasil;  // filled by the worker
};

class TulisLatar {
 public:
  using Kerja = std::function<SaveGame::HasilTulis(const TugasSimpan&)>;
  explicit TulisLatar(Kerja kerja);
  // Waits for every write handed over, then ends the thread.
  ~TulisLatar();
  TulisLatar(const TulisLatar&) = delete;
  TulisLatar& operator=(const TulisLatar&) = delete;

  void serahkan(TugasSimpan tugas);
  // Until nothing is waiting or being written; results stay to be taken.
  void tunggu();
  // Finished writes handed over before frame (all of them for nullopt), in the order written.
  std::vector<TugasSimpan> ambil_selesai(std::optional<uint64_t> sebelum_frame);
  // Nothing waiting, being written or finished but not yet taken.
  bool kosong() const;

 private:
  void _jalan();

  Kerja _kerja;
  mutable std::mutex _m;
  std::condition_variable _ada_kerja, _reda;
  std::deque<TugasSimpan> _antre;
  std::vector<TugasSimpan> _selesai;
  bool _sibuk = false;
  bool _berhenti = false;
  std::thread _thread;
};

}  // namespace padaro
