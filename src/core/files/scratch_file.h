// A new file under a name that nothing else had, so that nothing is overwritten and no link is
// followed. It is deleted with this object unless it has been renamed.
#pragma once

#include "core/base/path.h"
#include "core/files/binary_file.h"

namespace keldrave {

class ScratchFile {
public:
    // Creates `stem` + ".tmp", or `stem` + a number + ".tmp" when that is taken.
    explicit ScratchFile(const Path& stem);
    ~ScratchFile();
    ScratchFile(const ScratchFile&) = delete;
    ScratchFile& operator=(const ScratchFile&) = delete;

    // Not open when no file could be created.
    BinaryFile& file() { return file_; }

    // Takes the place and the permissions of `target` in one step.
    bool rename_to(const Path& target);

private:
    Path path_;
    BinaryFile file_;
};

}  // namespace keldrave
