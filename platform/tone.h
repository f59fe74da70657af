// The short warning tone of a failed check and the blocking wait that goes with it.
#pragma once

namespace checker {

// The fuzz builds link tests/fuzz/tone_silent.cpp in place of the system's file.
// Sounds a tone of `hertz` for `milliseconds` on the console, blocking for the whole time even
// where no tone can be made.
void SoundTone(int hertz, int milliseconds);

}  // namespace checker
