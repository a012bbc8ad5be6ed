#pragma once
// mulai(owner, task): starts a task detached under owner and gives a handle to its result,
// empty until the task ends. The result outlives the test body even if the task never ends.
#include <memory>
#include <optional>
#include <utility>

#include "engine/object.hpp"
#include "engine/task.hpp"

namespace padaro_test {

template <class T>
eng::Task<> simpan_hasil(eng::Task<T> task, std::shared_ptr<std::optional<T>> out) {
  out->emplace(co_await task);
}

template <class T>
std::shared_ptr<std::optional<T>> mulai(eng::Object& owner, eng::Task<T> task) {
  auto out = std::make_shared<std::optional<T>>();
  eng::spawn(owner, simpan_hasil(std::move(task), out));
  return out;
}

}  // namespace padaro_test
