// The ranges and the two kinds of row that every table of the flare's pages is written with.
#pragma once

#include <string>
#include <utility>

#include "norvik/maps/map_layout.h"

namespace glintfx::flare_rows {

inline constexpr float kLimit = norvik::kNoLimit;
inline constexpr norvik::SpinnerRange kPositive{};
inline constexpr norvik::SpinnerRange kUnit{0, 1};
inline constexpr norvik::SpinnerRange kAny{-kLimit, kLimit};
inline constexpr norvik::SpinnerRange kWholeSteps{0, kLimit, 1};
inline constexpr norvik::SpinnerRange kAnyWholeSteps{-kLimit, kLimit, 1};
// The largest count or id that a spinner offers.
inline constexpr int kMaxCount = 32767;

inline norvik::MapRow Spin(norvik::Pid pid, std::string label, int edit, int spinner,
                           norvik::SpinnerRange range = kPositive) {
  return norvik::items::FloatSpinner(pid, std::move(label), edit, spinner, range);
}

// A check box with the control that it switches beside it.
inline norvik::MapRow Switch(norvik::Pid pid, std::string label, int check,
                             const norvik::MapRow& control) {
  return norvik::items::Field(norvik::items::CheckBox(pid, std::move(label), check), control);
}

}  // namespace glintfx::flare_rows
