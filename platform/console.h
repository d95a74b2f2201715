// The seam to the standard streams of a console program: whether messages go to a
// terminal (where a progress line makes sense), and binary standard input and output, so
// that file bytes pass through unchanged (no line-end translation on Windows), and a
// console that shows the UTF-8 the tool prints (names and descriptions).
#pragma once

namespace tricklet {

bool standardErrorIsTerminal();
void useBinaryStandardStreams();
void useUtf8Console();

}  // namespace tricklet
