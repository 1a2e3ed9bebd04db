// The gradient lists that a control holds before a file is read into them, and what must hold of
// the lists that a file gave.
#pragma once

#include "norvik/gradient/gradient_list.h"

namespace fuzz {

norvik::GradientColorList HeldColors();
norvik::GradientAlphaList HeldAlphas();

// Their curves are finite across the range, at the keys and between them.
void ExpectFinite(const norvik::GradientColorList& colors, const norvik::GradientAlphaList& alphas);

}  // namespace fuzz
