// The Windows tests of the program drive the real main window and dialogs of the test
// executable (which carries the program's resources): a fresh main window per test, the
// real analysis worker, messages pumped until the analysis shows, pixels read back from the
// window, and scripts that act inside the program's modal dialogs and message boxes.
#pragma once

#include <windows.h>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/app_state_win.h"

namespace tricklet::testing {

constexpr COLORREF FELT = RGB(0, 128, 0);
constexpr COLORREF BEST = RGB(0, 255, 0);
constexpr COLORREF WORSE = RGB(255, 32, 32);
constexpr COLORREF PENDING = RGB(255, 255, 32);
constexpr COLORREF NEUTRAL = RGB(192, 192, 192);
constexpr COLORREF BLACK = RGB(0, 0, 0);

// A path of the test data as Windows sees it under Wine ("Z:" before the Linux path).
std::wstring testDataPath(const char* name);

// Dispatches everything queued, the way the program's message loop does.
void pumpMessages();
// Pumps until the display shows complete values of the current position (the worker's
// WM_ANALYSIS_DONE handled), then lets the window paint.
void waitForAnalysis();

COLORREF pixelAt(int x, int y);

void click(int x, int y);
void command(int id);
void keyDown(WPARAM key);

// Left edge of a contract cell of the table as painted.
int contractCellLeft(Seat seat, Strain strain);
Point circleOf(int slot);

// A top-level dialog or message box of this process with the caption, or null.
HWND findDialog(const wchar_t* caption);
// The texts of a window's static text controls, one per line.
std::wstring staticTexts(HWND window);
std::wstring windowText(HWND window);

// Steps run one after another from a thread timer while the test is inside a modal loop of
// the program; each step waits until its window exists. Failures are kept for the test.
class DialogScript {
 public:
  using Step = std::function<bool()>;  // true once it has acted
  DialogScript& then(Step step);
  // Waits until the dialog or message box with the caption is up and enabled (no box over
  // it), then acts on it; the action posts whatever closes it.
  DialogScript& on(const wchar_t* caption, std::function<void(HWND)> act);
  // Starts the timer; run the program's modal operation after this.
  void start();
  // Every step ran, none timed out.
  void expectFinished();

 private:
  static void CALLBACK tick(HWND, UINT, UINT_PTR, DWORD);
  std::vector<Step> steps;
  std::size_t next = 0;
  DWORD deadline = 0;
  bool timedOut = false;
  UINT_PTR timer = 0;
};

// A fresh, visible main window for every test; the worker runs for the whole executable.
class MainWindowTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;
  Game& game() { return app.game; }
  const TableGeometry& geometry() { return app.geometry; }
  // Loads a one-game fixture and waits for the contract table.
  void loadTable(const char* file);
};

}  // namespace tricklet::testing
