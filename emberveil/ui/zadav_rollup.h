// The rollup of the Z-Adav particle system. One serves every system, and is pointed at each one
// that is edited.
#pragma once

#include "emberveil/zadav/zadav_system.h"
#include "norvik/maps/rollup.h"

namespace emberveil {

const norvik::MapLayout& ZAdavLayout();

inline constexpr int kFireButtonId = 1741;
inline constexpr int kConstantRateId = 1028;
// Only one pair of spinners takes part at a time; their edit boxes stay.
inline constexpr int kCountSpinnerIds[] = {3037, 3061};
inline constexpr int kRateSpinnerIds[] = {3090, 3092};

class ZAdavRollup final : public ZAdavEditor {
 public:
  ZAdavRollup();

  void BeginEdit(ZAdavSystem& system) override;
  void EndEdit(bool removeUI) override;
  void Remap(ZAdavSystem& system) override;

  norvik::Rollup& Page() { return page_; }

 private:
  norvik::Rollup page_;
  Weak<ZAdavSystem> shown_;
};

}  // namespace emberveil
