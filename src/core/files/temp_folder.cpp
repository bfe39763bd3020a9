/*
 * Picks a writable place, makes a new folder there and removes it when the run ends. The
 * constructor records the folder in folders_in_use, and either the destructor or the quick-exit
 * handler deletes it. The handler has to work from that set, because a quick exit does not run the
 * destructor.
 */
#include "core/files/temp_folder.h"

#include <cstdlib>
#include <optional>
#include <set>
#include <string>
#include <system_error>

#include "core/backend/system.h"
#include "core/base/debug_log.h"
#include "core/base/random.h"
#include "core/files/game_paths.h"
#include "core/files/scratch_file.h"

namespace keldrave {
namespace {

constexpr int name_numbers = 1000;
constexpr int max_attempts = 10 * name_numbers;

std::set<Path> folders_in_use;

Path root_folder() {
    return list_drives().front();
}

Path first_writable_folder() {
    const std::optional<Path> candidates[] = {environment_variable("TEMP"),
                                              environment_variable("TMP"), system_temp_folder(),
                                              executable_folder()};
    for (const std::optional<Path>& folder : candidates) {
        std::error_code error;
        // The probe file belongs to a temporary object, so it is deleted again before the folder
        // is returned. An unset variable is skipped.
        if (folder && ScratchFile(*folder / "writetest").file()) {
            return std::filesystem::absolute(*folder, error);
        }
    }
    debug_log("Unable to find any writable temp dir");
    return root_folder();
}

std::string draw_folder_name() {
    const LocalTime now = local_time();
    return fmt::format("keldrave{:04}{:02}{:02}{:02}{:02}{:02}.{}.tmp", now.year, now.month,
                       now.day, now.hour, now.minute, now.second, random_below(name_numbers));
}

void remove_folder(const Path& folder) {
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
}

// A quick exit unwinds nothing. It is how the program ends when its display goes away.
void remove_at_quick_exit(const Path& folder) {
    // The static initialiser registers the handler on the first call alone. The handler reads the
    // set when it runs, so folders added later are covered too.
    [[maybe_unused]] static const int once = std::at_quick_exit([] {
        for (const Path& in_use : folders_in_use) remove_folder(in_use);
    });
    folders_in_use.insert(folder);
}

}  // namespace

Path choose_temp_folder() {
    return first_writable_folder() / draw_folder_name();
}

TemporaryFolder::TemporaryFolder() {
    temp_dir = choose_temp_folder();
    for (int attempt = 0; attempt < max_attempts; ++attempt) {
        const FolderCreation outcome = make_private_folder(temp_dir);
        if (outcome == FolderCreation::created) {
            created_ = temp_dir;
            remove_at_quick_exit(created_);
        }
        // Another name helps only when this one was taken. After any other failure temp_dir keeps
        // the name, but created_ stays empty.
        if (outcome != FolderCreation::name_taken) return;
        temp_dir.replace_filename(draw_folder_name());
    }
    // Someone has taken every name on purpose; go where they cannot.
    temp_dir = root_folder() / draw_folder_name();
}

TemporaryFolder::~TemporaryFolder() {
    // An empty created_ was never put in the set, so erase returns 0 and nothing is deleted.
    if (folders_in_use.erase(created_) > 0) remove_folder(created_);
}

}  // namespace keldrave
