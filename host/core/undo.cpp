/*
 * Gathers records in current_ from Begin until Accept or Cancel, then moves finished steps between
 * done_ and undone_. Accept makes a step of the records, while Cancel plays them back at once.
 * Undo and Redo refuse to run while a hold is open, and Restore serves both Undo and Cancel.
 */
#include "host/sdk/undo.h"

#include <utility>

#include "host/core/core.h"
#include "host/sdk/control.h"

namespace host {
namespace {

constexpr std::size_t kMaxSteps = 200;

// One function serves both ways, so it must exchange the live state with the kept one: each call
// then prepares the next.
class SwapRecord : public RestoreObj {
 public:
  explicit SwapRecord(std::function<void()> swap) : swap_(std::move(swap)) {}
  void Restore(bool) override { swap_(); }
  void Redo() override { swap_(); }

 private:
  std::function<void()> swap_;
};

// Putting a state back must neither record nor key anything.
struct Replaying {
  SuspendHold suspended;
  AnimateMode notAnimating{false};
};

void AnnounceRestored() {
  if (GetCOREInterface()) GetCore().BroadcastNotification(Notification::StateRestored);
}

void Restore(const std::vector<std::unique_ptr<RestoreObj>>& records, bool isUndo) {
  const Replaying replaying;
  // Newest first: if a value went 1, 2, 3, the records hold 1 and 2, and only this order ends at
  // 1.
  for (auto it = records.rbegin(); it != records.rend(); ++it) (*it)->Restore(isUndo);
  if (!records.empty()) AnnounceRestored();
}

}  // namespace

Hold theHold;

void Hold::Begin() { open_ = true; }

void Hold::Put(std::unique_ptr<RestoreObj> record) {
  if (Holding()) current_.records.push_back(std::move(record));
}

void Hold::PutSwap(std::function<void()> swap) {
  if (Holding()) Put(std::make_unique<SwapRecord>(std::move(swap)));
}

Hold::Step Hold::Close() {
  open_ = false;
  // The hold is closed and current_ emptied before any record hears of the end.
  Step step = std::exchange(current_, {});
  for (const auto& record : step.records) record->EndHold();
  return step;
}

void Hold::Accept(const std::string& name) {
  Step step = Close();
  // An empty step returns before undone_ is cleared, so a hold that changed nothing keeps the redo
  // list.
  if (step.records.empty()) return;
  step.name = name;
  undone_.clear();
  done_.push_back(std::move(step));
  // The 201st step pushes out the oldest.
  if (done_.size() > kMaxSteps) done_.erase(done_.begin());
  Tell();
}

void Hold::Cancel() { Restore(Close().records, false); }

bool Hold::Undo() {
  if (open_ || done_.empty()) return false;
  Step step = std::move(done_.back());
  done_.pop_back();
  Restore(step.records, true);
  undone_.push_back(std::move(step));
  Tell();
  return true;
}

bool Hold::Redo() {
  if (open_ || undone_.empty()) return false;
  Step step = std::move(undone_.back());
  undone_.pop_back();
  const Replaying replaying;
  // Oldest first, the reverse of Restore, as each record expects the state its predecessor left.
  for (const auto& record : step.records) record->Redo();
  AnnounceRestored();
  done_.push_back(std::move(step));
  Tell();
  return true;
}

void Hold::Clear() {
  Close();
  undone_.clear();
  done_.clear();
  Tell();
}

}  // namespace host
