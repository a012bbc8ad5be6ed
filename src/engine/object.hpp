#pragma once
// Base of everything that owns signal connections or tasks: it carries a lifetime token, so
// that connections bound to it and tasks spawned on it are dropped when it is destroyed.
#include <memory>

namespace eng {

class Object {
 public:
  Object() = default;
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  virtual ~Object() = default;

  // Weak view of this object's life; expires as the object is destroyed.
  std::weak_ptr<const void> lifetime() const { return _life; }

 private:
  std::shared_ptr<const int> _life = std::make_shared<const int>(0);
};

}  // namespace eng
