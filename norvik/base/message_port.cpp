/*
 * Passes messages between threads through ports, each a queue with its own mutex. PutMsg takes
 * over the sender's pointer, the queue holds it raw, and GetMsg wraps it again for the receiver. A
 * global list owns the ports; its lock covers creation, deletion and lookup, but not later use of
 * a port, which must outlive that use.
 */
#include "norvik/base/message_port.h"

#include <algorithm>
#include <condition_variable>
#include <mutex>
#include <new>
#include <string>
#include <utility>

namespace norvik {

class MsgPort {
 public:
  MsgPort(std::string name, int id) : name(std::move(name)), id(id) {}
  ~MsgPort() {
    while (Get()) {
    }
  }

  void Put(MessagePtr message) {
    // Notifying under the lock lets the receiver delete the port as soon as it has the message.
    const std::lock_guard lock(mutex_);
    // The slot to fill: the last message's next, or oldest_ when the queue is empty. Taking the
    // last message leaves newest_ stale, so only oldest_ tells whether anything is queued.
    Message*& link = oldest_ ? newest_->next : oldest_;
    newest_ = link = message.release();
    arrived_.notify_one();
  }

  MessagePtr Get() {
    const std::lock_guard lock(mutex_);
    MessagePtr message(oldest_);
    if (message) oldest_ = std::exchange(message->next, nullptr);
    return message;
  }

  const Message& Wait() {
    std::unique_lock lock(mutex_);
    arrived_.wait(lock, [this] { return oldest_ != nullptr; });
    // The reference outlives the lock and holds until the receiver takes and frees that message.
    return *newest_;
  }

  const std::string name;
  const int id;

 private:
  std::mutex mutex_;
  std::condition_variable arrived_;
  Message* oldest_ = nullptr;
  Message* newest_ = nullptr;
};

namespace {

std::mutex portListLock;
std::vector<std::unique_ptr<MsgPort>> portList;

}  // namespace

MsgPort* CreateMsgPort(const char* name) try {
  const std::lock_guard lock(portListLock);
  // Numbers can repeat: with ports 0 and 1, deleting 0 makes the next one 1 again.
  const int id = static_cast<int>(portList.size());
  return portList.emplace_back(std::make_unique<MsgPort>(name ? name : "MsgPort", id)).get();
} catch (const std::bad_alloc&) {
  return nullptr;
}

void DeleteMsgPort(MsgPort* port) {
  const std::lock_guard lock(portListLock);
  std::erase_if(portList, [port](const auto& owned) { return owned.get() == port; });
}

MsgPort* FindPort(std::string_view name) {
  const std::lock_guard lock(portListLock);
  const auto found = std::ranges::find(portList, name, &MsgPort::name);
  return found == portList.end() ? nullptr : found->get();
}

int PortId(const MsgPort& port) { return port.id; }

MessagePtr AllocMsg(std::uint32_t code, std::intptr_t value, std::vector<std::byte> data) {
  return MessagePtr(new (std::nothrow) Message{code, value, std::move(data)});
}

void PutMsg(MsgPort& port, MessagePtr message) {
  if (message) port.Put(std::move(message));
}

MessagePtr GetMsg(MsgPort& port) { return port.Get(); }

const Message& WaitPort(MsgPort& port) { return port.Wait(); }

void ReplyMsg(MessagePtr message) { message.reset(); }

}  // namespace norvik
