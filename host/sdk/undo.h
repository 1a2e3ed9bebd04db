// Undo. While a hold is open, whatever changes puts a record of its old state on it; accepting the
// hold makes those records one step of the undo list.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace host {

// Keep what a record acts on in a Ref or a Weak: it may be undone long afterwards.
class RestoreObj {
 public:
  virtual ~RestoreObj() = default;
  // isUndo is false when the hold is cancelled, so that no redo will follow.
  virtual void Restore(bool isUndo) = 0;
  virtual void Redo() = 0;
  // The hold was accepted or cancelled.
  virtual void EndHold() {}
};

class Hold {
 public:
  // Holds do not nest: Begin within an open hold continues it.
  void Begin();
  // Whether changes are being recorded.
  bool Holding() const { return open_ && suspended_ == 0; }
  // Both drop the record when nothing is being recorded.
  void Put(std::unique_ptr<RestoreObj> record);
  // A record that both undoes and redoes by exchanging the present state for the one it keeps.
  void PutSwap(std::function<void()> swap);
  void Accept(const std::string& name);
  void Cancel();

  void Suspend() { ++suspended_; }
  void Resume() { --suspended_; }

  // For the host. A name is empty when there is no such step.
  bool Undo();
  bool Redo();
  std::string UndoName() const { return done_.empty() ? "" : done_.back().name; }
  std::string RedoName() const { return undone_.empty() ? "" : undone_.back().name; }
  void Clear();
  // Told after each change of the list: a step accepted, undone or redone, or the list cleared.
  void SetListener(std::function<void()> changed) { listener_ = std::move(changed); }

 private:
  struct Step {
    std::string name;
    std::vector<std::unique_ptr<RestoreObj>> records;
  };
  Step Close();
  void Tell() const {
    if (listener_) listener_();
  }

  Step current_;
  std::vector<Step> done_, undone_;
  std::function<void()> listener_;
  bool open_ = false;
  int suspended_ = 0;
};

extern Hold theHold;

// Nothing is recorded during its life.
class SuspendHold {
 public:
  SuspendHold() { theHold.Suspend(); }
  ~SuspendHold() { theHold.Resume(); }
  SuspendHold(const SuspendHold&) = delete;
  SuspendHold& operator=(const SuspendHold&) = delete;
};

// A hold that is cancelled unless it was accepted.
class ScopedHold {
 public:
  ScopedHold() { theHold.Begin(); }
  ~ScopedHold() { theHold.Cancel(); }
  ScopedHold(const ScopedHold&) = delete;
  ScopedHold& operator=(const ScopedHold&) = delete;

  void Accept(const std::string& name) { theHold.Accept(name); }
};

}  // namespace host
