/*
 * Holds the shared machinery of the window tests. Resources, window class and worker are set up
 * once per run, while each test makes and destroys its own main window around the global app
 * state. Input helpers send their message straight to the window and then drain the queue, but
 * analysis values come later and need waitForAnalysis. A dialog script advances on timer ticks,
 * which whatever message loop is running dispatches, a modal one included.
 */
#include "app_fixture.h"

#include "app/drawing_resources_win.h"
#include "app/game_list_win.h"
#include "app/startup_win.h"
#include "app/table_content.h"
#include "play/play_operations.h"

namespace tricklet::testing {

namespace {

// SetTimer hands its callback no user data, so tick finds its script here. One script can run at a
// time; null means none does.
DialogScript* runningScript = nullptr;

class ProgramEnvironment : public ::testing::Environment {
 public:
  void SetUp() override {
    HINSTANCE instance = GetModuleHandleW(nullptr);
    ASSERT_TRUE(initResources(instance));
    ASSERT_TRUE(registerMainWindowClass(instance));
    ASSERT_TRUE(app.game.worker.startWorker());
  }
};

const ::testing::Environment* const environment =
    ::testing::AddGlobalTestEnvironment(new ProgramEnvironment);

bool displayComplete() {
  const Game& game = app.game;
  // A negative playIndex means the contract table is on show. A full board waits until the table's
  // first cell, -1 while pending, reaches 0 or more; with fewer cards there is nothing to wait
  // for.
  if (game.play.playIndex < 0)
    return game.board.cardsPerHand < 13 || game.values.contractLevels[0][0] >= 0;
  return game.values.bestValue >= 0;
}

BOOL CALLBACK collectStatic(HWND child, LPARAM lParam) {
  wchar_t className[32];
  GetClassNameW(child, className, 32);
  const LONG type = GetWindowLongW(child, GWL_STYLE) & SS_TYPEMASK;
  if (lstrcmpiW(className, L"Static") == 0 && type != SS_ICON) {
    auto& texts = *reinterpret_cast<std::wstring*>(lParam);
    const std::wstring text = windowText(child);
    if (!text.empty()) texts += text + L"\n";
  }
  return TRUE;
}

}  // namespace

std::wstring testDataPath(const char* name) {
  const std::string path = std::string(TRICKLET_TEST_DATA) + "/app/" + name;
  return L"Z:" + std::wstring(path.begin(), path.end());
}

void pumpMessages() {
  MSG message;
  while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
    if (message.message == WM_QUIT) continue;
    if (app.loadDealDialog && IsDialogMessageW(app.loadDealDialog, &message)) continue;
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
}

void waitForAnalysis() {
  const DWORD deadline = GetTickCount() + 120000;
  while (!displayComplete()) {
    ASSERT_LT(GetTickCount(), deadline) << "the analysis did not arrive";
    // With no handles given, this sleeps until a message arrives, or for 20 ms at most before the
    // values are looked at again.
    MsgWaitForMultipleObjects(0, nullptr, FALSE, 20, QS_ALLINPUT);
    pumpMessages();
  }
  UpdateWindow(app.mainWindow);
  pumpMessages();
}

COLORREF pixelAt(int x, int y) {
  // Paint whatever is invalid first, or the pixel would show an earlier state.
  UpdateWindow(app.mainWindow);
  HDC dc = GetDC(app.mainWindow);
  const COLORREF colour = GetPixel(dc, x, y);
  ReleaseDC(app.mainWindow, dc);
  return colour;
}

void click(int x, int y) {
  SendMessageW(app.mainWindow, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(x, y));
  SendMessageW(app.mainWindow, WM_LBUTTONUP, 0, MAKELPARAM(x, y));
  pumpMessages();
}

void command(int id) {
  SendMessageW(app.mainWindow, WM_COMMAND, id, 0);
  pumpMessages();
}

void keyDown(WPARAM key) {
  SendMessageW(app.mainWindow, WM_KEYDOWN, key, 1);
  pumpMessages();
}

int contractCellLeft(Seat seat, Strain strain) {
  return contractRowLeft(app.geometry, seat, recordedContractRow(app.game)) + CELL_PITCH * strain;
}

HWND findDialog(const wchar_t* caption) {
  HWND window = FindWindowW(L"#32770", caption);
  DWORD process = 0;
  if (window) GetWindowThreadProcessId(window, &process);
  // FindWindowW searches the whole desktop, so a window of another process with the same caption
  // is turned away here.
  return window && process == GetCurrentProcessId() && IsWindowVisible(window) ? window : nullptr;
}

std::wstring windowText(HWND window) {
  wchar_t text[1024];
  GetWindowTextW(window, text, 1024);
  return text;
}

std::wstring staticTexts(HWND window) {
  std::wstring texts;
  EnumChildWindows(window, collectStatic, reinterpret_cast<LPARAM>(&texts));
  return texts;
}

DialogScript& DialogScript::then(Step step) {
  steps.push_back(std::move(step));
  return *this;
}

DialogScript& DialogScript::on(const wchar_t* caption, std::function<void(HWND)> act) {
  // Returning false makes tick try the step again. The lambda keeps the caption pointer, not its
  // text, so the string must outlive the script.
  return then([caption, act = std::move(act)] {
    HWND window = findDialog(caption);
    if (!window || !IsWindowEnabled(window)) return false;
    act(window);
    return true;
  });
}

void DialogScript::start() {
  runningScript = this;
  deadline = GetTickCount() + 30000;
  // Without a window the system picks the timer id, which KillTimer needs later.
  timer = SetTimer(nullptr, 0, 30, tick);
}

void CALLBACK DialogScript::tick(HWND, UINT, UINT_PTR, DWORD) {
  DialogScript* script = runningScript;
  if (!script) return;
  // The 30 seconds are shared by all steps, not granted to each.
  if (script->next < script->steps.size() && GetTickCount() > script->deadline) {
    // Leave every modal loop so that the test can report instead of hanging.
    script->timedOut = true;
    script->next = script->steps.size();
    for (HWND window; (window = GetActiveWindow()) && window != app.mainWindow;)
      if (!EndDialog(window, IDCANCEL) || !DestroyWindow(window)) break;
  }
  if (script->next >= script->steps.size()) {
    KillTimer(nullptr, script->timer);
    runningScript = nullptr;
    return;
  }
  // Steps post their commands: a modal loop that one opens runs after this tick returns.
  if (script->steps[script->next]()) ++script->next;
}

void DialogScript::expectFinished() {
  EXPECT_FALSE(timedOut) << "a dialog step waited in vain (step " << next << ")";
  EXPECT_EQ(next, steps.size());
  // After the last step there may have been no further tick to stop the timer. The tests' scripts
  // are locals, so the pointer must be cleared before they go.
  if (runningScript == this) {
    KillTimer(nullptr, timer);
    runningScript = nullptr;
  }
}

void MainWindowTest::SetUp() {
  closeDealFile(app.dealFile);
  ASSERT_NE(createMainWindow(GetModuleHandleW(nullptr)), nullptr);
  ShowWindow(app.mainWindow, SW_SHOWNORMAL);
  SetForegroundWindow(app.mainWindow);
  UpdateWindow(app.mainWindow);
  pumpMessages();
}

void MainWindowTest::TearDown() {
  // The worker reports to this window by message, so it stops before the window goes.
  app.game.worker.stopAnalysis();
  DestroyWindow(app.mainWindow);
  app.mainWindow = nullptr;
  pumpMessages();
}

void MainWindowTest::loadTable(const char* file) {
  openDealFile(testDataPath(file).c_str());
  pumpMessages();
  // An empty board would pass waitForAnalysis at once, so a failed load has to be caught here.
  ASSERT_EQ(game().board.cardsPerHand, 13);
  waitForAnalysis();
}

Point circleOf(int slot) { return valueCirclePlace(app.geometry, app.game, slot); }

}  // namespace tricklet::testing
