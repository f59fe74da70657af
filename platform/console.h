// The console the verdict is reported on: the controlling terminal where there is one, standard
// error otherwise. Text arrives in code page 866 and is shown in the terminal's own character
// set; colours are the PC text palette numbers. Nothing here ever fails or reports an error.
#pragma once

#include <cstddef>

namespace checker {

// Sets the foreground colour of what is written next (7, 10, 11, 12 or 14 of the PC palette).
void SetConsoleColour(int colour);

// Writes code page 866 bytes at the cursor, at once.
void ShowOnConsole(const char* bytes, std::size_t count);

// The open descriptor the report goes to, and whether it is a terminal (not standard error).
int ConsoleDescriptor();
bool ConsoleIsTerminal();

}  // namespace checker
