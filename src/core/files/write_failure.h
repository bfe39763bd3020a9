// For long work whose later writes are only right if all the earlier ones were made.
#pragma once

#include <functional>

namespace keldrave {

// Runs the work, and abandons it at the first write to any file that fails. Returns whether it
// came to its end.
bool run_until_write_fails(const std::function<void()>& work);

// The writers call this. It returns unless such work is running.
void report_write_failure();

}  // namespace keldrave
