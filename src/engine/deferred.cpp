/*
 * Holds calls in one process-wide queue and runs them in rounds, each round taking what the
 * previous one queued.
 */
#include "engine/deferred.hpp"

#include <vector>

namespace eng {

namespace {
struct Call {
  std::function<void()> fn;
  std::weak_ptr<const void> owner;
  bool owned;
};
std::vector<Call>& queue() {
  static std::vector<Call> q;
  return q;
}
constexpr int MAX_ROUNDS = 64;
}  // namespace

void call_deferred(std::function<void()> fn, std::weak_ptr<const void> owner) {
  // Recorded now because an empty weak_ptr also reports expired; without the flag, ownerless calls
  // would be dropped.
  bool owned = !owner.expired();
  queue().push_back({std::move(fn), std::move(owner), owned});
}

size_t flush_deferred() {
  size_t ran = 0;
  for (int round = 0; round < MAX_ROUNDS && !queue().empty(); ++round) {
    std::vector<Call> batch;
    // Swapped out first, since a call may push to the queue during the loop.
    batch.swap(queue());
    for (Call& c : batch) {
      if (c.owned && c.owner.expired()) continue;
      c.fn();
      ++ran;
    }
  }
  return ran;
}

size_t deferred_pending() { return queue().size(); }
void clear_deferred() { queue().clear(); }

}  // namespace eng
