// How a dialog talks to a gradient control: its class, style bits, messages and notifications.
#pragma once

#include <bit>
#include <cstdint>

#include "desktop/types.h"

namespace norvik {

inline constexpr const char* kGradientControlClass = "GradientControl";

// Style bits. A style of 0 stands for GCS_COLOR | GCS_ALPHA | GCS_DISPLAYONLY.
inline constexpr unsigned GCS_COLOR = 1;
inline constexpr unsigned GCS_ALPHA = 2;
inline constexpr unsigned GCS_KEYS = 4;  // Markers and mouse editing, of one list only.
inline constexpr unsigned GCS_DISPLAYONLY = 8;
inline constexpr unsigned GCS_CHECKER = 16;
inline constexpr unsigned GCS_HIGHLIGHT = 32;
inline constexpr unsigned GCS_NODROP = 64;
inline constexpr unsigned GCS_NODRAG = 128;

// Positions and alphas travel as their bits.
constexpr desktop::LParam FloatToParam(float value) { return std::bit_cast<std::uint32_t>(value); }
constexpr float FloatOf(desktop::LParam argument) {
  return std::bit_cast<float>(static_cast<std::uint32_t>(argument));
}

// Messages, with their wParam and lParam. A single argument is the wParam. None of them notifies.
inline constexpr unsigned GC_SETCOLORKEY = 1924;     // Key id, const Color*.
inline constexpr unsigned GC_SETCOLORKEYRGB = 1925;  // Key id, ColorRef.
inline constexpr unsigned GC_GETCOLORAT = 1926;      // Position, Color* or null; a ColorRef.
inline constexpr unsigned GC_SETALPHAKEY = 1927;     // Key id, alpha.
inline constexpr unsigned GC_SETALPHAKEYRGB = 1928;  // Key id, ColorRef.
inline constexpr unsigned GC_GETALPHAAT = 1929;      // Position, float* or null; a grey ColorRef.
inline constexpr unsigned GC_MOVECOLORKEY = 1930;    // Key id, position.
inline constexpr unsigned GC_MOVEALPHAKEY = 1931;    // Key id, position.
inline constexpr unsigned GC_SETSTYLE = 1932;        // Style.
inline constexpr unsigned GC_GETSTYLE = 1933;
inline constexpr unsigned GC_COPYFROM = 1934;         // The source control.
inline constexpr unsigned GC_DELETECOLORKEY = 1935;   // Key id.
inline constexpr unsigned GC_DELETEALPHAKEY = 1936;   // Key id.
inline constexpr unsigned GC_SETCOLORKEYTAN = 1937;   // Key id, const float[2]: in and out.
inline constexpr unsigned GC_GETCOLORKEYTAN = 1938;   // Key id, float[2].
inline constexpr unsigned GC_SETALPHAKEYTAN = 1939;   // Key id, const float[2].
inline constexpr unsigned GC_GETALPHAKEYTAN = 1940;   // Key id, float[2].
inline constexpr unsigned GC_SETCOLORKEYTYPE = 1941;  // Key id, type.
inline constexpr unsigned GC_GETCOLORKEYTYPE = 1942;  // Key id.
inline constexpr unsigned GC_SETALPHAKEYTYPE = 1943;  // Key id, type.
inline constexpr unsigned GC_GETALPHAKEYTYPE = 1944;  // Key id.
inline constexpr unsigned GC_LOADGRADIENT = 1945;     // const AColorGradient*.
inline constexpr unsigned GC_STOREGRADIENT = 1946;    // AColorGradient*.
inline constexpr unsigned GC_ADDCOLORKEY = 1947;      // Position; the key, or 0.
inline constexpr unsigned GC_ADDALPHAKEY = 1948;      // Position; the key, or 0.
inline constexpr unsigned GC_SETCHECKER = 1949;       // Flag.
inline constexpr unsigned GC_GETCHECKER = 1950;
inline constexpr unsigned GC_SETHIGHLIGHT = 1951;  // Flag.
inline constexpr unsigned GC_GETHIGHLIGHT = 1952;
inline constexpr unsigned GC_SWAPWITH = 1953;  // The other control.
inline constexpr unsigned GC_REDRAW = 1954;
inline constexpr unsigned GC_LINKPOSITION = 1955;    // ISpinnerControl* or null.
inline constexpr unsigned GC_LINKSWATCH = 1956;      // IColorSwatch* or null.
inline constexpr unsigned GC_LINKMULTIPLIER = 1957;  // ISpinnerControl* or null.
inline constexpr unsigned GC_LINKTYPEBUTTON = 1958;  // ICustButton* or null.
inline constexpr unsigned GC_LINKTANGENTS = 1959;    // The in and the out tangent's spinner.
inline constexpr unsigned GC_SHARELISTS = 1960;      // Colour list, alpha list; either may be null.
inline constexpr unsigned GC_ACCEPTDROPS = 1961;     // Flag.
inline constexpr unsigned GC_GETACCEPTDROPS = 1962;
inline constexpr unsigned GC_ALLOWDRAG = 1963;  // Flag.
inline constexpr unsigned GC_GETALLOWDRAG = 1964;
inline constexpr unsigned GC_ENABLECOLOR = 1965;  // Flag.
inline constexpr unsigned GC_ISCOLORENABLED = 1966;
inline constexpr unsigned GC_ENABLEALPHA = 1967;  // Flag.
inline constexpr unsigned GC_ISALPHAENABLED = 1968;
inline constexpr unsigned GC_LOADFILE = 1969;  // const char*; what the file held, or 0.
inline constexpr unsigned GC_SAVEFILE = 1970;  // const char*; 1 or 0.
inline constexpr unsigned GC_DRAWINTO = 1971;  // A window.

// Codes of msg::kCommand to the parent. Unless noted, lParam points to the control's
// GradientColorNode or GradientAlphaNode, for the length of the message.
inline constexpr int GCN_COLORKEYCHANGED = 1;
inline constexpr int GCN_COLORKEYMOVED = 2;
inline constexpr int GCN_COLORKEYDELETED = 4;  // lParam: the key's id.
inline constexpr int GCN_COLORKEYCREATED = 5;
inline constexpr int GCN_COLORKEYTANCHANGED = 6;
inline constexpr int GCN_COLORKEYTYPECHANGED = 7;
inline constexpr int GCN_ALPHAKEYCHANGED = 8;
inline constexpr int GCN_ALPHAKEYMOVED = 9;
inline constexpr int GCN_ALPHAKEYCREATED = 11;
inline constexpr int GCN_ALPHAKEYDELETED = 12;  // lParam: the key's id.
inline constexpr int GCN_ALPHAKEYTANCHANGED = 13;
inline constexpr int GCN_ALPHAKEYTYPECHANGED = 14;
inline constexpr int GCN_MIDDLEBUTTONUP = 15;    // lParam: the control.
inline constexpr int GCN_GRADIENTREPLACED = 16;  // lParam: the source control, or 0.
inline constexpr int GCN_GRADIENTSWAPPED = 17;   // lParam: the source control.

}  // namespace norvik
