/*
 * Loads the text and caption of a box from the string table into stack buffers and hands them to
 * MessageBoxW. When either string fails to load, showUnexpectedError takes over; it tries two
 * strings of its own and then falls back on literals, so some message appears even without a
 * string table.
 */
#include "app/messages_win.h"

#include "app/app_state_win.h"
#include "resources/resource_ids.h"

namespace tricklet {

namespace {
constexpr int STRING_CAPACITY = 256;
}

int showMessage(const wchar_t* firstLine, HWND owner, int textId, int captionId, UINT icon) {
  // Room for a first line cut at 259 characters, its line break and a loaded string; LoadStringW
  // counts its terminator within the 256 it is given.
  wchar_t text[FIRST_LINE_LIMIT + 2 + STRING_CAPACITY + 1];
  int length = 0;
  if (firstLine) {
    while (length < FIRST_LINE_LIMIT && firstLine[length]) {
      text[length] = firstLine[length];
      ++length;
    }
    text[length++] = L'\r';
    text[length++] = L'\n';
  }
  text[length] = 0;
  const int textLength = LoadStringW(app.appInstance, textId, text + length, STRING_CAPACITY);
  wchar_t caption[STRING_CAPACITY];
  const int captionLength = LoadStringW(app.appInstance, captionId, caption, STRING_CAPACITY);
  if (textLength == 0 || captionLength == 0) {
    showUnexpectedError(owner);
    return 0;
  }
  return MessageBoxW(owner, text, caption, icon);
}

void showUnexpectedError(HWND owner) {
  wchar_t text[STRING_CAPACITY];
  wchar_t caption[STRING_CAPACITY];
  if (LoadStringW(app.appInstance, IDS_UNEXPECTED_ERROR, text, STRING_CAPACITY) &&
      LoadStringW(app.appInstance, IDS_ERROR, caption, STRING_CAPACITY))
    MessageBoxW(owner, text, caption, MB_ICONERROR);
  else
    MessageBoxW(owner, L"Unexpected error.", L"Error", MB_ICONERROR);
}

void showStartupError() {
  showMessage(nullptr, nullptr, IDS_STARTUP_FAILED, IDS_ERROR, MB_ICONERROR);
}

INT_PTR CALLBACK aboutDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
  switch (message) {
    case WM_INITDIALOG:
      return TRUE;
    case WM_COMMAND:
      // IDCANCEL also arrives from the Esc key and the close box, so both end the dialog too.
      if (LOWORD(wParam) == IDOK || LOWORD(wParam) == IDCANCEL) EndDialog(dialog, 0);
      return TRUE;
  }
  return FALSE;
}

void runAboutDialog(HWND owner) {
  DialogBoxParamW(app.appInstance, MAKEINTRESOURCEW(IDD_ABOUT), owner, aboutDialogProc, 0);
}

}  // namespace tricklet
