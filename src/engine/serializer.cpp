/*
 * Encoding walks a Variant tree through Encoder, which appends MessagePack bytes after space kept
 * for the header, and the header is filled in once the payload is known. Decoding goes the other
 * way: the header is checked field by field, then the msgpack parser walks the payload and calls
 * Builder, which rebuilds the tree on a stack of open containers. Both sides count values and
 * depth alike and share the key rule and the float helpers, so a change to one needs its match in
 * the other. The first failure reason ends up in _error behind a common prefix.
 */
#include "engine/serializer.hpp"

#include <bit>
#include <cmath>
#include <cstring>
#include <limits>
#include <new>

#include <msgpack.hpp>
#include <utf8.h>

#include "engine/crc32.hpp"

namespace eng {

namespace {

// An array rather than a string literal, so there is no terminator and sizeof MAGIC is exactly the
// 4 bytes copied and compared.
constexpr uint8_t MAGIC[4] = {'P', 'D', 'R', 'S'};

// Shifting makes the byte order independent of the host: 0x01020304 is stored as 04 03 02 01.
void put_le32(uint8_t* p, uint32_t v) {
  for (int i = 0; i < 4; ++i) p[i] = static_cast<uint8_t>(v >> (8 * i));
}
// Each byte is widened to uint32_t before the shift; as a plain int, a top byte of 0x80 or more
// would be shifted into the sign bit.
uint32_t get_le32(const uint8_t* p) {
  return uint32_t{p[0]} | uint32_t{p[1]} << 8 | uint32_t{p[2]} << 16 | uint32_t{p[3]} << 24;
}
// Writes the bit pattern, highest byte first: 1.0f is 0x3F800000 and becomes 3F 80 00 00.
void put_be_float(char* p, float f) {
  uint32_t v = std::bit_cast<uint32_t>(f);
  for (int i = 0; i < 4; ++i) p[i] = static_cast<char>(v >> (24 - 8 * i));
}
float get_be_float(const char* p) {
  uint32_t v = 0;
  // The cast to uint8_t matters where char is signed: 0x80 would otherwise widen to 0xFFFFFF80 and
  // overwrite the bytes already gathered.
  for (int i = 0; i < 4; ++i) v = v << 8 | static_cast<uint8_t>(p[i]);
  return std::bit_cast<float>(v);
}

// Keys must hash and compare stably, so only plain scalars qualify, and NaN does not.
bool is_plain_key(const Variant& k) {
  switch (k.type()) {
    case Variant::Type::BOOL:
    case Variant::Type::INT:
    case Variant::Type::STRING: return true;
    case Variant::Type::FLOAT: return !std::isnan(k.as_float());
    default: return false;
  }
}

// The stream type msgpack::packer writes to; write is all it needs. The vector belongs to the
// caller and must outlive the sink.
struct ByteSink {
  std::vector<uint8_t>* out;
  void write(const char* p, size_t n) { out->insert(out->end(), p, p + n); }
};

class Encoder {
 public:
  Encoder(const Serializer::Limits& limits, std::vector<uint8_t>* out)
      : _limits(limits), _sink{out}, _pk(_sink) {}

  // Writes one value and, by recursion, everything below it. On false the output holds a partial
  // tree and must be dropped.
  bool write(const Variant& v, uint32_t depth) {
    // Keys pass through here too, so {"a": 1} counts as 3 values: the dictionary, the key and the
    // number.
    if (++_values > _limits.max_values) return fail("more values than the limit");
    switch (v.type()) {
      case Variant::Type::NIL: _pk.pack_nil(); return true;
      case Variant::Type::BOOL: v.as_bool() ? _pk.pack_true() : _pk.pack_false(); return true;
      case Variant::Type::INT: _pk.pack_int64(v.as_int()); return true;
      case Variant::Type::FLOAT: {
        // Always float64: msgpack-c's pack_double would turn 3.0 into the integer 3.
        uint64_t bits = std::bit_cast<uint64_t>(v.as_float());
        // 0xCB is MessagePack's float64 tag, followed by the 8 bytes of the double from the
        // highest down: 3.0 becomes CB 40 08 and six zero bytes.
        char buf[9] = {static_cast<char>(0xCB)};
        for (int i = 0; i < 8; ++i) buf[1 + i] = static_cast<char>(bits >> (56 - 8 * i));
        _sink.write(buf, sizeof buf);
        return true;
      }
      case Variant::Type::STRING: {
        const std::string& s = *v.string_ptr();
        // max_string is a uint32_t, so passing this check also guarantees that the casts below
        // lose nothing.
        if (s.size() > _limits.max_string) return fail("string longer than the limit");
        if (!utf8::is_valid(s.begin(), s.end())) return fail("string is not UTF-8");
        _pk.pack_str(static_cast<uint32_t>(s.size()));
        _pk.pack_str_body(s.data(), static_cast<uint32_t>(s.size()));
        return true;
      }
      case Variant::Type::VECTOR2: {
        Vector2 p = v.as_vector2();
        char body[8];
        put_be_float(body, p.x);
        put_be_float(body + 4, p.y);
        _pk.pack_ext(sizeof body, Serializer::EXT_VECTOR2);
        _pk.pack_ext_body(body, sizeof body);
        return true;
      }
      case Variant::Type::COLOR: {
        Color c = v.as_color();
        char body[16];
        put_be_float(body, c.r);
        put_be_float(body + 4, c.g);
        put_be_float(body + 8, c.b);
        put_be_float(body + 12, c.a);
        _pk.pack_ext(sizeof body, Serializer::EXT_COLOR);
        _pk.pack_ext_body(body, sizeof body);
        return true;
      }
      case Variant::Type::ARRAY: {
        const Array& a = *v.array_ptr();
        // Checked before the recursion, so max_depth also bounds how deep the call stack goes.
        if (!open(depth, a.size())) return false;
        _pk.pack_array(static_cast<uint32_t>(a.size()));
        for (const Variant& item : a) {
          if (!write(item, depth + 1)) return false;
        }
        return true;
      }
      case Variant::Type::DICTIONARY: {
        const Dictionary& d = *v.dictionary_ptr();
        if (!open(depth, d.size())) return false;
        _pk.pack_map(static_cast<uint32_t>(d.size()));
        for (const auto& [key, value] : d) {
          if (!is_plain_key(key)) return fail("dictionary key is not a plain value");
          if (!write(key, depth + 1) || !write(value, depth + 1)) return false;
        }
        return true;
      }
    }
    return fail("unknown value type");
  }

  std::string error;

 private:
  bool open(uint32_t depth, size_t size) {
    // The root has depth 0, so a max_depth of 64 allows containers at depths 0 to 63. Scalars are
    // not checked, and may sit one level below the deepest container.
    if (depth >= _limits.max_depth) return fail("nesting deeper than the limit");
    if (size > _limits.max_elements) return fail("container larger than the limit");
    return true;
  }
  bool fail(const char* why) {
    error = why;
    return false;
  }

  const Serializer::Limits& _limits;
  // Must stay declared before _pk, which keeps a reference to it; for the same reason an Encoder
  // should not be copied or moved.
  ByteSink _sink;
  msgpack::packer<ByteSink> _pk;
  uint64_t _values = 0;
};

// MessagePack visitor that builds the Variant tree as the parser walks the payload. Nothing is
// reserved from declared lengths, so memory follows the bytes actually present.
class Builder {
 public:
  Builder(const Serializer::Limits& limits, size_t payload_size)
      : _limits(limits), _payload_size(payload_size) {}

  bool visit_nil() { return emit(Variant()); }
  bool visit_boolean(bool v) { return emit(Variant(v)); }
  // The parser hands over non-negative integers as unsigned; anything above 2^63 - 1 has no int64
  // form and is refused rather than wrapped to a negative number.
  bool visit_positive_integer(uint64_t v) {
    if (v > static_cast<uint64_t>(std::numeric_limits<int64_t>::max())) {
      return fail("integer out of range");
    }
    return emit(Variant(static_cast<int64_t>(v)));
  }
  bool visit_negative_integer(int64_t v) { return emit(Variant(v)); }
  bool visit_float32(float v) { return emit(Variant(static_cast<double>(v))); }
  bool visit_float64(double v) { return emit(Variant(v)); }
  bool visit_str(const char* p, uint32_t n) {
    if (n > _limits.max_string) return fail("string longer than the limit");
    if (!utf8::is_valid(p, p + n)) return fail("string is not UTF-8");
    return emit(Variant(std::string_view(p, n)));
  }
  bool visit_bin(const char*, uint32_t) { return fail("binary data is not a save value"); }
  // n includes the type byte, hence 9 for two floats (1 + 8) and 17 for four (1 + 16).
  bool visit_ext(const char* p, uint32_t n) {
    // p[0] is the ext type, the body follows.
    if (n == 9 && p[0] == Serializer::EXT_VECTOR2) {
      return emit(Variant(Vector2(get_be_float(p + 1), get_be_float(p + 5))));
    }
    if (n == 17 && p[0] == Serializer::EXT_COLOR) {
      return emit(Variant(Color(get_be_float(p + 1), get_be_float(p + 5), get_be_float(p + 9),
                                get_be_float(p + 13))));
    }
    return fail("unknown extension value");
  }
  // The new array waits on the stack while its items arrive and joins its parent only in close().
  bool start_array(uint32_t n) {
    if (!open(n)) return false;
    _stack.push_back(Frame{Variant(Array()), Variant(), false});
    return true;
  }
  bool start_array_item() { return true; }
  bool end_array_item() { return true; }
  bool end_array() { return close(); }
  bool start_map(uint32_t n) {
    if (!open(n)) return false;
    _stack.push_back(Frame{Variant(Dictionary()), Variant(), false});
    return true;
  }
  // While want_key is set, emit() stores the next value as the key, and open() refuses a
  // container.
  bool start_map_key() {
    _stack.back().want_key = true;
    return true;
  }
  bool end_map_key() {
    _stack.back().want_key = false;
    return true;
  }
  bool start_map_value() { return true; }
  bool end_map_value() { return true; }
  bool end_map() { return close(); }
  void parse_error(size_t, size_t at) { note("malformed payload at byte " + std::to_string(at)); }
  void insufficient_bytes(size_t, size_t at) {
    note("payload ends early at byte " + std::to_string(at));
  }

  bool has_root() const { return _has_root; }
  Variant take_root() { return std::move(_root); }
  std::string error;

 private:
  // One container still being filled. key holds a dictionary key until its value arrives; arrays
  // leave it nil.
  struct Frame {
    Variant container;
    Variant key;
    bool want_key;
  };

  bool open(uint32_t n) {
    if (!_stack.empty() && _stack.back().want_key) {
      return fail("dictionary key is not a plain value");
    }
    // The stack size is the depth the new container would have, the same number Encoder passes to
    // its own open().
    if (_stack.size() >= _limits.max_depth) return fail("nesting deeper than the limit");
    // Every element takes at least one byte, so a longer count is a lie.
    if (n > _limits.max_elements || n > _payload_size) {
      return fail("container larger than the limit");
    }
    return true;
  }

  // The container is moved out before the pop destroys its frame, and the pop comes before emit()
  // so that the value lands in the parent, or becomes the root when no frame is left.
  bool close() {
    Variant done = std::move(_stack.back().container);
    _stack.pop_back();
    return emit(std::move(done));
  }

  bool emit(Variant v) {
    // Containers are counted here when they close, while Encoder counts them on entry; for a
    // complete tree the totals agree.
    if (++_values > _limits.max_values) return fail("more values than the limit");
    if (_stack.empty()) {
      _root = std::move(v);
      _has_root = true;
      return true;
    }
    Frame& f = _stack.back();
    if (Array* a = f.container.array_ptr()) {
      a->push_back(std::move(v));
      return true;
    }
    if (f.want_key) {
      if (!is_plain_key(v)) return fail("dictionary key is not a plain value");
      f.key = std::move(v);
      return true;
    }
    Dictionary* d = f.container.dictionary_ptr();
    size_t before = d->size();
    d->set(f.key, std::move(v));
    // An unchanged size means the key was already there: in {"a": 1, "a": 2} the second set leaves
    // the size at 1, and the payload is refused.
    if (d->size() == before) return fail("duplicate dictionary key");
    return true;
  }

  bool fail(const char* why) {
    note(why);
    return false;
  }
  // Keeps the first reason, so a later report cannot hide the original cause.
  void note(std::string why) {
    if (error.empty()) error = std::move(why);
  }

  const Serializer::Limits& _limits;
  size_t _payload_size;
  std::vector<Frame> _stack;
  Variant _root;
  // Needed because nil is a valid root: _root alone cannot tell a decoded nil from no value at
  // all.
  bool _has_root = false;
  uint64_t _values = 0;
};

}  // namespace

std::optional<std::vector<uint8_t>> Serializer::encode(const Variant& value) {
  _error.clear();
  try {
    // Starts with 16 zero bytes for the header; the packer appends after them.
    std::vector<uint8_t> out(HEADER_SIZE);
    Encoder enc(_limits, &out);
    if (!enc.write(value, 0)) {
      _error = "Serializer: " + enc.error;
      return std::nullopt;
    }
    size_t payload = out.size() - HEADER_SIZE;
    // The limit covers header and payload together, so a lone nil makes a 17-byte file. The second
    // test protects the 32-bit size field when max_bytes is set above 4 GiB.
    if (out.size() > _limits.max_bytes || payload > std::numeric_limits<uint32_t>::max()) {
      _error = "Serializer: file larger than the limit";
      return std::nullopt;
    }
    std::memcpy(out.data(), MAGIC, sizeof MAGIC);
    put_le32(out.data() + 4, FORMAT);
    put_le32(out.data() + 8, static_cast<uint32_t>(payload));
    // Covers the payload only; the header fields are checked by direct comparison in decode().
    put_le32(out.data() + 12, crc32(std::span<const uint8_t>(out).subspan(HEADER_SIZE)));
    return out;
  } catch (const std::bad_alloc&) {
    // bad_alloc derives from std::exception, so its handler has to come first to be reached.
    _error = "Serializer: out of memory";
  } catch (const std::exception&) {
    _error = "Serializer: cannot write the value";
  }
  return std::nullopt;
}

std::optional<Variant> Serializer::decode(std::span<const uint8_t> bytes) {
  _error.clear();
  auto fail = [this](std::string why) {
    _error = "Serializer: " + std::move(why);
    return std::nullopt;
  };
  // Must come first: the header reads and the subspan below rely on at least 16 bytes being
  // present.
  if (bytes.size() < HEADER_SIZE) return fail("file too short");
  if (bytes.size() > _limits.max_bytes) return fail("file larger than the limit");
  if (std::memcmp(bytes.data(), MAGIC, sizeof MAGIC) != 0) return fail("not a save file");
  uint32_t format = get_le32(bytes.data() + 4);
  // Tested before size and checksum, so a file of another format is reported as such and not as
  // damaged.
  if (format != FORMAT) return fail("unsupported format " + std::to_string(format));
  std::span<const uint8_t> payload = bytes.subspan(HEADER_SIZE);
  // Equality catches both a cut-off file and one with extra bytes at the end.
  if (get_le32(bytes.data() + 8) != payload.size()) return fail("size does not match");
  if (get_le32(bytes.data() + 12) != crc32(payload)) return fail("checksum does not match");

  try {
    Builder builder(_limits, payload.size());
    size_t off = 0;
    bool ok = msgpack::parse(reinterpret_cast<const char*>(payload.data()), payload.size(), off,
                             builder);
    if (!ok || !builder.has_root()) {
      return fail(builder.error.empty() ? "malformed payload" : builder.error);
    }
    // The parser stops after one complete value and leaves off just past it. A payload of two nils
    // (C0 C0) gives off 1 against size 2 and is refused, even with a matching checksum.
    if (off != payload.size()) return fail("trailing bytes after the value");
    return builder.take_root();
  } catch (const std::bad_alloc&) {
    return fail("out of memory");
  } catch (const std::exception&) {
    return fail("malformed payload");
  }
}

}  // namespace eng
