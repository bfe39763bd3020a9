/*
 * Chains nested locks through a shared pointer to the innermost one, so they must end in the
 * reverse order of their making.
 */
#include "core/files/folder_lock.h"

#include <filesystem>
#include <system_error>
#include <utility>

namespace keldrave {
namespace {

constexpr int patience_ms = 30000;

const FolderLock* innermost = nullptr;

}  // namespace

FolderLock::FolderLock(const Path& folder)
    : folder_(folder), outer_(std::exchange(innermost, this)) {
    std::error_code error;
    if (outer_ != nullptr && std::filesystem::equivalent(outer_->folder_, folder, error)) {
        // Takes over the outcome only: handle_ stays empty, and the outer lock goes on holding the
        // folder.
        held_ = outer_->held_;
    } else {
        handle_ = lock_folder(folder, patience_ms);
        held_ = handle_ != nullptr;
    }
}

FolderLock::~FolderLock() {
    innermost = outer_;
}

}  // namespace keldrave
