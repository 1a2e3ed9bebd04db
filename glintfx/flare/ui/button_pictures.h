// The pictures of the flare dialogs' buttons and of the reflection tree, drawn in code. Each
// element has a picture of its own, so that a row of switches tells them apart at a glance.
#pragma once

#include "desktop/picture.h"

namespace glintfx {

enum class ElementPicture {
  Glow,
  OuterGlow,
  AnamorphicStreaks,
  RandomStreaks,
  InterferenceStreaks,
  StarFilter,
  CentralRing,
  LensReflections,
  FractalTempest,
};

// 40 x 40: switched off, switched on, disabled.
desktop::ImageList ElementSwitchPictures(ElementPicture element);

enum class SmallPicture { GlowBehindObjects, Static, NoScale, AlwaysOn, Selectable };

// 17 x 15: off, on, disabled.
desktop::ImageList SmallButtonPictures(SmallPicture symbol);

// 22 x 22: load, save.
desktop::ImageList FileButtonPictures();

// 22 x 20, in the order of the tree's buttons: new group, new reflection, copy, delete.
desktop::ImageList GroupButtonPictures();
enum GroupButton { kNewGroupPicture, kNewReflectionPicture, kCopyPicture, kDeletePicture };

// 16 x 13: a closed group, an open group, a reflection.
desktop::ImageList TreePictures();
enum TreePicture { kClosedGroupPicture, kOpenGroupPicture, kReflectionPicture };

}  // namespace glintfx
