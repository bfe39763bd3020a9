// Page files: the full-screen pictures of the backdrop (".mxs") and tile-set (".til") lumps.
#pragma once

#include "core/base/path.h"

namespace keldrave {

Path backdrop_file();
Path tileset_file();

// Reads picture n into a page. An unreadable file leaves the page as it is; a picture that the
// file does not hold is logged and gives a blank page.
void loadpage(const Path& file, int n, int page);

}  // namespace keldrave
