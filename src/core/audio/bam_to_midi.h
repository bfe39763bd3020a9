// BAM, the kit's own format for FM music, which the mixer can only play as MIDI. After the
// signature "CBMF" it is a stream of command bytes, whose low half n is a channel or a label:
//
//   0n end          1n note: note on     2n note off            3n patch: instrument
//   4n nothing      5n label             6n count: jump         7n return
//   80..FF wait for 1..128 units
//
// A jump's count is how often to repeat; 254 means never, and 255 makes it a call.
#pragma once

#include "core/base/path.h"

namespace keldrave {

// An empty `midi_file` means `bam_file` + ".mid". Writes nothing unless the input is a BAM song.
void bam_to_midi(const Path& bam_file, const Path& midi_file);

}  // namespace keldrave
