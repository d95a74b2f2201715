// Text from files and input on its way to a terminal: control characters (escape sequences,
// bell, backspace) are shown as \xNN so that they cannot act on the terminal, and input
// echoed in a message is cut short, so that a huge line does not flood it.
#pragma once

#include <string>
#include <string_view>

namespace tricklet::cli {

constexpr std::size_t ECHO_LIMIT = 200;

// text with every byte below 0x20 and 0x7F written as \xNN (lower-case hex).
std::string printable(std::string_view text);

// The first ECHO_LIMIT bytes of text, printable, and "..." when there were more.
std::string echoed(std::string_view text);

}  // namespace tricklet::cli
