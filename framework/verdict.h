// The one routine every run ends in: it completes the verdict, reports it on the console or in
// the result file, and ends the process.
#pragma once

#include "framework/common.h"

[[noreturn]] void Conclude(const ShortString& comment, ResultNumber n);
