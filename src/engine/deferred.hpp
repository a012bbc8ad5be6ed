#pragma once
// The queue of calls run at the end of the frame, after process and timers, before frees.
#include <functional>
#include <memory>

namespace eng {

// Queues fn for the end of this frame. With an owner, the call is dropped if the owner is
// gone by then.
void call_deferred(std::function<void()> fn, std::weak_ptr<const void> owner = {});
// Runs queued calls until the queue is empty (calls queued meanwhile run too, with a bound on
// rounds so that a call that re-queues itself cannot hang the frame). Returns calls run.
size_t flush_deferred();
size_t deferred_pending();
// Drops everything queued (between tests).
void clear_deferred();

}  // namespace eng
