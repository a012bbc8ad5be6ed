/*
 * Turns data paths into files under the data root and reads them as text, bytes or JSON. A path is
 * first checked as plain text by normalize, then looked up in a cache keyed by that plain form,
 * and only on a miss compared with the file system, symlinks resolved. The readers all reach the
 * disk through resolve, so the confinement check sits in one place. Lookups share one static cache
 * that cache() empties when the data root changes, so it has to be fetched through that function.
 */
#include "engine/resources.hpp"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <system_error>
#include <unordered_map>

#include "engine/engine.hpp"
#include "engine/log.hpp"

namespace eng {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view AREA = "Resources";

struct Cache {
  std::string root;           // the data root this cache was filled for
  // Unset means not worked out yet; an empty path means it was tried and failed, which makes
  // lookups find nothing until the root changes or the cache is cleared.
  std::optional<fs::path> canonical_root;
  // Both maps are keyed by the normalized path, so "a//b" and "./a/b" share an entry. An empty
  // optional is a remembered miss.
  std::unordered_map<std::string, std::optional<std::string>> resolved;
  std::unordered_map<std::string, std::optional<nlohmann::json>> json;
};

// The cache follows the data root, so tests that switch roots never see stale entries.
Cache& cache() {
  static Cache c;
  const std::string& root = Engine::data_root();
  if (c.root != root || !c.canonical_root) {
    c.resolved.clear();
    c.json.clear();
    c.root = root;
    std::error_code ec;
    fs::path canon = fs::canonical(root, ec);
    c.canonical_root = ec ? fs::path() : canon;
  }
  return c;
}

// Paths may carry anything (NUL, escapes); keep log lines printable.
std::string printable(std::string_view s) {
  std::string out;
  for (char ch : s.substr(0, 200)) out += (static_cast<unsigned char>(ch) < 0x20 || ch == 0x7f) ? '?' : ch;
  return out;
}

// Compares whole components, not characters: for root /srv/data, /srv/data/x passes and
// /srv/database does not, though its text starts the same way. Both paths must already be
// canonical.
bool is_within(const fs::path& root, const fs::path& p) {
  auto i = p.begin();
  for (auto r = root.begin(); r != root.end(); ++r, ++i) {
    if (i == p.end() || *i != *r) return false;
  }
  return true;
}

// Looks at the last component only, so "v1.2/hero" has no extension. A leading dot does not count
// either: ".hero" is still probed.
bool has_extension(std::string_view norm) {
  size_t slash = norm.rfind('/');
  std::string_view last = slash == std::string_view::npos ? norm : norm.substr(slash + 1);
  size_t dot = last.rfind('.');
  return dot != std::string_view::npos && dot > 0;
}

// Canonical form of root/rel when it stays inside the root.
std::optional<fs::path> confined(const fs::path& root, const std::string& rel) {
  if (root.empty()) return std::nullopt;
  std::error_code ec;
  // The weak form accepts a path whose tail does not exist, while symlinks in the existing part
  // are followed, so the check below sees where the path really leads.
  fs::path canon = fs::weakly_canonical(root / rel, ec);
  if (ec) return std::nullopt;
  if (!is_within(root, canon)) {
    log::warn(AREA, "refused '" + printable(rel) + "': it leads outside the data root");
    return std::nullopt;
  }
  return canon;
}

std::optional<std::string> resolve_uncached(const fs::path& root, const std::string& norm) {
  // The exact name goes first, so an extensionless file wins over one found by probing.
  std::vector<std::string> candidates{norm};
  if (!has_extension(norm)) {
    for (const char* ext : Resources::PROBE_EXTENSIONS) candidates.push_back(norm + ext);
  }
  for (const std::string& cand : candidates) {
    std::error_code ec;
    // Testing existence first keeps candidates that are simply absent from reaching confined and
    // its warning.
    if (!fs::exists(root / cand, ec)) continue;
    std::optional<fs::path> canon = confined(root, cand);
    // A folder does not end the search: with a folder "maps/town" and a file "maps/town.png",
    // "maps/town" gives the picture.
    if (!canon || !fs::is_regular_file(*canon, ec)) continue;
    return canon->string();
  }
  return std::nullopt;
}

// Buffer is any resizable container of single bytes. A failed or short read gives nothing, while
// an empty file gives an empty buffer, so callers can tell the two apart.
template <typename Buffer>
std::optional<Buffer> read_file(std::string_view path) {
  std::optional<std::string> file = Resources::resolve(path);
  if (!file) return std::nullopt;
  std::ifstream in(*file, std::ios::binary);
  if (!in) return std::nullopt;
  Buffer buf;
  in.seekg(0, std::ios::end);
  std::streamoff size = in.tellg();
  if (size < 0) return std::nullopt;
  in.seekg(0, std::ios::beg);
  buf.resize(static_cast<size_t>(size));
  if (size > 0 && !in.read(reinterpret_cast<char*>(buf.data()), size)) return std::nullopt;
  return buf;
}

}  // namespace

// Works on text alone. Any ".." is refused, even in "a/../b" which would stay inside, while
// "a//./b/" becomes "a/b". An empty result is valid and stands for the root.
std::optional<std::string> Resources::normalize(std::string_view path) {
  if (path.find('\0') != std::string_view::npos || path.find('\\') != std::string_view::npos) {
    return std::nullopt;
  }
  if (!path.empty() && path.front() == '/') return std::nullopt;
  std::string out;
  size_t start = 0;
  // The bound includes path.size() so that the empty part after a trailing slash, or of an empty
  // path, is handled like any other; start then moves past the end and the loop stops.
  while (start <= path.size()) {
    size_t end = path.find('/', start);
    if (end == std::string_view::npos) end = path.size();
    std::string_view part = path.substr(start, end - start);
    if (part == "..") return std::nullopt;
    if (!part.empty() && part != ".") {
      if (!out.empty()) out += '/';
      out.append(part);
    }
    start = end + 1;
  }
  return out;
}

std::optional<std::string> Resources::resolve(std::string_view path) {
  std::optional<std::string> norm = normalize(path);
  if (!norm) {
    log::warn(AREA, "refused unsafe path '" + printable(path) + "'");
    return std::nullopt;
  }
  Cache& c = cache();
  // The root itself is a folder, never a file, so an empty plain form finds nothing.
  if (norm->empty() || c.canonical_root->empty()) return std::nullopt;
  auto it = c.resolved.find(*norm);
  if (it != c.resolved.end()) return it->second;
  std::optional<std::string> found = resolve_uncached(*c.canonical_root, *norm);
  // Misses are stored too: a file created later is not seen until the cache is cleared.
  c.resolved.emplace(*norm, found);
  return found;
}

std::vector<std::string> Resources::list_dir(std::string_view folder) {
  std::vector<std::string> names;
  std::optional<std::string> norm = normalize(folder);
  if (!norm) {
    log::warn(AREA, "refused unsafe folder '" + printable(folder) + "'");
    return names;
  }
  const fs::path& root = *cache().canonical_root;
  // The root is already canonical and needs no confinement check; any other folder does, since it
  // may be a symlink.
  std::optional<fs::path> dir = norm->empty() ? std::optional<fs::path>(root) : confined(root, *norm);
  if (!dir || root.empty()) return names;
  std::error_code ec;
  // The error_code overloads do not throw on file system errors: a missing or unreadable folder
  // ends the loop, and the names gathered so far are returned.
  for (fs::directory_iterator it(*dir, ec), end; !ec && it != end; it.increment(ec)) {
    std::string name = it->path().filename().string();
    if (!name.empty() && name.front() != '.') names.push_back(std::move(name));
  }
  // Directory order is unspecified, so sorting gives callers the same list on every run.
  std::sort(names.begin(), names.end());
  return names;
}

std::optional<std::string> Resources::read_text(std::string_view path) {
  return read_file<std::string>(path);
}

std::optional<std::vector<uint8_t>> Resources::read_bytes(std::string_view path) {
  return read_file<std::vector<uint8_t>>(path);
}

// Each call returns its own copy of the cached document, so a caller may change it freely. Nothing
// is returned for a missing or unparsable file, whereas a file holding just null yields a JSON
// null.
std::optional<nlohmann::json> Resources::load_json(std::string_view path) {
  std::optional<std::string> norm = normalize(path);
  if (!norm) {
    log::warn(AREA, "refused unsafe path '" + printable(path) + "'");
    return std::nullopt;
  }
  Cache& c = cache();
  auto it = c.json.find(*norm);
  if (it != c.json.end()) return it->second;
  std::optional<nlohmann::json> result;
  if (std::optional<std::string> text = read_text(*norm)) {
    try {
      result = nlohmann::json::parse(*text);
    } catch (const std::exception& e) {
      log::warn(AREA, "cannot parse '" + *norm + "': " + e.what());
    }
  }
  // A failure is cached as well, so a broken file is parsed and logged once, not at every request.
  c.json.emplace(*norm, result);
  return result;
}

void Resources::clear_cache() {
  Cache& c = cache();
  c.resolved.clear();
  c.json.clear();
  c.canonical_root.reset();  // recomputed on the next lookup
}

// With neither '/' nor '.' in the set, an accepted name cannot add a path component, form ".." or
// bring its own extension. Upper case is refused.
bool Resources::is_safe_name(std::string_view name) {
  if (name.empty() || name.size() > MAX_NAME_LENGTH) return false;
  return std::all_of(name.begin(), name.end(), [](char ch) {
    return (ch >= 'a' && ch <= 'z') || (ch >= '0' && ch <= '9') || ch == '_' || ch == ':' ||
           ch == ',' || ch == '-';
  });
}

}  // namespace eng
