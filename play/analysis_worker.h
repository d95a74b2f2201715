// The analysis worker: one thread that runs the engine's jobs, a stop protocol that never
// misses the worker's confirmation, and a notification when a job ends. The notification
// is a seam: the program turns it into a window message, tests record the calls.
//
// A worker whose thread was never started runs each job inline, inside signalJob, and then
// notifies exactly as the thread would; the command-line tool and deterministic tests rely
// on this.
#pragma once

#include <atomic>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

namespace tricklet {

struct Engine;
struct Game;

// How a job that the main thread did not stop ended.
enum class AnalysisOutcome {
  DONE,    // its results are complete
  FAILED,  // the engine ran out of memory (jobError) and gave up
};

// Called on the worker's thread (or inline) once per job that was not stopped by the main
// thread.
using AnalysisNotify = std::function<void(AnalysisOutcome outcome)>;

class AnalysisWorker {
 public:
  AnalysisWorker(Engine& engine, AnalysisNotify notify);
  AnalysisWorker(const AnalysisWorker&) = delete;
  AnalysisWorker& operator=(const AnalysisWorker&) = delete;
  // Stops a running job and ends the thread (the program itself never destroys its worker).
  ~AnalysisWorker();

  // Starts the thread (once; later calls only report it running); false when the system
  // refused it.
  bool startWorker();
  // Returns when no job is running; asks the running one to stop first.
  void stopAnalysis();
  // jobRunning := 1 and wake the worker; the caller has prepared the engine and found the
  // worker idle (stopAnalysis) in the same operation.
  void signalJob();
  // Returns once the last job signalled has ended and its notification has been delivered,
  // without asking it to stop: for callers that wait for results rather than messages.
  void waitUntilIdle() const;

 private:
  void workerLoop();
  void runJob();

  Engine& engine;
  AnalysisNotify notify;
  std::mutex workerLock;  // hands jobRunning and the engine's stopRequested between threads
  std::mutex eventLock;   // with jobSignalled and wakeUp: an auto-reset event
  std::condition_variable wakeUp;
  bool jobSignalled = false;
  bool shuttingDown = false;
  std::atomic<int> jobRunning{0};
  // 1 from signalJob until the job's notification step is over: jobRunning alone clears
  // just before the message goes out.
  std::atomic<int> jobInFlight{0};
  std::thread thread;
};

// Both require that no job runs.
void startContractTableJob(Game& game);
void startCardValuesJob(Game& game);

}  // namespace tricklet
