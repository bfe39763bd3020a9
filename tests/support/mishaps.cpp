/*
 * Brings trouble on file-writing code through resource limits, user ids and signals, and measures
 * what a piece of work takes in time and memory.
 */
#include "support/mishaps.h"

#include <csignal>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <thread>

#include <grp.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include "support/child_process.h"

namespace keldrave::test {

void fill_disk(std::size_t bytes_left) {
    // With the signal ignored, a write past the limit fails with an error instead of ending the
    // process.
    std::signal(SIGXFSZ, SIG_IGN);
    const rlimit limit = {bytes_left, bytes_left};
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limit), 0);
}

void become_ordinary_user() {
    constexpr int nobody = 65534;
    if (geteuid() != 0) return;
    ASSERT_EQ(chown(".", nobody, nobody), 0);
    // The files must change hands before the process gives up root, which it needs for this.
    // `lchown` changes a link itself and not its target.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(".")) {
        ASSERT_EQ(lchown(entry.path().c_str(), nobody, nobody), 0);
    }
    // The groups go first, because after `setuid` the process may no longer change them.
    ASSERT_TRUE(setgroups(0, nullptr) == 0 && setgid(nobody) == 0 && setuid(nobody) == 0);
}

Duration time_taken(const std::function<void()>& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::steady_clock::now() - start;
}

namespace {

std::int64_t peak_resident_bytes() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        // The value is in kB, and `stoll` skips the blanks and stops at the unit: 2048 kB becomes
        // 2097152.
        if (line.starts_with("VmHWM:")) return std::stoll(line.substr(6)) * 1024;
    }
    ADD_FAILURE() << "no VmHWM in /proc/self/status";
    return 0;
}

}  // namespace

std::int64_t memory_taken(const std::function<void()>& work) {
    const std::int64_t before = peak_resident_bytes();
    work();
    return peak_resident_bytes() - before;
}

bool kill_during(const std::function<void()>& work, Duration span) {
    // Static, so that repeated calls draw different moments from the one seed.
    static std::mt19937 generator(testing::UnitTest::GetInstance()->random_seed());
    const Duration delay(std::uniform_int_distribution<Duration::rep>(0, span.count())(generator));

    // The child keeps the time itself, so that a busy machine cannot put off its start.
    ChildProcess child([&] {
        std::thread([delay] {
            std::this_thread::sleep_for(delay);
            kill(getpid(), SIGKILL);
        }).detach();
        work();
    });
    // Work that ends before the delay is over gives 0, as the child's exit takes the sleeping
    // thread with it.
    EXPECT_TRUE(child.wait() == 0 || child.wait() == -SIGKILL) << child.wait();
    return child.wait() == -SIGKILL;
}

}  // namespace keldrave::test
