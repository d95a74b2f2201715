/*
 * Gathers the loaded game's board and the words kept as resources, has the title composed from
 * them and sets it on the main window.
 */
#include "app/window_title_win.h"

#include "app/app_state_win.h"
#include "app/window_title.h"
#include "resources/resource_ids.h"

namespace tricklet {

namespace {

std::wstring loadText(int id) {
  wchar_t text[64];
  const int length = LoadStringW(app.appInstance, id, text, 64);
  // LoadStringW returns 0 when it fails, which gives an empty string here.
  return std::wstring(text, length > 0 ? length : 0);
}

}  // namespace

void updateWindowTitle(const wchar_t* filePath) {
  const std::wstring title =
      composeWindowTitle(filePath ? filePath : L"", wideFromWindows1252(app.game.facts.board),
                         loadText(IDS_TITLE_BOARD), loadText(IDS_PROGRAM_NAME));
  SetWindowTextW(app.mainWindow, title.c_str());
}

}  // namespace tricklet
