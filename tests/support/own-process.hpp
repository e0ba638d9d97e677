#pragma once
/// For a test that needs what only a new process has, such as a library that reads its environment once.

namespace test {

/// Unless this process was started for the running test, runs that test alone in a new process of this program,
/// fails where it fails, and returns true: the test then returns. In the new process it returns false.
bool ran_in_own_process();

} // namespace test
