// The short warning tone of a failed check and the blocking wait that goes with it.
#pragma once

namespace checker {

// Sounds a tone of `hertz` for `milliseconds` on the console, blocking for the whole time even
// where no tone can be made.
void SoundTone(int hertz, int milliseconds);

}  // namespace checker
