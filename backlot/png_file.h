// Pictures as 16-bit PNG.
#pragma once

#include "host/sdk/bitmap.h"
#include "host/sdk/chunks.h"

namespace backlot {

// RGB or RGBA, with the channels as stored: no gamma, and no division by alpha. A failure is an
// Error.
host::Bytes EncodePng(const host::Bitmap& picture, bool withAlpha);

}  // namespace backlot
