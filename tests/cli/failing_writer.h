// The system's file writer with one step made to fail, as a full disk or a refused rename
// would; a failing write first writes half of its bytes.
#pragma once

#include "platform/file_writer.h"

namespace tricklet::cli::testing {

enum class FailingStep { NONE, CREATE, WRITE, FINISH, REPLACE };

class FailingWriter final : public FileWriter {
 public:
  explicit FailingWriter(FailingStep failing) : failing(failing) {}
  bool create(const PathText& path, const PathText& target) override {
    return failing != FailingStep::CREATE && system.create(path, target);
  }
  bool write(const unsigned char* bytes, std::size_t count) override {
    if (failing != FailingStep::WRITE) return system.write(bytes, count);
    system.write(bytes, count / 2);
    return false;
  }
  bool finish() override {
    if (failing != FailingStep::FINISH) return system.finish();
    system.abandon();
    return false;
  }
  void abandon() override { system.abandon(); }
  bool replace(const PathText& from, const PathText& to) override {
    return failing != FailingStep::REPLACE && system.replace(from, to);
  }
  void remove(const PathText& path) override { system.remove(path); }

 private:
  FailingStep failing;
  SystemFileWriter system;
};

}  // namespace tricklet::cli::testing
