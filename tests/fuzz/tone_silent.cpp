// The tone of the fuzz builds, in place of platform/tone_posix.cpp: no sound and no wait, so a
// failure costs no 30 ms per input.
#include "platform/tone.h"

void checker::SoundTone(int /*hertz*/, int /*milliseconds*/) {}
