/*
 * Keeps the books for detached coroutines: a live count, the logging of exceptions they end with,
 * and each owner's list of tasks. spawn adds a task to the list; it leaves through remove when it
 * finishes, or through destroy_owned_tasks, which destroys those still listed.
 */
#include "engine/task.hpp"

#include <exception>
#include <string>

#include "engine/log.hpp"

namespace eng::detail {

namespace {
size_t g_live = 0;
}

void note_detached_started() { ++g_live; }
void note_detached_ended() { --g_live; }
size_t live_detached_tasks() { return g_live; }

void report_task_exception(std::exception_ptr e) {
  try {
    std::rethrow_exception(e);
  } catch (const std::exception& ex) {
    log::error("Task", std::string("uncaught exception: ") + ex.what());
  } catch (...) {
    log::error("Task", "uncaught exception");
  }
}

void OwnedTasks::add(std::coroutine_handle<> h, PromiseBase* p) {
  p->detached_in = this;
  p->detached_index = roots.size();
  roots.push_back({h, p});
}

void OwnedTasks::remove(PromiseBase* p) {
  size_t i = p->detached_index;
  if (i >= roots.size() || roots[i].promise != p) return;
  roots[i] = roots.back();
  // The entry moved into the gap must learn its new slot, or its own removal would find no match:
  // removing index 0 of three moves index 2 to 0.
  roots[i].promise->detached_index = i;
  roots.pop_back();
  p->detached_in = nullptr;
}

void destroy_owned_tasks(OwnedTasks* tasks) {
  // Frames may end other tasks of this owner as they are destroyed; take them one at a time.
  while (!tasks->roots.empty()) {
    OwnedTasks::Root r = tasks->roots.back();
    tasks->roots.pop_back();
    r.promise->detached_in = nullptr;
    r.handle.destroy();
    note_detached_ended();
  }
  delete tasks;
}

}  // namespace eng::detail
