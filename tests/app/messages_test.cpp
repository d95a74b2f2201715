/*
 * Drives the program's message boxes and its About box on real windows and checks what they show.
 * Each check goes through a script: it is armed first, then the call that opens the box runs, and
 * the script copies the box's texts and posts the command that closes it. Only after the script
 * has finished are the copied texts compared, so a failed comparison leaves no box open.
 */
#include <algorithm>

#include "about_version.h"
#include "app/messages_win.h"
#include "app_fixture.h"
#include "resources/resource_ids.h"

namespace tricklet::testing {
namespace {

struct Shown {
  std::wstring caption;
  std::wstring text;
};

// Runs show inside a script that reads the first box with the caption and closes it.
template <typename Show>
Shown captureBox(const wchar_t* caption, WPARAM closeWith, Show show) {
  Shown shown;
  DialogScript script;
  script.on(caption, [&](HWND box) {
    shown = {windowText(box), staticTexts(box)};
    // Posted, not sent, so this handler returns before the box acts on the command and closes.
    PostMessageW(box, WM_COMMAND, closeWith, 0);
  });
  script.start();
  show();
  // The handler fills shown through a reference, so the script must be done before shown is
  // returned.
  script.expectFinished();
  return shown;
}

using Messages = MainWindowTest;

TEST_F(Messages, TextAndCaptionComeFromTheStringTableWithAnOptionalFirstLine) {
  int result = 0;
  Shown shown = captureBox(L"Open File Error", IDOK, [&] {
    result = showMessage(L"C:\\deals\\x.pbn", app.mainWindow, IDS_FILE_NOT_READ,
                         IDS_OPEN_FILE_ERROR, MB_ICONERROR);
  });
  EXPECT_EQ(result, IDOK);
  EXPECT_EQ(shown.text, L"C:\\deals\\x.pbn\r\nFile could not be read.\n");

  const std::wstring longLine(300, L'x');
  shown = captureBox(L"Error", IDOK, [&] {
    showMessage(longLine.c_str(), app.mainWindow, IDS_STARTUP_FAILED, IDS_ERROR, MB_ICONERROR);
  });
  // Of the 300 characters put in, 259 come out before the line break: an overlong first line is
  // cut, and the table's text still follows it.
  EXPECT_EQ(shown.text.find(std::wstring(259, L'x') + L"\r\nUnexpected error during"), 0u);
}

TEST_F(Messages, AMissingStringShowsTheFallbackAndReturnsZero) {
  // Starts at -1 so that the expected 0 can only come from the call.
  int result = -1;
  const Shown shown = captureBox(L"Error", IDOK, [&] {
    result = showMessage(nullptr, app.mainWindow, 4000, IDS_ERROR, MB_ICONWARNING);
  });
  EXPECT_EQ(result, 0);
  EXPECT_EQ(shown.text, L"Unexpected Error.\n");
}

BOOL CALLBACK checkTextFits(HWND child, LPARAM) {
  const std::wstring text = windowText(child);
  RECT client{};
  GetClientRect(child, &client);
  HDC dc = GetDC(child);
  HGDIOBJ previous =
      SelectObject(dc, reinterpret_cast<HFONT>(SendMessageW(child, WM_GETFONT, 0, 0)));
  SIZE size{};
  GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &size);
  SelectObject(dc, previous);
  ReleaseDC(child, dc);
  EXPECT_LE(size.cx, client.right) << "does not fit on its line";
  return TRUE;
}

TEST_F(Messages, TheSystemMenuOpensTheAboutBox) {
  // Both commands have to close the box; if one did not, the opening call would not come back.
  for (WPARAM closeWith : {IDOK, IDCANCEL}) {
    const Shown shown = captureBox(
        L"About", closeWith, [&] { SendMessageW(app.mainWindow, WM_SYSCOMMAND, ID_ABOUT, 0); });
    EXPECT_EQ(shown.text.find(L"" ABOUT_PROGRAM_VERSION "\n"), 0u) << shown.text;
    EXPECT_EQ(std::count(shown.text.begin(), shown.text.end(), L'\n'), 2) << shown.text;
  }
  DialogScript script;
  script.on(L"About", [&](HWND about) {
    EnumChildWindows(about, checkTextFits, 0);
    PostMessageW(about, WM_COMMAND, IDOK, 0);
  });
  script.start();
  SendMessageW(app.mainWindow, WM_SYSCOMMAND, ID_ABOUT, 0);
  script.expectFinished();
}

}  // namespace
}  // namespace tricklet::testing
