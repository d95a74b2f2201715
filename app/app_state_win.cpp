#include "app/app_state_win.h"

namespace tricklet {

AppState app;

// Runs on the worker thread: posting is the only thing it may do with a window.
void postAnalysisMessage(unsigned message) { PostMessageW(app.mainWindow, message, 0, 0); }

}  // namespace tricklet
