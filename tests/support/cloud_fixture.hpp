#pragma once
// CloudFixture: a debug build's local cloud that can lose its connection, with slot files and
// snapshots written straight to disk and the cards on screen answered as a player would.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/serializer.hpp"
#include "engine/signal.hpp"
#include "engine/user_data.hpp"
#include "save/cloud_backend_palsu.hpp"
#include "save/cloud_save.hpp"
#include "save/save_game.hpp"
#include "support/test_game.hpp"

namespace padaro_test {

using padaro::CloudBackendPalsu;
using padaro::CloudSave;
using padaro::SaveGame;
using eng::UserData;

// The local backend, able to lose its connection, counting the snapshot metas asked of it.
class BackendPutus : public CloudBackendPalsu {
 public:
  eng::Task<eng::Dictionary> ambil_meta(eng::SceneTree& tree, std::string nama) override {
    ++tanya;
    if (putus) {
      pesan_gagal = PESAN_PUTUS;
      co_return eng::Dictionary();
    }
    co_return co_await CloudBackendPalsu::ambil_meta(tree, std::move(nama));
  }
  // Held: a download waits for `lepas`, as one over a slow connection does.
  eng::Task<std::vector<uint8_t>> unduh(eng::SceneTree& tree, std::string nama) override {
    if (tahan) co_await lepas.wait();
    co_return co_await CloudBackendPalsu::unduh(tree, std::move(nama));
  }
  bool putus = false;
  bool tahan = false;
  int tanya = 0;
  eng::Signal<> lepas;
};

inline eng::Dictionary slot_data(int day, int64_t cash) {
  return eng::Dictionary{
      {"calendar", eng::Dictionary{{"day", day}, {"season", 0}, {"year", 1}, {"phase", 1}}},
      {"padaro", eng::Dictionary{{"kas", eng::Dictionary{{1000, cash / 1000}}}}}};
}

inline std::vector<uint8_t> slot_bytes(int day, int64_t cash) {
  return *eng::Serializer().encode(eng::Variant(slot_data(day, cash)));
}

// A snapshot of the local backend as another device (or a damaged upload) would have left it.
inline bool tulis_awan(int n, const std::vector<uint8_t>& bytes, int day, int64_t cash,
                       const std::string& perangkat, const std::string& nama = {}) {
  const std::string meta = "{\"hari_total\": " + std::to_string(day) + ", \"hari\": " +
                           std::to_string(day) + ", \"fase\": 1, \"cash\": " +
                           std::to_string(cash) + ", \"perangkat\": \"" + perangkat +
                           "\", \"nama\": \"" + nama + "\"}";
  const std::string dat = "slot_" + std::to_string(n) + ".dat";
  const std::string json = "slot_" + std::to_string(n) + ".json";
  const UserData::NewFile pasangan[] = {
      {dat, bytes}, {json, {reinterpret_cast<const uint8_t*>(meta.data()), meta.size()}}};
  return UserData::write_group_atomic({CloudBackendPalsu::FOLDER}, pasangan);
}

class CloudFixture : public TestGame {
 protected:
  void SetUp() override {
    TestGame::SetUp();
    platform.debug = true;  // the local backend
    CloudSave::reset();
    auto b = std::make_unique<BackendPutus>();
    backend = b.get();
    CloudSave::backend = std::move(b);
  }
  void TearDown() override {
    CloudSave::reset();
    TestGame::TearDown();
  }

  void tulis_slot(int n, int day, int64_t cash) {
    ASSERT_TRUE(UserData::write_bytes_atomic(SaveGame::path_slot(n), slot_bytes(day, cash)));
  }
  std::optional<std::vector<uint8_t>> isi(const std::string& path) {
    return UserData::read_bytes(path);
  }
  void tulis_awan(int n, const std::vector<uint8_t>& bytes, int day, int64_t cash,
                  const std::string& perangkat, const std::string& nama = {}) {
    ASSERT_TRUE(padaro_test::tulis_awan(n, bytes, day, cash, perangkat, nama));
  }

  std::string layar() {
    std::string s;
    for (const std::string& t : screen_texts()) s += t + "\n";
    return s;
  }
  // Waits for the card showing the text, then answers it with the button.
  void jawab(const std::string& ada, const std::string& tombol) {
    step(2);
    EXPECT_NE(layar().find(ada), std::string::npos) << layar();
    ASSERT_TRUE(tap_control_with_text(tombol)) << layar();
  }
  template <class T>
  T selesai(const std::shared_ptr<std::optional<T>>& hasil) {
    step(2);
    EXPECT_TRUE(hasil->has_value()) << layar();
    return hasil->has_value() ? **hasil : T();
  }

  // The first node of that name below from, depth first.
  static eng::Node* cari(eng::Node* from, std::string_view nama) {
    for (const auto& c : from->children()) {
      if (c->name() == nama) return c.get();
      if (eng::Node* n = cari(c.get(), nama)) return n;
    }
    return nullptr;
  }

  BackendPutus* backend = nullptr;
};

}  // namespace padaro_test
