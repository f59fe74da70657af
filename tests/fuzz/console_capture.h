// The console of the fuzz builds, in place of platform/console_posix.cpp: what the checker shows
// is kept in memory for the harness to compare, as if standard error were a file.
#pragma once

#include <string>

// The bytes written since the last ClearConsole, colours dropped.
const std::string& CapturedConsole();
void ClearConsole();
