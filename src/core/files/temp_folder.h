// The folder that a run has to itself.
#pragma once

#include "core/base/path.h"

namespace keldrave {

// A name such as "keldrave20240131235959.7.tmp" in the first writable of TEMP, TMP, the system's
// temporary folder and the program's folder. It draws one random number and creates nothing.
Path choose_temp_folder();

// Makes a new folder that only its owner may enter and sets `temp_dir` to it. The folder goes
// when this object does, with all that is in it.
class TemporaryFolder {
public:
    TemporaryFolder();
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

private:
    Path created_;  // empty when no folder could be made
};

}  // namespace keldrave
