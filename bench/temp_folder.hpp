#pragma once
// A scratch user folder for one bench: UserData points at a fresh temporary folder until the
// object goes, then back to the default, and the folder is removed.
#include <stdlib.h>

#include <filesystem>
#include <system_error>

#include "engine/user_data.hpp"

namespace bench_support {

struct Folder {
  Folder() {
    char tmpl[] = "/tmp/padaro_bench_XXXXXX";
    path = ::mkdtemp(tmpl);
    eng::UserData::set_root(path);
  }
  ~Folder() {
    eng::UserData::set_root({});
    std::error_code ec;
    std::filesystem::remove_all(path, ec);
  }
  Folder(const Folder&) = delete;
  Folder& operator=(const Folder&) = delete;
  std::filesystem::path path;
};

}  // namespace bench_support
