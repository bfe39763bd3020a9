// Runs each case in a fresh temporary folder, which is also its current folder and its TEMP. Unless
// the program talks to a real window, each case also starts from the state of a new process.

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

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

}  // namespace

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new FolderForEachCase);
    return RUN_ALL_TESTS();
}
