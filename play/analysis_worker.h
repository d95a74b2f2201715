// The analysis worker: one thread that runs the engine's jobs, a stop protocol that never
// misses the worker's confirmation, and a notification when a job ends. The notification
// is a seam: the program posts a window message, tests record the calls.
#pragma once

#include <atomic>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

namespace tricklet {

struct Engine;
struct Game;

// Private window messages (WM_APP + 0x6F and + 0x70), also the values passed to notify.
constexpr unsigned WM_ANALYSIS_DONE = 0x8000 + 0x6F;
constexpr unsigned WM_ANALYSIS_FAILED = 0x8000 + 0x70;

using AnalysisNotify = std::function<void(unsigned message)>;

class AnalysisWorker {
 public:
  AnalysisWorker(Engine& engine, AnalysisNotify notify);
  AnalysisWorker(const AnalysisWorker&) = delete;
  AnalysisWorker& operator=(const AnalysisWorker&) = delete;
  // Stops a running job and ends the thread (the program itself never destroys its worker).
  ~AnalysisWorker();

  bool startWorker();
  // Returns when no job is running; asks the running one to stop first.
  void stopAnalysis();
  // jobRunning := 1 and wake the worker; the caller has prepared the engine.
  void signalJob();

 private:
  void workerLoop();

  Engine& engine;
  AnalysisNotify notify;
  std::mutex workerLock;
  std::mutex eventLock;  // with jobSignalled and wakeUp: an auto-reset event
  std::condition_variable wakeUp;
  bool jobSignalled = false;
  bool shuttingDown = false;
  std::atomic<int> jobRunning{0};
  std::thread thread;
};

void startContractTableJob(Game& game);
void startCardValuesJob(Game& game);

}  // namespace tricklet
