#pragma once

namespace lajota::store::testing {

// The option that makes the test program a lock holder instead of running the tests.
inline constexpr char kHoldLockOption[] = "--hold-lock";

// The lock holder: takes the single-copy lock of `folder`, prints "held" (or
// "not held") on its own line, then waits to be killed, for a minute at most.
int holdLockUntilKilled(const char* folder);

}  // namespace lajota::store::testing
