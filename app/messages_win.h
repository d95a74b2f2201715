// Every message the program shows: a standard box whose text and caption come from the
// string table by number, with a fallback when a string is missing; and the About dialog.
#pragma once

#include <windows.h>

namespace tricklet {

constexpr int FIRST_LINE_LIMIT = 259;

// firstLine may be null. Returns the box's result, or 0 when the fallback was shown.
int showMessage(const wchar_t* firstLine, HWND owner, int textId, int captionId, UINT icon);
void showUnexpectedError(HWND owner);
void showStartupError();

INT_PTR CALLBACK aboutDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
void runAboutDialog(HWND owner);

}  // namespace tricklet
