// The seam to the standard streams of a console program: whether messages go to a
// terminal (where a progress line makes sense), and binary standard input and output, so
// that file bytes pass through unchanged (no line-end translation on Windows).
#pragma once

namespace tricklet {

bool standardErrorIsTerminal();
void useBinaryStandardStreams();

}  // namespace tricklet
