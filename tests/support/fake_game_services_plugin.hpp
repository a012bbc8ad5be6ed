#pragma once
// FakeGameServicesPlugin: the phone's game services as tests need them. It keeps snapshots in
// memory and answers each request after a set number of frames, never, or with an answer the
// test scripts (false, malformed JSON, foreign records). Requests are recorded by kind.
#include <deque>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/base64.hpp"
#include "engine/scene_tree.hpp"
#include "engine/task.hpp"
#include "save/game_services_plugin.hpp"

namespace padaro_test {

class FakeGameServicesPlugin : public padaro::GameServicesPlugin {
 public:
  // How the next notice goes out: after `frames` frames (0: during the request itself), or
  // never. `jawaban` replaces the answer the fake would give ("true"/"false" for the bool
  // notices, the JSON text for the others).
  struct Balasan {
    int frames = 0;
    bool tidak_pernah = false;
    std::optional<std::string> jawaban;
  };
  static Balasan setelah(int frames, std::optional<std::string> jawaban = std::nullopt) {
    return Balasan{frames, false, std::move(jawaban)};
  }
  static Balasan diam() { return Balasan{0, true, std::nullopt}; }

  struct Snapshot {
    std::string deskripsi;
    std::vector<uint8_t> isi;
    int64_t progress = 0;
    int64_t waktu_ms = 1767225600000;
  };

  // --- Scripting ----------------------------------------------------------------------------
  // The next answers, in order; each request takes one, then the default of `frames`.
  std::deque<Balasan> antrean;
  int frames = 1;
  bool sudah_masuk = false;      // the answer to is_authenticated
  bool setuju_masuk = true;      // the answer to sign_in
  bool isi_sebagai_array = false;
  std::map<std::string, Snapshot> snapshots;

  // --- Record ---------------------------------------------------------------------------------
  int n_initialize = 0;
  std::vector<std::string> permintaan;  // "auth?", "sign_in", "save:<name>", "list", "load:<name>"

  void initialize() override { ++n_initialize; }
  void is_authenticated() override {
    permintaan.push_back("auth?");
    _bool(authenticated, sudah_masuk);
  }
  void sign_in() override {
    permintaan.push_back("sign_in");
    if (setuju_masuk) sudah_masuk = true;
    _bool(authenticated, setuju_masuk);
  }
  void save_snapshot(const std::string& name, const std::string& description,
                     std::span<const uint8_t> data, int64_t, int64_t progress) override {
    permintaan.push_back("save:" + name);
    Balasan b = _ambil();
    if (!b.jawaban || *b.jawaban == "true") {
      snapshots[name] = {description, {data.begin(), data.end()}, progress};
    }
    const bool ok = !b.jawaban || *b.jawaban == "true";
    _kirim(b, [this, ok] { game_saved.emit(ok, "", ""); });
  }
  void load_snapshots(bool) override {
    permintaan.push_back("list");
    nlohmann::json daftar = nlohmann::json::array();
    for (const auto& [nama, s] : snapshots) {
      daftar.push_back({{"uniqueName", nama},
                        {"description", s.deskripsi},
                        {"progressValue", s.progress},
                        {"lastModifiedTimestamp", s.waktu_ms}});
    }
    _teks(snapshots_loaded, daftar.dump());
  }
  void load_snapshot(const std::string& name, bool) override {
    permintaan.push_back("load:" + name);
    nlohmann::json j = nlohmann::json::object();
    if (auto it = snapshots.find(name); it != snapshots.end()) {
      if (isi_sebagai_array) {
        j["content"] = it->second.isi;
      } else {
        j["content"] = eng::base64_encode(it->second.isi);
      }
    }
    _teks(game_loaded, j.dump());
  }

 private:
  Balasan _ambil() {
    if (antrean.empty()) return setelah(frames);
    Balasan b = std::move(antrean.front());
    antrean.pop_front();
    return b;
  }
  void _bool(eng::Signal<bool>& s, bool nilai) {
    Balasan b = _ambil();
    if (b.jawaban) nilai = *b.jawaban == "true";
    _kirim(b, [&s, nilai] { s.emit(nilai); });
  }
  void _teks(eng::Signal<std::string>& s, std::string teks) {
    Balasan b = _ambil();
    if (b.jawaban) teks = *b.jawaban;
    _kirim(b, [&s, teks] { s.emit(teks); });
  }
  void _kirim(const Balasan& b, std::function<void()> kirim) {
    if (b.tidak_pernah) return;
    if (b.frames == 0) {
      kirim();
      return;
    }
    eng::spawn(*this, _nanti(b.frames, std::move(kirim)));
  }
  static eng::Task<> _nanti(int frames, std::function<void()> kirim) {
    for (int i = 0; i < frames; ++i) co_await eng::next_frame();
    kirim();
  }
};

}  // namespace padaro_test
