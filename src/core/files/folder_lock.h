// Lets copies of the program take turns at changing the files of a folder. It leaves nothing on
// the disk, and ends with its process however that ends.
#pragma once

#include "core/backend/system.h"
#include "core/base/path.h"

namespace keldrave {

class FolderLock {
public:
    // Waits for the turn, but gives up in time: the holder may be stopped, or stand at a prompt.
    // Locks may nest; one on the same folder as the lock around it shares that one's outcome.
    explicit FolderLock(const Path& folder);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    bool held() const { return held_; }

private:
    Path folder_;
    const FolderLock* outer_;
    Stream handle_;
    bool held_ = false;
};

}  // namespace keldrave
