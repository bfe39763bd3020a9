// What can befall a process that writes files. The first two last for the rest of the process, so
// they belong in a child.
#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>

namespace keldrave::test {

// No file can grow beyond this size.
void fill_disk(std::size_t bytes_left);

// Permissions mean nothing to root. So root hands the test's folder to another user, and becomes
// that user.
void become_ordinary_user();

using Duration = std::chrono::steady_clock::duration;

Duration time_taken(const std::function<void()>& work);

// How far the work raises the most memory that the process has held, in bytes. Run in a child, so
// that nothing held earlier has set that mark higher.
std::int64_t memory_taken(const std::function<void()>& work);

// Runs the work in a child process and kills it at a random moment within `span` of its start.
// Returns whether that cut it short. --gtest_random_seed chooses the moments.
bool kill_during(const std::function<void()>& work, Duration span);

}  // namespace keldrave::test
