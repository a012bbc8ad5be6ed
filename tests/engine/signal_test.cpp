/*
 * Checks what Signal does when listeners are added or removed during an emit, when the owner of a
 * connection dies, and when calls are deferred until a flush.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/signal.hpp"

using namespace eng;

TEST(Signal, RunsInConnectionOrderAndSurvivesDisconnectDuringEmit) {
  Signal<int> sig;
  std::vector<std::string> log;
  // Declared before the first listener so that its lambda can capture it by reference; it is
  // filled in before the first emit.
  Connection second;
  sig.connect([&](int v) {
    log.push_back("a" + std::to_string(v));
    sig.disconnect(second);       // later listener removed mid-emit: not called
    sig.connect([&](int) { log.push_back("late"); });  // added mid-emit: not called now
  }, ConnectFlags::ONE_SHOT);
  second = sig.connect([&](int v) { log.push_back("b" + std::to_string(v)); });
  sig.connect([&](int v) { log.push_back("c" + std::to_string(v)); });
  sig.emit(1);
  sig.emit(2);
  EXPECT_EQ(log, (std::vector<std::string>{"a1", "c1", "c2", "late"}));
}

TEST(Signal, OwnerBoundAndDeferredConnections) {
  Signal<> sig;
  int owned_calls = 0, deferred_calls = 0;
  {
    Object owner;
    sig.connect(owner, [&] { ++owned_calls; });
    sig.emit();
  }
  sig.emit();  // owner gone
  EXPECT_EQ(owned_calls, 1);
  EXPECT_EQ(sig.connection_count(), 0u);

  clear_deferred();
  sig.connect([&] { ++deferred_calls; }, ConnectFlags::DEFERRED | ConnectFlags::ONE_SHOT);
  sig.emit();
  // The first emit used up the one-shot connection, so the flush makes one call, not two.
  sig.emit();
  EXPECT_EQ(deferred_calls, 0);
  flush_deferred();
  EXPECT_EQ(deferred_calls, 1);
}
