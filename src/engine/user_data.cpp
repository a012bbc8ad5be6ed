#include "engine/user_data.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <system_error>

namespace eng {

namespace fs = std::filesystem;

namespace {

std::string errno_text() { return std::strerror(errno); }

fs::path env_path(const char* var) {
  const char* v = std::getenv(var);
  return v && *v ? fs::path(v) : fs::path();
}

bool ensure_folder(const fs::path& dir) {
  std::error_code ec;
  fs::create_directories(dir, ec);
  return fs::is_directory(dir, ec);
}

// A plain regular file at p (symbolic links are not followed).
bool stat_regular(const fs::path& p, struct stat* st) {
  return ::lstat(p.c_str(), st) == 0 && S_ISREG(st->st_mode);
}

template <typename Out>
std::optional<Out> read_file(const fs::path& p, size_t max_bytes, std::string* error) {
  int fd = ::open(p.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
  if (fd < 0) {
    *error = "cannot open " + p.filename().string() + ": " + errno_text();
    return std::nullopt;
  }
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    *error = p.filename().string() + " is not a regular file";
    return std::nullopt;
  }
  if (static_cast<uint64_t>(st.st_size) > max_bytes) {
    ::close(fd);
    *error = p.filename().string() + " is larger than the limit";
    return std::nullopt;
  }
  // The file may have grown since fstat: read on in steps until the end or one byte past
  // the limit, which tells a file over the limit from one exactly at it.
  const size_t cap = max_bytes < SIZE_MAX ? max_bytes + 1 : max_bytes;
  Out out;
  out.resize(static_cast<size_t>(st.st_size));
  size_t done = 0;
  for (;;) {
    if (done == out.size()) {
      if (out.size() >= cap) break;
      out.resize(std::min(cap, out.size() + 4096));
    }
    ssize_t n = ::read(fd, out.data() + done, out.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      *error = "cannot read " + p.filename().string() + ": " + errno_text();
      ::close(fd);
      return std::nullopt;
    }
    if (n == 0) break;
    done += static_cast<size_t>(n);
  }
  ::close(fd);
  if (done > max_bytes) {
    *error = p.filename().string() + " is larger than the limit";
    return std::nullopt;
  }
  out.resize(done);
  return out;
}

}  // namespace

fs::path UserData::root() {
  if (!_root_override.empty()) return _root_override;
  if (fs::path p = env_path("PADARO_DATA_DIR"); !p.empty()) return p;
  if (fs::path p = env_path("XDG_DATA_HOME"); p.is_absolute()) return p / "padaro";
  if (fs::path p = env_path("HOME"); !p.empty()) return p / ".local" / "share" / "padaro";
  return {};
}

void UserData::set_root(fs::path root) { _root_override = std::move(root); }

bool UserData::is_valid_name(std::string_view name) {
  if (name.empty() || name.size() > MAX_NAME_BYTES || name.front() == '.') return false;
  if (name.find_first_of(std::string_view("/\\\0", 3)) != std::string_view::npos) return false;
  return name.find("..") == std::string_view::npos;
}

std::optional<fs::path> UserData::path(std::string_view name) {
  if (!is_valid_name(name)) return std::nullopt;
  fs::path r = root();
  if (r.empty()) return std::nullopt;
  return r / fs::path(std::string(name));
}

bool UserData::_fail(std::string why) {
  _error = "UserData: " + std::move(why);
  return false;
}

bool UserData::_injected(FailStep step) {
  if (_fail_step != step) return false;
  if (--_fail_count <= 0) _fail_step = FailStep::NONE;
  errno = EIO;
  return true;
}

std::optional<std::vector<uint8_t>> UserData::read_bytes(std::string_view name,
                                                         size_t max_bytes) {
  std::optional<fs::path> p = path(name);
  if (!p) {
    _fail("refused file name");
    return std::nullopt;
  }
  std::string why;
  auto out = read_file<std::vector<uint8_t>>(*p, max_bytes, &why);
  if (!out) _fail(std::move(why));
  return out;
}

std::optional<std::string> UserData::read_text(std::string_view name, size_t max_bytes) {
  std::optional<fs::path> p = path(name);
  if (!p) {
    _fail("refused file name");
    return std::nullopt;
  }
  std::string why;
  auto out = read_file<std::string>(*p, max_bytes, &why);
  if (!out) _fail(std::move(why));
  return out;
}

bool UserData::write_bytes_atomic(std::string_view name, std::span<const uint8_t> bytes) {
  std::optional<fs::path> p = path(name);
  if (!p) return _fail("refused file name");
  if (!ensure_folder(p->parent_path())) return _fail("cannot create the user folder");
  fs::path temp = p->parent_path() / ("." + std::string(name) + ".tmp");
  return _write(*p, temp, bytes, true);
}

bool UserData::write_bytes_direct(std::string_view name, std::span<const uint8_t> bytes) {
  std::optional<fs::path> p = path(name);
  if (!p) return _fail("refused file name");
  if (!ensure_folder(p->parent_path())) return _fail("cannot create the user folder");
  return _write(*p, *p, bytes, false);
}

bool UserData::_write(const fs::path& target, const fs::path& written,
                      std::span<const uint8_t> bytes, bool atomic) {
  const std::string name = target.filename().string();
  int fd = _injected(FailStep::OPEN)
               ? -1
               : ::open(written.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW,
                        0644);
  if (fd < 0) return _fail("cannot open " + name + ": " + errno_text());

  auto abandon = [&](const char* step) {
    std::string why = std::string("cannot ") + step + " " + name + ": " + errno_text();
    if (fd >= 0) ::close(fd);
    if (atomic) ::unlink(written.c_str());
    return _fail(std::move(why));
  };

  // An injected write failure stops halfway, so a partial temporary file really exists.
  bool cut_short = _injected(FailStep::WRITE);
  size_t end = cut_short ? bytes.size() / 2 : bytes.size();
  size_t done = 0;
  while (done < end) {
    ssize_t n = ::write(fd, bytes.data() + done, end - done);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return abandon("write");
    done += static_cast<size_t>(n);
  }
  if (cut_short) {
    errno = ENOSPC;
    return abandon("write");
  }
  if (_injected(FailStep::SYNC) || ::fsync(fd) != 0) return abandon("sync");
  bool close_failed = _injected(FailStep::CLOSE);
  int close_result = ::close(fd);
  fd = -1;
  if (close_failed || close_result != 0) return abandon("close");
  if (!atomic) return true;

  if (_injected(FailStep::RENAME) || ::rename(written.c_str(), target.c_str()) != 0) {
    return abandon("replace");
  }
  // The rename is only durable once the folder entry is synced too.
  int dir = ::open(target.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir < 0) return _fail("cannot sync the folder of " + name + ": " + errno_text());
  bool synced = ::fsync(dir) == 0 || errno == EINVAL;  // some file systems cannot sync folders
  std::string why = errno_text();
  ::close(dir);
  if (!synced) return _fail("cannot sync the folder of " + name + ": " + why);
  return true;
}

bool UserData::copy(std::string_view from, std::string_view to) {
  std::optional<std::vector<uint8_t>> bytes = read_bytes(from);
  return bytes && write_bytes_atomic(to, *bytes);
}

bool UserData::remove(std::string_view name) {
  std::optional<fs::path> p = path(name);
  if (!p) return _fail("refused file name");
  struct stat st {};
  if (!stat_regular(*p, &st)) return _fail(std::string(name) + " is not a file");
  if (::unlink(p->c_str()) != 0) return _fail("cannot remove " + std::string(name) + ": " +
                                              errno_text());
  return true;
}

bool UserData::exists(std::string_view name) {
  std::optional<fs::path> p = path(name);
  struct stat st {};
  return p && stat_regular(*p, &st);
}

std::optional<int64_t> UserData::modified_time(std::string_view name) {
  std::optional<fs::path> p = path(name);
  struct stat st {};
  if (!p || !stat_regular(*p, &st)) return std::nullopt;
  return static_cast<int64_t>(st.st_mtime);
}

std::vector<std::string> UserData::list() {
  std::vector<std::string> names;
  fs::path r = root();
  if (r.empty()) return names;
  std::error_code ec;
  fs::directory_iterator it(r, ec);
  for (; !ec && it != fs::directory_iterator(); it.increment(ec)) {
    std::string n = it->path().filename().string();
    struct stat st {};
    if (is_valid_name(n) && stat_regular(it->path(), &st)) names.push_back(std::move(n));
  }
  std::sort(names.begin(), names.end());
  return names;
}

}  // namespace eng
