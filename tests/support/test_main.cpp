// Runs each case in a fresh temporary folder, which is also its current folder and its TEMP. Unless
// the program talks to a real window, each case also starts from the state of a new process. The
// tests of the real window run each case in a process of its own.

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

#ifdef KELDRAVE_PROCESS_PER_CASE
#include <algorithm>
#include <cstdio>
#include <random>
#include <sstream>
#include <vector>

#include <sys/wait.h>
#include <unistd.h>
#endif

#ifdef KELDRAVE_SCRIPTED_BACKEND
#include "support/fresh_start.h"
#endif

namespace {

namespace fs = std::filesystem;

class FolderForEachCase : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo& /*test*/) override {
        std::string name = (fs::temp_directory_path() / "keldrave-test-XXXXXX").string();
        if (mkdtemp(name.data()) == nullptr) throw std::runtime_error("cannot create " + name);
        folder_ = name;
        fs::current_path(folder_);
        fs::create_directory("temp");
        setenv("TEMP", (folder_ / "temp").c_str(), 1);
#ifdef KELDRAVE_SCRIPTED_BACKEND
        keldrave::test::start_as_new_process();
#endif
    }

    void OnTestEnd(const testing::TestInfo& /*test*/) override {
        fs::current_path(folder_.parent_path());
        unsetenv("TEMP");
        std::error_code ignored;
        fs::remove_all(folder_, ignored);
    }

    fs::path folder_;
};

#ifdef KELDRAVE_PROCESS_PER_CASE
// The real back-end keeps its window for as long as its process lives, as the program does, while
// each of these cases starts a display of its own. So a run of the whole program starts it again
// for each chosen case, one after the other, in the shuffled order where it is asked for.

constexpr const char* one_case_variable = "KELDRAVE_ONE_CASE";

// The output of one run of this program, with these arguments after its name.
std::string output_of(const std::string& program, const std::vector<std::string>& arguments) {
    std::string command = "'" + program + "'";
    for (const std::string& argument : arguments) command += " '" + argument + "'";
    std::string output;
    if (FILE* pipe = popen(command.c_str(), "r")) {
        for (int c = 0; (c = std::fgetc(pipe)) != EOF;) output += static_cast<char>(c);
        pclose(pipe);
    }
    return output;
}

// The full names of the cases that the filter chooses, as --gtest_list_tests lists them.
std::vector<std::string> chosen_cases(const std::string& program) {
    const std::string filter = "--gtest_filter=" + GTEST_FLAG_GET(filter);
    std::istringstream listing(output_of(program, {"--gtest_list_tests", filter}));
    std::vector<std::string> names;
    std::string suite;
    for (std::string line; std::getline(listing, line);) {
        const std::string name = line.substr(0, line.find("  #", 2));
        if (name.empty()) continue;
        if (name[0] != ' ') {
            suite = name;
        } else {
            names.push_back(suite + name.substr(name.find_first_not_of(' ')));
        }
    }
    return names;
}

bool passes_alone(const std::string& program, const std::string& name) {
    const pid_t child = fork();
    if (child == 0) {
        setenv(one_case_variable, "1", 1);
        const std::string filter = "--gtest_filter=" + name;
        execl(program.c_str(), program.c_str(), filter.c_str(), "--gtest_brief=1", nullptr);
        _exit(127);
    }
    int status = 0;
    return child > 0 && waitpid(child, &status, 0) == child && WIFEXITED(status) &&
           WEXITSTATUS(status) == 0;
}

int run_each_case_alone(const std::string& program) {
    std::vector<std::string> names = chosen_cases(program);
    if (GTEST_FLAG_GET(shuffle)) {
        std::shuffle(names.begin(), names.end(), std::mt19937(GTEST_FLAG_GET(random_seed)));
    }
    std::vector<std::string> failed;
    for (const std::string& name : names) {
        std::printf("[ RUN      ] %s\n", name.c_str());
        std::fflush(stdout);
        const bool passed = passes_alone(program, name);
        std::printf("[ %s ] %s\n", passed ? "     OK" : "FAILED ", name.c_str());
        if (!passed) failed.push_back(name);
    }
    std::vector<std::string> suites;
    for (const std::string& name : names) suites.push_back(name.substr(0, name.find('.')));
    std::ranges::sort(suites);
    const auto suite_count =
        std::distance(suites.begin(), std::unique(suites.begin(), suites.end()));
    std::printf("[==========] %zu tests from %td test suites ran, each in a process of its own.\n",
                names.size(), suite_count);
    std::printf("[  PASSED  ] %zu tests.\n", names.size() - failed.size());
    for (const std::string& name : failed) std::printf("[  FAILED  ] %s\n", name.c_str());
    return failed.empty() ? 0 : 1;
}
#endif

}  // namespace

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
#ifdef KELDRAVE_PROCESS_PER_CASE
    if (std::getenv(one_case_variable) == nullptr && !GTEST_FLAG_GET(list_tests)) {
        return run_each_case_alone(fs::read_symlink("/proc/self/exe").string());
    }
#endif
    testing::UnitTest::GetInstance()->listeners().Append(new FolderForEachCase);
    return RUN_ALL_TESTS();
}
