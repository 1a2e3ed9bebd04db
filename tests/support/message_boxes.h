// Stands in for the user at every message box while it lives. It needs no display.
#pragma once

#include <deque>
#include <string>
#include <vector>

#include "desktop/message_box.h"

namespace test {

class MessageBoxes {
 public:
  MessageBoxes();
  MessageBoxes(const MessageBoxes&) = delete;
  MessageBoxes& operator=(const MessageBoxes&) = delete;
  ~MessageBoxes();

  // Queues an answer. A box for which none is queued gets its safe one.
  void AnswerNext(desktop::BoxAnswer answer) { answers_.push_back(answer); }

  const std::vector<desktop::BoxRequest>& Shown() const { return shown_; }
  // "title: text" of each box shown since the last call.
  std::vector<std::string> Take();

 private:
  desktop::BoxAnswer Answer(const desktop::BoxRequest& request);

  std::deque<desktop::BoxAnswer> answers_;
  std::vector<desktop::BoxRequest> shown_;
  desktop::BoxHandler previous_;
};

}  // namespace test
