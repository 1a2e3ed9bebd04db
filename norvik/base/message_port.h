// Named queues over which threads exchange small messages. Any thread may send to a port; one
// receives from it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "norvik/api.h"

namespace norvik {

struct Message {
  std::uint32_t code = 0;
  std::intptr_t value = 0;
  std::vector<std::byte> data;
  // The message queued after this one. Linking through it lets PutMsg work without allocating.
  Message* next = nullptr;
};
using MessagePtr = std::unique_ptr<Message>;

class MsgPort;

// Null when memory runs out. Ports that are left when the library is unloaded are deleted then.
NORVIK_API MsgPort* CreateMsgPort(const char* name = nullptr);
// Also frees what is still queued. Does nothing for null.
NORVIK_API void DeleteMsgPort(MsgPort* port);
// The oldest port of that name, or null.
NORVIK_API MsgPort* FindPort(std::string_view name);
// How many ports existed when this one was made.
NORVIK_API int PortId(const MsgPort& port);

struct PortDeleter {
  void operator()(MsgPort* port) const { DeleteMsgPort(port); }
};
using OwnedPort = std::unique_ptr<MsgPort, PortDeleter>;

// Null when memory runs out.
NORVIK_API MessagePtr AllocMsg(std::uint32_t code, std::intptr_t value = 0,
                               std::vector<std::byte> data = {});
// Never blocks and never fails. A null message is dropped.
NORVIK_API void PutMsg(MsgPort& port, MessagePtr message);
// The oldest message, or null at once when there is none.
NORVIK_API MessagePtr GetMsg(MsgPort& port);
// Sleeps until something is queued, and shows the newest message without removing it.
NORVIK_API const Message& WaitPort(MsgPort& port);
// Ends a message's life, as letting its pointer go does. Nothing travels back to the sender.
NORVIK_API void ReplyMsg(MessagePtr message);

}  // namespace norvik
