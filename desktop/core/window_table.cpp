/*
 * Keeps one record for each window in a table under a mutex, and delivers messages through it. The
 * functions copy what they need out of a record under the lock, so that procedures and peers run
 * without it and may call back in here. A window enters through AddWindow and leaves through
 * DestroyWindow, which sends kDestroy to it and then to its children while their handles still
 * work. A handle without a record is no error: queries answer an empty value and messages 0.
 */
#include "desktop/core/window_table.h"

#include <mutex>
#include <unordered_map>
#include <utility>
#include <vector>

#include "desktop/window.h"

namespace desktop {
namespace {

// A procedure that all its callers share, so that it outlives being replaced in mid-call.
class SharedProc {
 public:
  // SetWindowProc hands out the former procedure as a WindowProc with a SharedProc inside. When
  // that is given back it is unwrapped here, so that swapping procedures to and fro adds no
  // layers. An empty function leaves proc_ null, and a call then answers 0.
  explicit SharedProc(WindowProc proc = {}) {
    if (const auto* shared = proc.target<SharedProc>()) {
      proc_ = shared->proc_;
    } else if (proc) {
      proc_ = std::make_shared<WindowProc>(std::move(proc));
    }
  }

  LResult operator()(WindowHandle window, unsigned message, WParam wParam, LParam lParam) const {
    const std::shared_ptr<WindowProc> running = proc_;
    return running ? (*running)(window, message, wParam, lParam) : 0;
  }

 private:
  std::shared_ptr<WindowProc> proc_;
};

struct Record {
  SharedProc proc;
  WindowHandle parent = kNoWindow;
  int id = 0;
  std::string className;
  std::shared_ptr<core::Peer> peer;
  LParam userData = 0;
  std::vector<WindowHandle> children;
  bool destroying = false;
};

struct Table {
  std::mutex mutex;
  std::unordered_map<WindowHandle, Record> records;
  std::uintptr_t lastHandle = 0;

  Record* Find(WindowHandle window) {
    const auto found = records.find(window);
    return found == records.end() ? nullptr : &found->second;
  }
};

// Never destroyed: a module's globals may still let go of their windows while the process ends.
Table& TheTable() {
  static Table& table = *new Table;
  return table;
}

// Runs `use` on the record under the lock. A window that is gone gives an empty result.
template <class Use>
auto WithRecord(WindowHandle window, Use use) {
  using Result = std::invoke_result_t<Use, Record&>;
  // The mutex is not recursive, so `use` must not call anything that locks it again, such as
  // GetParent.
  const std::lock_guard lock(TheTable().mutex);
  Record* record = TheTable().Find(window);
  return record ? use(*record) : Result();
}

// The record is handed out so that what its procedure holds is released outside the lock.
Record Remove(WindowHandle window) {
  Table& table = TheTable();
  const std::lock_guard lock(table.mutex);
  // The record must exist. DestroyWindow ensures it, since only the call that set `destroying`
  // gets this far. The parent may be gone already, and then there is no list to correct.
  Record record = std::move(table.records.extract(window).mapped());
  if (Record* parent = table.Find(record.parent)) std::erase(parent->children, window);
  return record;
}

}  // namespace

WindowHandle core::AddWindow(WindowSpec spec) {
  Table& table = TheTable();
  const std::lock_guard lock(table.mutex);
  // Handles count up from 1 and are not used again, so an old one finds nothing instead of some
  // later window.
  const WindowHandle window{++table.lastHandle};
  table.records.emplace(window, Record{SharedProc(std::move(spec.proc)), spec.parent, spec.id,
                                       std::move(spec.className), std::move(spec.peer)});
  if (Record* parent = table.Find(spec.parent)) parent->children.push_back(window);
  return window;
}

std::shared_ptr<core::Peer> core::FindPeer(WindowHandle window) {
  return WithRecord(window, [](Record& record) { return record.peer; });
}

WindowHandle CreateMessageWindow(WindowProc proc) {
  return core::AddWindow({.proc = std::move(proc)});
}

void DestroyWindow(WindowHandle window) {
  // False for a window that is gone and for one whose destruction has begun, so a procedure that
  // destroys its window again during kDestroy does not recurse.
  if (!WithRecord(window, [](Record& record) { return !std::exchange(record.destroying, true); })) {
    return;
  }
  SendMessage(window, msg::kDestroy);
  // Read after kDestroy, to include children which the handler has made. It is a copy because each
  // child strikes itself from the record's own list.
  const auto children = WithRecord(window, [](Record& record) { return record.children; });
  for (const WindowHandle child : children) DestroyWindow(child);
  if (const Record record = Remove(window); record.peer) record.peer->Close();
}

bool IsWindow(WindowHandle window) {
  return WithRecord(window, [](Record&) { return true; });
}

LResult SendMessage(WindowHandle window, unsigned message, WParam wParam, LParam lParam) {
  // The copy keeps the procedure alive until it returns, even if it destroys its own window. It
  // runs on the caller's thread.
  const SharedProc proc = WithRecord(window, [](Record& record) { return record.proc; });
  return proc(window, message, wParam, lParam);
}

LResult SendCommand(WindowHandle control, int code, LParam lParam) {
  return SendMessage(GetParent(control), msg::kCommand, MakeWParam(GetDlgCtrlID(control), code),
                     lParam);
}

LResult DefWindowProc(WindowHandle window, unsigned message, WParam, LParam) {
  if (message == msg::kClose) DestroyWindow(window);
  return 0;
}

WindowProc SetWindowProc(WindowHandle window, WindowProc proc) {
  const SharedProc next(std::move(proc));
  // For a window that is gone, the result is still a function that can be called, and it answers
  // 0.
  return WithRecord(window, [&](Record& record) { return std::exchange(record.proc, next); });
}

LParam GetUserData(WindowHandle window) {
  return WithRecord(window, [](Record& record) { return record.userData; });
}

void SetUserData(WindowHandle window, LParam data) {
  WithRecord(window, [data](Record& record) { record.userData = data; });
}

WindowHandle GetParent(WindowHandle window) {
  return WithRecord(window, [](Record& record) { return record.parent; });
}

WindowHandle GetDlgItem(WindowHandle dialog, int id) {
  // 0 is the id of a control that was given none, so it identifies nothing.
  if (id == 0) return kNoWindow;
  return WithRecord(dialog, [id](Record& record) {
    for (const WindowHandle child : record.children) {
      // The lock is held already, hence Find and not WithRecord. The result needs no test, because
      // Remove takes out a record and its entry in the parent's list under one lock.
      if (TheTable().Find(child)->id == id) return child;
    }
    return kNoWindow;
  });
}

int GetDlgCtrlID(WindowHandle control) {
  return WithRecord(control, [](Record& record) { return record.id; });
}

std::string GetClassName(WindowHandle window) {
  return WithRecord(window, [](Record& record) { return record.className; });
}

}  // namespace desktop
