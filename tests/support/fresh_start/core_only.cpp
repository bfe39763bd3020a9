// For the test programs that link the core alone.

#include "support/fresh_start.h"
#include "support/fresh_start/core_part.h"

namespace keldrave::test {

void start_as_new_process() {
    start_core_as_new_process();
}

}  // namespace keldrave::test
