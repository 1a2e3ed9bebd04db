// Borrowed callbacks, which may come and go while they are being called.
#pragma once

#include <algorithm>
#include <vector>

namespace host {

template <class Callback>
class CallbackList {
 public:
  void Add(Callback* callback) {
    if (!Has(callback)) callbacks_.push_back(callback);
  }
  void Remove(Callback* callback) { std::erase(callbacks_, callback); }

  template <class Call>
  void ForEach(const Call& call) const {
    for (Callback* callback : std::vector(callbacks_)) {
      if (Has(callback)) call(*callback);
    }
  }

 private:
  bool Has(Callback* callback) const {
    return std::ranges::find(callbacks_, callback) != callbacks_.end();
  }

  std::vector<Callback*> callbacks_;
};

}  // namespace host
