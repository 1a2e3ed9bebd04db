// The twelve pages of the Properties window. A page may hold several maps, one a part of its
// layout, and each part says what it shows.
#pragma once

#include <string>
#include <vector>

#include "glintfx/flare/model/flare_object.h"
#include "norvik/maps/map_layout.h"

namespace glintfx {

namespace properties_ids {
inline constexpr int kLoad = 1060;
inline constexpr int kSave = 1061;
inline constexpr int kTabs = 1306;
// Globals.
inline constexpr int kShowAttenuation = 1626;
inline constexpr int kUseAttenuation = 1080;
inline constexpr int kShowRadius = 1660;
inline constexpr int kUseRadius = 1659;
// Star Filter.
inline constexpr int kStarList = 1472;
inline constexpr int kAddStar = 1311;
inline constexpr int kCopyStar = 1312;
inline constexpr int kDeleteStar = 1313;
// Lens Reflections.
inline constexpr int kTree = 1499;
inline constexpr int kNewGroup = 1571;
inline constexpr int kNewReflection = 1061;
inline constexpr int kCopyReflection = 1062;
inline constexpr int kDeleteReflection = 1063;
inline constexpr int kAutoReflections = 1311;
inline constexpr int kSetSwitch = 1561;
inline constexpr int kReflectionSwitch = 1560;
inline constexpr int kSwitchLabel = 1662;
inline constexpr int kMarkInPreview = 1562;
}  // namespace properties_ids

enum class PageArray { Object, Block, Star, Reflection };

struct PagePart {
  PageArray array;
  FlareBlock block = FlareBlock::Globals;
  // The preview redraws when a value of the part changes.
  bool previewFollows = false;
};

struct PropertiesPage {
  std::string label;
  norvik::MapLayout layout;
  std::vector<PagePart> parts;
};

enum PropertiesPageIndex { kGlobalsPage = 0, kStarFilterPage = 9, kReflectionsPage = 10 };
// Of the two pages that show one star or one reflection.
inline constexpr int kStarPart = 2;
inline constexpr int kElementGlobalsPart = 1;
inline constexpr int kReflectionPart = 2;

const std::vector<PropertiesPage>& PropertiesPages();
// The window around the tabs; its one map shows the flare itself.
const norvik::MapLayout& PropertiesWindowLayout();

}  // namespace glintfx
