// The two forms in which parameter maps come: the library's, and the older one of the lens-flare
// plug-in. A manager is given one, and all of its maps follow it.
#pragma once

#include "host/sdk/renderer.h"
#include "norvik/maps/user_dialog.h"

namespace norvik {

// A new wrapper around the renderer for the length of a render command, or null to leave it.
using RendererWrap = Renderer* (*)(Renderer* renderer);

struct MapPolicy {
  // What the value procedure is told.
  unsigned timeChangedCode, mappedCode, remappedCode;
  // The dialog procedure and object get the PM_ codes, help requests among them.
  bool notifiesDialogs;
  // An item that is handling its own control is left out when the whole map is shown.
  bool skipsBusyItems;
  // A change of time shows every item again, and not just the animatable ones.
  bool timeMapsEveryItem;
  // In Animate mode an item writes a key into the controller, and does not set the value.
  bool itemsWriteKeys;
  // The mouse over a rollup's background goes to the rollup's owner.
  bool forwardsMouse;
  // The main window's hook wraps the renderers with it around the render commands.
  RendererWrap wrapRenderer = nullptr;
};

inline constexpr MapPolicy kLibraryMaps{.timeChangedCode = PM_TIME_CHANGED,
                                        .mappedCode = PM_MAPPED,
                                        .remappedCode = PM_REMAPPED,
                                        .notifiesDialogs = true,
                                        .skipsBusyItems = true};

inline constexpr MapPolicy kOlderMaps{.timeChangedCode = kOldTimeChanged,
                                      .mappedCode = kOldMapped,
                                      .remappedCode = kOldRemapped,
                                      .timeMapsEveryItem = true,
                                      .itemsWriteKeys = true,
                                      .forwardsMouse = true};

}  // namespace norvik
