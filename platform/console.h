// The seam to the standard streams of a console program: whether messages go to a
// terminal (where a progress line makes sense), and binary standard input and output, so
// that file bytes pass through unchanged (no line-end translation on Windows), and a
// console that shows the UTF-8 the tool prints (names and descriptions).
#pragma once

#include <string>
#include <vector>

namespace tricklet {

// The arguments after the program's name, as UTF-8. On Windows they come from the wide
// command line: argv holds them in the ANSI code page, which cannot name every file.
std::vector<std::string> utf8Arguments(int argc, char** argv);

bool standardErrorIsTerminal();
void useBinaryStandardStreams();
void useUtf8Console();

}  // namespace tricklet
