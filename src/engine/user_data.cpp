/*
 * Keeps a program's files under one user data folder, or in a folder one level below it, and
 * addresses them by bare names. path() checks a name and joins it to root(); a refused name
 * becomes an empty optional, which the reading, writing and removing code turns into a failure.
 * Reads end in read_file, single writes in _write, and write_group_atomic uses _write for
 * temporary files only, then does the renames itself so that it can undo them. Failures leave
 * their message and error number through _fail. For tests, fail_writes plans a failure, _arm
 * decides once per write or rename whether it applies, and _injected fires it at the chosen step.
 */
#include "engine/user_data.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <system_error>

namespace eng {

namespace fs = std::filesystem;

namespace {

std::string errno_text() { return std::strerror(errno); }

// Injected failures are set by a test's thread and taken by whichever thread writes next.
std::mutex g_fail_mutex;

// An unset variable and one set to nothing both give an empty path, so root() has a single case to
// test.
fs::path env_path(const char* var) {
  const char* v = std::getenv(var);
  return v && *v ? fs::path(v) : fs::path();
}

// On failure errno says why (a read-only disk, a file in the folder's place), for last_errno().
bool ensure_folder(const fs::path& dir) {
  std::error_code ec;
  fs::create_directories(dir, ec);
  // Kept now because is_directory below overwrites ec. The folder's presence decides the result,
  // not this code: a folder that already exists is a success.
  const int made = ec.value();
  if (fs::is_directory(dir, ec)) return true;
  errno = made ? made : ENOTDIR;
  return false;
}

// A plain regular file at p (symbolic links are not followed).
bool stat_regular(const fs::path& p, struct stat* st) {
  return ::lstat(p.c_str(), st) == 0 && S_ISREG(st->st_mode);
}

template <typename Out>
std::optional<Out> read_file(const fs::path& p, size_t max_bytes, std::string* error) {
  // O_NOFOLLOW makes the open fail when the last part of the path is a symbolic link, in line with
  // stat_regular.
  int fd = ::open(p.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
  if (fd < 0) {
    *error = "cannot open " + p.filename().string() + ": " + errno_text();
    return std::nullopt;
  }
  // Checks the opened descriptor rather than the path, so the type and size belong to the very
  // file that is read, even if the name is replaced meanwhile.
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
  // The size is only a first guess. With a limit of 10 and a file of 10 bytes, cap is 11: after 10
  // bytes the buffer grows to 11 and the next read returns 0, so the file is accepted. If an 11th
  // byte has appeared, done reaches 11 and the check after the loop refuses it.
  out.resize(static_cast<size_t>(st.st_size));
  size_t done = 0;
  for (;;) {
    // The buffer must have room before each read: a read of zero bytes returns 0 and would pass
    // for the end of the file. This also covers a file whose reported size is 0.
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
  // Cuts off the unused room left by the last growth, or by a file that shrank after fstat.
  out.resize(done);
  return out;
}

// A read of a confined path; a refused name reads as nothing.
template <typename Out>
std::optional<Out> read_confined(const std::optional<fs::path>& p, size_t max_bytes,
                                 std::string* error) {
  if (!p) {
    *error = "refused file name";
    return std::nullopt;
  }
  return read_file<Out>(*p, max_bytes, error);
}

// Whole seconds since the epoch, or nothing for a refused name, a missing file, a folder or a
// symbolic link. exists() rests on this too, so it is true for regular files only. Neither records
// an error.
std::optional<int64_t> mtime_of(const std::optional<fs::path>& p) {
  struct stat st {};
  if (!p || !stat_regular(*p, &st)) return std::nullopt;
  return static_cast<int64_t>(st.st_mtime);
}

}  // namespace

// The first usable source wins: the override, then the three variables in this order. A relative
// XDG_DATA_HOME is passed over, not used. The environment is read at each call, and an empty
// result makes path() refuse every name.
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
  // The explicit length 3 keeps the zero byte in the set; without it the view would end before
  // that byte. A name holding one would be cut short when passed to the system as a C string.
  if (name.find_first_of(std::string_view("/\\\0", 3)) != std::string_view::npos) return false;
  return name.find("..") == std::string_view::npos;
}

// Empty both for a refused name and when no root is known, so callers report the two cases with
// the same message.
std::optional<fs::path> UserData::path(std::string_view name) {
  if (!is_valid_name(name)) return std::nullopt;
  fs::path r = root();
  if (r.empty()) return std::nullopt;
  return r / fs::path(std::string(name));
}

// Returns false so that a caller can record the failure and leave in one statement. A later
// success does not clear the message or the number.
bool UserData::_fail(std::string why, int err) {
  _error = "UserData: " + std::move(why);
  _errno = err;
  return false;
}

// With skip 1 and count 2, the first write passes, the next two that reach the step fail, and the
// fourth passes. A count of zero or less cancels the plan. An err of 0 leaves the number to the
// place that fails.
void UserData::fail_writes(FailStep step, int count, int skip, int err) {
  std::lock_guard lock(g_fail_mutex);
  _fail_step = count > 0 ? step : FailStep::NONE;
  _fail_count = count;
  _fail_skip = skip;
  _fail_errno = err;
}

// Call once at the start of each write or rename, since each call uses up one skip. Every file of
// a group goes through _write and so counts as a write of its own.
bool UserData::_arm() {
  std::lock_guard lock(g_fail_mutex);
  if (_fail_step == FailStep::NONE) return false;
  if (_fail_skip > 0) {
    --_fail_skip;
    return false;
  }
  return true;
}

bool UserData::_injected(FailStep step) {
  if (!_armed) return false;
  std::lock_guard lock(g_fail_mutex);
  // A step other than the planned one leaves both the count and _armed alone, so the failure waits
  // for a later step of the same operation.
  if (_fail_step != step) return false;
  if (--_fail_count <= 0) _fail_step = FailStep::NONE;
  // One operation fails at most once. errno is then set as a failed system call would set it, so
  // callers build their message the same way for both.
  _armed = false;
  errno = _fail_errno ? _fail_errno : EIO;
  return true;
}

std::optional<std::vector<uint8_t>> UserData::read_bytes(std::string_view name,
                                                         size_t max_bytes) {
  std::string why;
  auto out = read_confined<std::vector<uint8_t>>(path(name), max_bytes, &why);
  if (!out) _fail(std::move(why));
  return out;
}

std::optional<std::string> UserData::read_text(std::string_view name, size_t max_bytes) {
  std::string why;
  auto out = read_confined<std::string>(path(name), max_bytes, &why);
  if (!out) _fail(std::move(why));
  return out;
}

bool UserData::write_bytes_atomic(std::string_view name, std::span<const uint8_t> bytes) {
  std::optional<fs::path> p = path(name);
  if (!p) return _fail("refused file name", EINVAL);
  if (!ensure_folder(p->parent_path())) return _fail("cannot create the user folder");
  // The temporary file sits in the target's own folder because a rename cannot cross file systems.
  // Its leading dot makes it an invalid name, so list() leaves it out and callers cannot ask for
  // it.
  fs::path temp = p->parent_path() / ("." + std::string(name) + ".tmp");
  return _write(*p, temp, bytes, true);
}

// Writes the target in place: opening it drops the old content, so a failure midway leaves a
// partial file. Use write_bytes_atomic where the old content must outlive a failure.
bool UserData::write_bytes_direct(std::string_view name, std::span<const uint8_t> bytes) {
  std::optional<fs::path> p = path(name);
  if (!p) return _fail("refused file name", EINVAL);
  if (!ensure_folder(p->parent_path())) return _fail("cannot create the user folder");
  return _write(*p, *p, bytes, false);
}

// Fills and syncs the file at written; target gives the name for messages and, when atomic, is
// what gets replaced. Without atomic it stops after the close and leaves removal of a failed file
// to the caller, as write_group_atomic does with its temporary files.
bool UserData::_write(const fs::path& target, const fs::path& written,
                      std::span<const uint8_t> bytes, bool atomic) {
  _armed = _arm();
  const std::string name = target.filename().string();
  int fd = _injected(FailStep::OPEN)
               ? -1
               : ::open(written.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW,
                        0644);
  if (fd < 0) return _fail("cannot open " + name + ": " + errno_text());

  auto abandon = [&](const char* step) {
    std::string why = std::string("cannot ") + step + " " + name + ": " + errno_text();
    const int err = errno;  // closing and unlinking below may change it
    if (fd >= 0) ::close(fd);
    if (atomic) ::unlink(written.c_str());
    return _fail(std::move(why), err);
  };

  // An injected write failure stops halfway, so a partial temporary file really exists.
  bool cut_short = _injected(FailStep::WRITE);
  size_t end = cut_short ? bytes.size() / 2 : bytes.size();
  size_t done = 0;
  // A write may take fewer bytes than asked, so the loop goes on from where it stopped; an
  // interrupted call is simply repeated.
  while (done < end) {
    ssize_t n = ::write(fd, bytes.data() + done, end - done);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return abandon("write");
    done += static_cast<size_t>(n);
  }
  if (cut_short) {
    errno = _fail_errno ? _fail_errno : ENOSPC;
    return abandon("write");
  }
  // The content must reach the disk before the rename; otherwise a crash could leave the target's
  // name on a file with missing data.
  if (_injected(FailStep::SYNC) || ::fsync(fd) != 0) return abandon("sync");
  bool close_failed = _injected(FailStep::CLOSE);
  // The real close runs even when a failure is injected, so no descriptor leaks. Setting fd to -1
  // then keeps abandon from closing the same number again.
  int close_result = ::close(fd);
  fd = -1;
  if (close_failed || close_result != 0) return abandon("close");
  if (!atomic) return true;

  if (_injected(FailStep::RENAME) || ::rename(written.c_str(), target.c_str()) != 0) {
    return abandon("replace");
  }
  // The rename is only durable once the folder entry is synced too.
  return _sync_folder(target.parent_path(), name);
}

// Runs after a rename has taken place, so false here means that the new file is already under its
// name but may not survive a crash.
bool UserData::_sync_folder(const fs::path& dir_path, const std::string& name) {
  if (_injected(FailStep::FOLDER_SYNC)) {
    return _fail("cannot sync the folder of " + name + ": " + errno_text());
  }
  int dir = ::open(dir_path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir < 0) return _fail("cannot sync the folder of " + name + ": " + errno_text());
  bool synced = ::fsync(dir) == 0 || errno == EINVAL;  // some file systems cannot sync folders
  // Taken before the close, which may change errno.
  std::string why = errno_text();
  ::close(dir);
  if (!synced) return _fail("cannot sync the folder of " + name + ": " + why);
  return true;
}

// An existing file under the new name is replaced, as rename does on POSIX systems.
bool UserData::rename(std::string_view from, std::string_view to) {
  std::optional<fs::path> a = path(from);
  std::optional<fs::path> b = path(to);
  if (!a || !b) return _fail("refused file name");
  _armed = _arm();
  if (_injected(FailStep::RENAME) || ::rename(a->c_str(), b->c_str()) != 0) {
    return _fail("cannot rename " + std::string(from) + ": " + errno_text());
  }
  return _sync_folder(b->parent_path(), std::string(to));
}

// The whole content passes through memory and read_bytes' default size limit applies. If the read
// fails, its error stays as the last one and nothing is written.
bool UserData::copy(std::string_view from, std::string_view to) {
  std::optional<std::vector<uint8_t>> bytes = read_bytes(from);
  return bytes && write_bytes_atomic(to, *bytes);
}

bool UserData::remove(std::string_view name) { return _remove_at(path(name), name); }

bool UserData::_remove_at(const std::optional<fs::path>& p, std::string_view name) {
  if (!p) return _fail("refused file name", EINVAL);
  struct stat st {};
  // A missing file, a folder and a symbolic link all fail here, so only regular files are
  // unlinked.
  if (!stat_regular(*p, &st)) return _fail(std::string(name) + " is not a file");
  if (::unlink(p->c_str()) != 0) return _fail("cannot remove " + std::string(name) + ": " +
                                              errno_text());
  return true;
}

bool UserData::exists(std::string_view name) { return mtime_of(path(name)).has_value(); }

std::optional<int64_t> UserData::modified_time(std::string_view name) {
  return mtime_of(path(name));
}

std::vector<std::string> UserData::list() {
  std::vector<std::string> names;
  fs::path r = root();
  if (r.empty()) return names;
  std::error_code ec;
  fs::directory_iterator it(r, ec);
  // A missing root gives an empty list, and an error midway ends the walk with the names found so
  // far. The sort below is needed because directory order is unspecified.
  for (; !ec && it != fs::directory_iterator(); it.increment(ec)) {
    std::string n = it->path().filename().string();
    struct stat st {};
    if (is_valid_name(n) && stat_regular(it->path(), &st)) names.push_back(std::move(n));
  }
  std::sort(names.begin(), names.end());
  return names;
}

// --- One folder below ------------------------------------------------------------------------

std::optional<fs::path> UserData::_folder_path(Folder folder) {
  std::optional<fs::path> dir = path(folder.name);
  if (!dir) return std::nullopt;
  struct stat st {};
  // A folder that does not exist yet is accepted, so that a group write can create it. A file or a
  // symbolic link in its place is refused, which keeps the folder's files directly below the root.
  if (::lstat(dir->c_str(), &st) == 0 && !S_ISDIR(st.st_mode)) return std::nullopt;
  return dir;
}

std::optional<fs::path> UserData::path(Folder folder, std::string_view name) {
  if (!is_valid_name(name)) return std::nullopt;
  std::optional<fs::path> dir = _folder_path(folder);
  if (!dir) return std::nullopt;
  return *dir / fs::path(std::string(name));
}

std::optional<std::vector<uint8_t>> UserData::read_bytes(Folder folder, std::string_view name,
                                                         size_t max_bytes) {
  std::string why;
  auto out = read_confined<std::vector<uint8_t>>(path(folder, name), max_bytes, &why);
  if (!out) _fail(std::move(why));
  return out;
}

std::optional<std::string> UserData::read_text(Folder folder, std::string_view name,
                                               size_t max_bytes) {
  std::string why;
  auto out = read_confined<std::string>(path(folder, name), max_bytes, &why);
  if (!out) _fail(std::move(why));
  return out;
}

bool UserData::exists(Folder folder, std::string_view name) {
  return mtime_of(path(folder, name)).has_value();
}

bool UserData::remove(Folder folder, std::string_view name) {
  return _remove_at(path(folder, name), name);
}

std::optional<int64_t> UserData::modified_time(Folder folder, std::string_view name) {
  return mtime_of(path(folder, name));
}

// Replaces several files together or, when a step up to the last rename fails, puts the old ones
// back. All names are checked before the disk is touched. An empty group still creates the folder
// and succeeds.
bool UserData::write_group_atomic(Folder folder, std::span<const NewFile> files) {
  std::optional<fs::path> dir = _folder_path(folder);
  if (!dir) return _fail("refused folder name");
  struct Item {
    fs::path target, temp, old;
    bool armed = false;
    bool had_old = false;
  };
  std::vector<Item> items;
  for (const NewFile& f : files) {
    if (!is_valid_name(f.name)) return _fail("refused file name");
    const std::string n(f.name);
    // Two entries with one name would share the same temporary and .old files, and the second
    // would overwrite the first.
    for (const Item& i : items) {
      if (i.target.filename() == n) return _fail("a file named twice in one group: " + n);
    }
    items.push_back({*dir / n, *dir / ("." + n + ".tmp"), *dir / ("." + n + ".old")});
  }
  // The folder is checked again once it exists: ensure_folder accepts a link to a folder,
  // _folder_path does not.
  if (!ensure_folder(*dir) || !_folder_path(folder)) {
    return _fail("cannot create the folder " + std::string(folder.name));
  }
  auto clean_up = [&] {
    for (const Item& i : items) {
      ::unlink(i.temp.c_str());
      ::unlink(i.old.c_str());
    }
  };

  // Every new content is on disk before anything is replaced, so a full disk changes nothing.
  for (size_t k = 0; k < items.size(); ++k) {
    if (!_write(items[k].target, items[k].temp, files[k].bytes, false)) {
      clean_up();
      return false;
    }
    items[k].armed = _armed;  // an injected rename failure waits for this file's rename
  }
  // A second name for each old file, so that it can be put back without writing anything.
  for (Item& i : items) {
    struct stat st {};
    // No old file: had_old stays false, and undoing removes the new file instead of restoring one.
    if (!stat_regular(i.target, &st)) continue;
    ::unlink(i.old.c_str());
    // link() fails if the name is taken, hence the unlink just before, which clears any leftover
    // .old file.
    if (::link(i.target.c_str(), i.old.c_str()) != 0) {
      std::string why = "cannot keep the old " + i.target.filename().string() + ": " + errno_text();
      clean_up();
      return _fail(std::move(why));
    }
    i.had_old = true;
  }
  for (size_t k = 0; k < items.size(); ++k) {
    _armed = items[k].armed;
    if (_injected(FailStep::RENAME) || ::rename(items[k].temp.c_str(), items[k].target.c_str()) != 0) {
      std::string why = "cannot replace " + items[k].target.filename().string() + ": " + errno_text();
      // Undoes only the renames already made. If the third of three files fails, k is 2 and files
      // 0 and 1 go back; file 2 still has its old content, as its rename did not happen.
      for (size_t j = 0; j < k; ++j) {
        if (items[j].had_old) {
          ::rename(items[j].old.c_str(), items[j].target.c_str());
        } else {
          ::unlink(items[j].target.c_str());
        }
      }
      clean_up();
      return _fail(std::move(why));
    }
  }
  _armed = false;
  // Done before the folder sync, so that one sync covers both the renames and the removal of the
  // .old names. If that sync fails, the result is false although the new files are in place.
  clean_up();
  int d = ::open(dir->c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (d < 0) return _fail("cannot sync the folder " + std::string(folder.name) + ": " + errno_text());
  bool synced = ::fsync(d) == 0 || errno == EINVAL;
  std::string why = errno_text();
  ::close(d);
  if (!synced) return _fail("cannot sync the folder " + std::string(folder.name) + ": " + why);
  return true;
}

}  // namespace eng
