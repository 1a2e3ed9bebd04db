/*
 * Installs a handler that records each box and answers from a queue, and puts the previous handler
 * back at the end, so nested objects must end in reverse order.
 */
#include "tests/support/message_boxes.h"

#include <utility>

namespace test {

MessageBoxes::MessageBoxes()
    : previous_(desktop::SetMessageBoxHandler(
          [this](const desktop::BoxRequest& request) { return Answer(request); })) {}

MessageBoxes::~MessageBoxes() { desktop::SetMessageBoxHandler(std::move(previous_)); }

std::vector<std::string> MessageBoxes::Take() {
  std::vector<std::string> lines;
  // The exchange empties shown_, so Shown() starts afresh too.
  for (const auto& box : std::exchange(shown_, {})) lines.push_back(box.title + ": " + box.text);
  return lines;
}

desktop::BoxAnswer MessageBoxes::Answer(const desktop::BoxRequest& request) {
  shown_.push_back(request);
  if (answers_.empty()) return desktop::SafeAnswer(request.buttons);
  const desktop::BoxAnswer answer = answers_.front();
  answers_.pop_front();
  return answer;
}

}  // namespace test
