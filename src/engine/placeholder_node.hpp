#pragma once
// PlaceholderNode: stands in for a map object whose class nobody has registered (yet). It sits
// where the object is and keeps the object's class and settings, so that maps load before the
// class exists and keep working once it is registered.
#include <string>

#include "engine/node2d.hpp"
#include "engine/variant.hpp"

namespace eng {

class PlaceholderNode : public Node2D {
 public:
  PlaceholderNode(std::string class_name, Dictionary properties)
      : Node2D(class_name), _class_name(std::move(class_name)), _properties(std::move(properties)) {}

  // The class the map asked for.
  const std::string& class_name() const { return _class_name; }
  const Dictionary& properties() const { return _properties; }

 private:
  std::string _class_name;
  Dictionary _properties;
};

}  // namespace eng
