// Start-up of both programs on Windows, where the C library translates line
// ends and parses options otherwise: set there so that the programs read and
// write the same bytes as everywhere else. Elsewhere there is nothing to do.
#pragma once

#ifdef _WIN32
#include <fcntl.h>

// textinput: standard input is a text file (CR LF read as LF); otherwise it
// is read byte for byte. Also strips the directory and ".exe" from argv[0].
void winstart(char **argv, bool textinput);
// The flag of open() that reads a file as winstart's text input.
constexpr int textmode = _O_TEXT;
#else
inline void winstart(char **, bool) {}
constexpr int textmode = 0;
#endif
