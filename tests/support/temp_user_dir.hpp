#pragma once
// A fresh, empty user folder for one test: points UserData at it and puts the old root back
// (and deletes the folder) when it goes out of scope.
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <random>
#include <string>
#include <system_error>
#include <vector>

#include "engine/user_data.hpp"

namespace test_support {

class TempUserDir {
 public:
  TempUserDir() : _old_root(eng::UserData::root()) {
    static std::atomic<unsigned> counter{0};
    std::random_device rd;
    _dir = std::filesystem::temp_directory_path() /
           ("padaro_test_" + std::to_string(::getpid()) + "_" + std::to_string(counter++) + "_" +
            std::to_string(rd()));
    std::filesystem::create_directories(_dir);
    eng::UserData::set_root(_dir);
  }
  ~TempUserDir() {
    eng::UserData::set_root(_old_root);
    eng::UserData::fail_next_write(eng::UserData::FailStep::NONE);
    std::error_code ec;
    std::filesystem::remove_all(_dir, ec);
  }
  TempUserDir(const TempUserDir&) = delete;
  TempUserDir& operator=(const TempUserDir&) = delete;

  const std::filesystem::path& path() const { return _dir; }
  // Every entry in the folder, dot files included, to spot leftovers.
  std::vector<std::string> entries() const {
    std::vector<std::string> out;
    for (const auto& e : std::filesystem::directory_iterator(_dir)) {
      out.push_back(e.path().filename().string());
    }
    std::sort(out.begin(), out.end());
    return out;
  }

 private:
  std::filesystem::path _old_root;
  std::filesystem::path _dir;
};

}  // namespace test_support
