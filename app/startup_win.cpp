/*
 * Brings the program up in a fixed order and then pumps messages until it quits. Resources come
 * first, because the window class takes its brush and the window its client size from app; the
 * worker follows the window to which its outcomes are posted. A failure in any of these steps
 * shows the start-up error and gives exit code 1.
 */
#include "app/startup_win.h"

#include <string>

#include "app/app_state_win.h"
#include "app/command_line.h"
#include "app/drawing_resources_win.h"
#include "app/game_list_win.h"
#include "app/main_window_win.h"
#include "app/messages_win.h"
#include "resources/resource_ids.h"

namespace tricklet {

namespace {
constexpr DWORD MAIN_WINDOW_STYLE = WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX;
}

// Does the work of a C runtime entry: it finds the command tail and show command itself, and
// leaves through ExitProcess since there is no caller to return to.
void processEntry() {
  const wchar_t* tail = skipProgramName(GetCommandLineW());
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  GetStartupInfoW(&startup);
  // wShowWindow has a meaning only when the flag says the launching process set it.
  const int showCommand =
      (startup.dwFlags & STARTF_USESHOWWINDOW) ? startup.wShowWindow : SW_SHOWDEFAULT;
  ExitProcess(static_cast<UINT>(appMain(GetModuleHandleW(nullptr), tail, showCommand)));
}

bool registerMainWindowClass(HINSTANCE instance) {
  WNDCLASSEXW windowClass{};
  windowClass.cbSize = sizeof windowClass;
  windowClass.lpfnWndProc = mainWindowProc;
  windowClass.hInstance = instance;
  windowClass.hIcon = static_cast<HICON>(
      LoadImageW(instance, MAKEINTRESOURCEW(IDI_TRICKLET), IMAGE_ICON, 0, 0, LR_DEFAULTSIZE));
  windowClass.hIconSm = static_cast<HICON>(LoadImageW(instance, MAKEINTRESOURCEW(IDI_TRICKLET),
                                                      IMAGE_ICON, GetSystemMetrics(SM_CXSMICON),
                                                      GetSystemMetrics(SM_CYSMICON), 0));
  windowClass.hCursor = static_cast<HCURSOR>(
      LoadImageW(nullptr, IDC_ARROW, IMAGE_CURSOR, 0, 0, LR_DEFAULTSIZE | LR_SHARED));
  windowClass.hbrBackground = app.draw.feltBrush;
  windowClass.lpszClassName = MAIN_WINDOW_CLASS;
  return RegisterClassExW(&windowClass) != 0;
}

HWND createMainWindow(HINSTANCE instance) {
  // The geometry gives the client area, so the rectangle is grown by the frame and caption. Its
  // left and top turn negative, which is why the size is taken as differences.
  RECT outer = {0, 0, app.geometry.clientWidth, app.geometry.clientHeight};
  AdjustWindowRectEx(&outer, MAIN_WINDOW_STYLE, FALSE, 0);
  wchar_t title[64];
  if (LoadStringW(instance, IDS_PROGRAM_NAME, title, 64) == 0) title[0] = 0;
  // The window procedure already receives messages inside CreateWindowExW, before this assignment
  // is made.
  app.mainWindow = CreateWindowExW(0, MAIN_WINDOW_CLASS, title, MAIN_WINDOW_STYLE, CW_USEDEFAULT,
                                   CW_USEDEFAULT, outer.right - outer.left,
                                   outer.bottom - outer.top, nullptr, nullptr, instance, nullptr);
  return app.mainWindow;
}

void openCommandLineFile(const wchar_t* commandTail) {
  const std::wstring path = commandLinePath(commandTail);
  if (!path.empty()) openDealFile(path.c_str());
}

int runMessageLoop(HACCEL accelerators) {
  MSG message;
  // GetMessageW returns 0 for WM_QUIT, whose wParam is the exit code, and -1 on an error; both end
  // the loop.
  while (GetMessageW(&message, nullptr, 0, 0) > 0) {
    // A modeless dialog gets its Tab, Enter and Esc handling only through this call, and a message
    // it has handled must not be dispatched again.
    if (app.loadDealDialog && IsDialogMessageW(app.loadDealDialog, &message)) continue;
    if (TranslateAcceleratorW(app.mainWindow, accelerators, &message)) continue;
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
  return static_cast<int>(message.wParam);
}

int appMain(HINSTANCE instance, const wchar_t* commandTail, int showCommand) {
  if (!initResources(instance) || !registerMainWindowClass(instance) ||
      !createMainWindow(instance)) {
    showStartupError();
    return 1;
  }
  // Exact trick counts, not only the levels: the panel gives each cell's tricks and the par.
  app.game.engine.contractTableBound = 13;
  if (!app.game.worker.startWorker()) {
    DestroyWindow(app.mainWindow);
    showStartupError();
    return 1;
  }
  ShowWindow(app.mainWindow, showCommand);
  HACCEL accelerators = LoadAcceleratorsW(instance, MAKEINTRESOURCEW(IDA_MAIN));
  openCommandLineFile(commandTail);
  return runMessageLoop(accelerators);
}

}  // namespace tricklet
