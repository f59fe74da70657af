// 64-bit file offsets on every POSIX system, 32-bit ones included, so that a judged file of 2 GiB
// or more opens, reads and is measured like any other. Every POSIX platform file includes it
// before any system header, as the macro must come first; the single-file sources define it at
// their top. A build where off_t stays 32 bits wide is refused.
#pragma once

#if !defined(_WIN32)
#if !defined(_FILE_OFFSET_BITS)
// NOLINTNEXTLINE(bugprone-reserved-identifier): the C library's own switch, defined as it asks
#define _FILE_OFFSET_BITS 64
#endif
#include <sys/types.h>

static_assert(sizeof(off_t) == 8,
              "off_t is 32 bits wide: files of 2 GiB or more would not open; define "
              "_FILE_OFFSET_BITS=64 before any system header");
#endif
