/*
 * Runs slot writes on one thread: a task moves from _antre through _kerja into _selesai, where
 * ambil_selesai collects it. The mutex guards both lists and the two flags, and the worker
 * releases it while writing, so serahkan does not wait for the disk. _ada_kerja wakes the worker,
 * and _reda wakes whoever waits for the queue to drain.
 */
#include "save/tulis_latar.hpp"

#include <algorithm>
#include <utility>

namespace padaro {

// _thread is declared last, so the mutex, queues and flags exist before _jalan uses them.
TulisLatar::TulisLatar(Kerja kerja) : _kerja(std::move(kerja)), _thread([this] { _jalan(); }) {}

TulisLatar::~TulisLatar() {
  {
    std::unique_lock lock(_m);
    _reda.wait(lock, [this] { return _antre.empty() && !_sibuk; });
    _berhenti = true;
  }
  _ada_kerja.notify_all();
  _thread.join();
}

void TulisLatar::serahkan(TugasSimpan tugas) {
  {
    std::lock_guard lock(_m);
    // The autosave flag must match too, or a merge would change whether the day guard applies.
    auto sama = std::find_if(_antre.begin(), _antre.end(), [&](const TugasSimpan& t) {
      return t.path == tugas.path && t.otomatis == tugas.otomatis;
    });
    if (sama != _antre.end()) {
      // The older callers first, as they asked first.
      tugas.setelah.insert(tugas.setelah.begin(), std::make_move_iterator(sama->setelah.begin()),
                           std::make_move_iterator(sama->setelah.end()));
      *sama = std::move(tugas);
      // No notify is needed, since the replaced task's own hand-over already signalled the worker.
      return;
    }
    _antre.push_back(std::move(tugas));
  }
  _ada_kerja.notify_one();
}

void TulisLatar::tunggu() {
  std::unique_lock lock(_m);
  _reda.wait(lock, [this] { return _antre.empty() && !_sibuk; });
}

std::vector<TugasSimpan> TulisLatar::ambil_selesai(std::optional<uint64_t> sebelum_frame) {
  std::lock_guard lock(_m);
  std::vector<TugasSimpan> out;
  // In order: a result held back for its frame holds back the ones after it too.
  size_t n = 0;
  while (n < _selesai.size() && (!sebelum_frame || _selesai[n].frame < *sebelum_frame)) ++n;
  // With finished frames 4, 4, 5 and sebelum_frame 5, n is 2 and the last result stays.
  out.assign(std::make_move_iterator(_selesai.begin()),
             std::make_move_iterator(_selesai.begin() + static_cast<std::ptrdiff_t>(n)));
  _selesai.erase(_selesai.begin(), _selesai.begin() + static_cast<std::ptrdiff_t>(n));
  return out;
}

bool TulisLatar::kosong() const {
  std::lock_guard lock(_m);
  return _antre.empty() && !_sibuk && _selesai.empty();
}

void TulisLatar::_jalan() {
  std::unique_lock lock(_m);
  for (;;) {
    _ada_kerja.wait(lock, [this] { return _berhenti || !_antre.empty(); });
    if (_antre.empty()) return;  // stopping, nothing left
    TugasSimpan tugas = std::move(_antre.front());
    _antre.pop_front();
    // Set under the same lock as the pop, so tunggu cannot take an empty queue for a finished
    // write.
    _sibuk = true;
    lock.unlock();
    tugas.hasil = _kerja(tugas);
    lock.lock();
    _selesai.push_back(std::move(tugas));
    _sibuk = false;
    if (_antre.empty()) _reda.notify_all();
  }
}

}  // namespace padaro
