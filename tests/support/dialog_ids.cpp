/*
 * Tallies the ids of all rows, nested and trailing ones included, in a map, whose sorted keys give
 * the result its rising order without a separate sort.
 */
#include "tests/support/dialog_ids.h"

#include <map>

namespace test {
namespace {

void Count(const std::vector<desktop::Row>& rows, std::map<int, int>& counts) {
  for (const desktop::Row& row : rows) {
    if (row.id > 0) ++counts[row.id];
    Count(row.children, counts);
    Count(row.trailing, counts);
  }
}

}  // namespace

std::vector<int> RepeatedControlIds(const desktop::DialogTemplate& dialog) {
  std::map<int, int> counts;
  Count(dialog.rows, counts);
  std::vector<int> repeated;
  for (const auto& [id, count] : counts) {
    if (count > 1) repeated.push_back(id);
  }
  return repeated;
}

}  // namespace test
