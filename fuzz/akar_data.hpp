#pragma once
// Scratch folders for a fuzz run, gone at exit. AkarData is a scratch data root for readers that
// find their records by path: made once a run, holding copies of the real records the reader
// leans on (the villager table, say). Each input is written over one record and the resource
// cache is dropped, so the reader sees it afresh.
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <system_error>

#include "engine/engine.hpp"
#include "engine/resources.hpp"
#include "engine/user_data.hpp"

namespace padaro_fuzz {

class AkarData {
 public:
  explicit AkarData(std::initializer_list<const char*> salinan = {}) {
    namespace fs = std::filesystem;
    const fs::path asli = eng::Engine::built_in_data_root();
    _dir = fs::temp_directory_path() / ("padaro_fuzz_data_" + std::to_string(::getpid()));
    fs::remove_all(_dir);
    fs::create_directories(_dir);
    for (const char* p : salinan) {
      fs::create_directories((_dir / p).parent_path());
      fs::copy(asli / p, _dir / p, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    }
    eng::Engine::set_data_root(_dir.string());
  }
  ~AkarData() {
    std::error_code ec;
    std::filesystem::remove_all(_dir, ec);
  }
  AkarData(const AkarData&) = delete;
  AkarData& operator=(const AkarData&) = delete;

  void tulis(std::string_view path, std::span<const uint8_t> isi) const {
    const std::filesystem::path p = _dir / std::filesystem::path(path);
    std::filesystem::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(isi.data()), static_cast<std::streamsize>(isi.size()));
    eng::Resources::clear_cache();
  }

 private:
  std::filesystem::path _dir;
};

// A scratch user folder for the run, for targets whose readers or saves write there.
class FolderPengguna {
 public:
  FolderPengguna() {
    _dir = std::filesystem::temp_directory_path() / ("padaro_fuzz_user_" + std::to_string(::getpid()));
    std::filesystem::create_directories(_dir);
    eng::UserData::set_root(_dir);
  }
  ~FolderPengguna() {
    std::error_code ec;
    std::filesystem::remove_all(_dir, ec);
  }
  FolderPengguna(const FolderPengguna&) = delete;
  FolderPengguna& operator=(const FolderPengguna&) = delete;

 private:
  std::filesystem::path _dir;
};

}  // namespace padaro_fuzz
