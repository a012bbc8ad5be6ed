#pragma once
// A fresh data root for one test: Engine::data_root points at an empty temporary folder until
// the object goes, then the old root and a clean Resources cache come back.
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <system_error>

#include "engine/engine.hpp"
#include "engine/resources.hpp"

namespace test_support {

class TempDataRoot {
 public:
  TempDataRoot() : _old_root(eng::Engine::data_root()) {
    static std::atomic<unsigned> counter{0};
    _dir = std::filesystem::temp_directory_path() /
           ("padaro_data_" + std::to_string(::getpid()) + "_" + std::to_string(counter++));
    std::filesystem::create_directories(_dir);
    eng::Engine::set_data_root(_dir.string());
    eng::Resources::clear_cache();
  }
  ~TempDataRoot() {
    eng::Engine::set_data_root(_old_root);
    eng::Resources::clear_cache();
    std::error_code ec;
    std::filesystem::remove_all(_dir, ec);
  }
  TempDataRoot(const TempDataRoot&) = delete;
  TempDataRoot& operator=(const TempDataRoot&) = delete;

  const std::filesystem::path& path() const { return _dir; }
  // Absolute path of a data path, with its folders made.
  std::filesystem::path prepare(std::string_view data_path) const {
    std::filesystem::path p = _dir / std::filesystem::path(data_path);
    std::filesystem::create_directories(p.parent_path());
    return p;
  }
  void write(std::string_view data_path, std::string_view text) const {
    std::ofstream(prepare(data_path), std::ios::binary) << text;
  }

 private:
  std::string _old_root;
  std::filesystem::path _dir;
};

}  // namespace test_support
