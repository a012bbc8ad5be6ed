#pragma once
// The per-user folder for saves and settings: $PADARO_DATA_DIR, else $XDG_DATA_HOME/padaro,
// else ~/.local/share/padaro. It is created by the first write.
//
// Every operation takes a bare file name and confines it to the folder: names that are empty,
// start with "." (temporary files use that), contain "/", "\", "..", NUL, or are too long are
// refused, so nothing read from a save or typed by a player can reach a path outside. A few
// operations also reach one folder level below, named like a file (Folder); that is as deep as
// any name goes. Failures are values; last_error() says why.
#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

class UserData {
 public:
  static constexpr size_t MAX_NAME_BYTES = 200;
  static constexpr size_t MAX_READ_BYTES = size_t{64} << 20;

  // The folder in use (not created by asking).
  static std::filesystem::path root();
  // Overrides the folder (tests, --data-dir); an empty path goes back to the environment's.
  static void set_root(std::filesystem::path root);

  static bool is_valid_name(std::string_view name);
  // The confined path of a file name, or nullopt for a refused name.
  static std::optional<std::filesystem::path> path(std::string_view name);

  // Whole file, or nullopt when missing, not a regular file, unreadable or over max_bytes.
  static std::optional<std::vector<uint8_t>> read_bytes(std::string_view name,
                                                        size_t max_bytes = MAX_READ_BYTES);
  static std::optional<std::string> read_text(std::string_view name,
                                              size_t max_bytes = MAX_READ_BYTES);

  // Safe replace: writes a temporary file in the folder, syncs it, renames it over the target
  // and syncs the folder. On failure before the rename the old file is untouched and the
  // temporary file is removed; a failure to sync the folder afterwards also returns false,
  // though the new content is then already in place.
  static bool write_bytes_atomic(std::string_view name, std::span<const uint8_t> bytes);
  // Writes in place: open, write, flush, sync, close, each checked. A failure may leave a
  // partial file; use this only where no old content needs protecting.
  static bool write_bytes_direct(std::string_view name, std::span<const uint8_t> bytes);

  // Renames a file over another, then syncs the folder so that a power cut cannot bring the
  // old name back. A failed folder sync also returns false, though the rename has then happened.
  static bool rename(std::string_view from, std::string_view to);
  // Copies with a safe replace of the target.
  static bool copy(std::string_view from, std::string_view to);
  // True when a regular file was there and is now gone.
  static bool remove(std::string_view name);
  static bool exists(std::string_view name);
  // Last modification in unix seconds.
  static std::optional<int64_t> modified_time(std::string_view name);
  // Names of the regular files in the folder, sorted; dot files (leftover temporaries) skipped.
  static std::vector<std::string> list();

  // The last failure of the calling thread: a save written on a worker keeps its own.
  static const std::string& last_error() { return _error; }
  // The errno of the last failure (ENOSPC for a full disk, EACCES or EROFS for a folder that
  // cannot be written), so a caller can tell the player the cause.
  static int last_errno() { return _errno; }

  // --- One folder below ----------------------------------------------------------------------
  // A folder inside the user folder, named by a valid bare name. It is created by the first
  // write; a link in its place is refused, so its files stay inside the user folder.
  struct Folder {
    std::string_view name;
  };
  static std::optional<std::filesystem::path> path(Folder folder, std::string_view name);
  static std::optional<std::vector<uint8_t>> read_bytes(Folder folder, std::string_view name,
                                                        size_t max_bytes = MAX_READ_BYTES);
  static std::optional<std::string> read_text(Folder folder, std::string_view name,
                                              size_t max_bytes = MAX_READ_BYTES);
  static bool exists(Folder folder, std::string_view name);
  static bool remove(Folder folder, std::string_view name);
  static std::optional<int64_t> modified_time(Folder folder, std::string_view name);

  // Replaces files of the folder that belong together. Every new content is written to its
  // temporary file and synced before any file is replaced; then they are renamed into place in
  // order, and when one rename fails the files already replaced get their old content back (a
  // file that was new is removed). On false every old file is as it was.
  struct NewFile {
    std::string_view name;
    std::span<const uint8_t> bytes;
  };
  static bool write_group_atomic(Folder folder, std::span<const NewFile> files);

  // Makes a write fail at the given step, as a full disk or a yanked card would; the failure
  // paths are otherwise hard to reach in tests running as root. The first `skip` writes (each
  // file of a group counts as one) pass untouched, so a later file can be made to fail.
  enum class FailStep { NONE, OPEN, WRITE, SYNC, CLOSE, RENAME, FOLDER_SYNC };
  static void fail_next_write(FailStep step, int skip = 0) { fail_writes(step, 1, skip); }
  // The next `count` writes fail at the step: a disk that stays full, not just one hiccup.
  // `err` is the errno the failure leaves (0: EIO, and ENOSPC for a short write); EACCES or
  // EROFS stand for a folder that cannot be written.
  static void fail_writes(FailStep step, int count, int skip = 0, int err = 0);

 private:
  static bool _write(const std::filesystem::path& target, const std::filesystem::path& written,
                     std::span<const uint8_t> bytes, bool atomic);
  static bool _fail(std::string why, int err = errno);
  // Makes the entries of the folder durable; `name` is the file the failure message names.
  static bool _sync_folder(const std::filesystem::path& dir, const std::string& name);
  static bool _remove_at(const std::optional<std::filesystem::path>& p, std::string_view name);
  // Decides at the start of each file written whether an injected failure applies to it.
  static bool _arm();
  static bool _injected(FailStep step);
  static std::optional<std::filesystem::path> _folder_path(Folder folder);

  static inline std::filesystem::path _root_override;
  static inline thread_local std::string _error;
  static inline thread_local int _errno = 0;
  // Injected failures are shared by every thread that writes (guarded in the source file);
  // whether the file being written is the one that fails is the writing thread's own.
  static inline FailStep _fail_step = FailStep::NONE;
  static inline int _fail_count = 0;
  static inline int _fail_skip = 0;
  static inline int _fail_errno = 0;
  static inline thread_local bool _armed = false;
};

}  // namespace eng
