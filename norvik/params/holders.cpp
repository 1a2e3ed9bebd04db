/*
 * Keeps one number, colour or point per parameter and moves it between value types, the track
 * display and file chunks. A value set from outside passes the finite check in SetValue and then
 * Convert, which goes through the three floats of a controller unless the types agree. Load takes
 * the same way in, so a stored value meets the same check. NewHolder chooses the class for a
 * parameter type.
 */
#include "norvik/params/holders.h"

#include <cstdio>

#include "desktop/drawing.h"
#include "host/sdk/interface.h"
#include "norvik/gradient/gradient.h"
#include "norvik/params/bool_control.h"

namespace norvik {
namespace {

constexpr std::int32_t kHolderFormat = 34;
constexpr int kTextMargin = 4;
constexpr int kFontPoints = 8;

// Fills the components that both values have. The source is a number, a point or a colour.
bool Convert(const ParameterValue& from, ParameterValue& to) {
  // Not by way of a float, which cannot hold every int.
  if (from.index() == to.index()) {
    // By way of a float, 16777217 would come back as 16777216.
    to = from;
    return true;
  }
  // The target's own components go in first, so those the source lacks survive: 5 into the point
  // (1, 2, 3) gives (5, 2, 3).
  Point3 components;
  ToControlValue(to, components);
  ToControlValue(from, components);
  return FromControlValue(components, to);
}

int ToLevel(float channel) { return TruncToInt(channel * 255); }

template <class... Arguments>
std::string Format(const char* format, Arguments... arguments) {
  char text[160];  // Room for three of the largest floats.
  // snprintf cuts what does not fit. Three times -FLT_MAX with one decimal takes 126 characters,
  // and the labels of a point add 13.
  std::snprintf(text, sizeof text, format, arguments...);
  return text;
}

// Answers where the text after it starts.
int PaintSwatch(desktop::DeviceContext& dc, const desktop::Rect& track, int left, AColor color) {
  const int right = left + track.Height();
  dc.SetPen(desktop::colors::kBlack);
  dc.SetBrush(desktop::Rgb(ToLevel(color.r), ToLevel(color.g), ToLevel(color.b)));
  dc.Rectangle({left, track.top, right, track.bottom});
  return right + kTextMargin;
}

}  // namespace

template <class Self, class T>
bool Holder<Self, T>::GetValue(ParameterValue& value) const {
  if constexpr (std::is_same_v<T, AColor>) {
    // By way of Convert a single number would get red, the first component.
    if (IsSingleNumber(value)) return Convert(value_.a, value);
  }
  return Convert(value_, value);
}

template <class Self, class T>
bool Holder<Self, T>::SetValue(const ParameterValue& value) {
  // Starting from the field's present value keeps what the new one lacks, such as the alpha of a
  // colour set from a point. Convert never changes the alternative, so std::get finds its type.
  const auto assign = [&]<class Field>(Field& field) {
    ParameterValue converted = field;
    Convert(value, converted);
    field = std::get<Field>(converted);
    return true;
  };
  if (!IsFiniteNumber(value)) return false;
  if constexpr (std::is_same_v<T, AColor>) {
    if (IsSingleNumber(value)) return assign(value_.a);
  }
  return assign(value_);
}

template <class Self, class T>
std::unique_ptr<Parameter> Holder<Self, T>::Clone() const {
  auto clone = std::make_unique<Self>();
  clone->value_ = value_;
  return clone;
}

template <class Self, class T>
bool Holder<Self, T>::PaintTrack(ParamDimension*, desktop::DeviceContext& dc, const TrackArea& area,
                                 unsigned) {
  int x = kTextMargin - area.scroll;
  if constexpr (std::is_same_v<T, AColor>) x = PaintSwatch(dc, area.track, x, value_);
  dc.SetFontSize(kFontPoints);
  dc.SetTextColor(desktop::colors::kBlack);
  dc.TextOut(x, area.track.top - 2, static_cast<const Self*>(this)->Text());
  return true;
}

template <class Self, class T>
IOResult Holder<Self, T>::Save(ISave& save) {
  save.WriteChunk(Self::kClass.chunk, kHolderFormat, value_);
  return IOResult::Ok;
}

template <class Self, class T>
IOResult Holder<Self, T>::Load(ILoad& load) {
  // A file without the chunk leaves the present value standing.
  T loaded = value_;
  const IOResult result = load.ForEachChunk([&](ChunkID id) {
    std::int32_t format = 0;
    return id == Self::kClass.chunk ? load.ReadValues(format, loaded) : IOResult::Ok;
  });
  // Any failure comes out as Error, and SetValue refuses a NaN before it changes anything.
  return result == IOResult::Ok && SetValue(ParameterValue(loaded)) ? result : IOResult::Error;
}

// The template bodies are in this file, so a holder without a line here does not link.
template class Holder<FloatParameter, float>;
template class Holder<IntegerParameter, int>;
template class Holder<AColorParameter, AColor>;
template class Holder<Point3Parameter, Point3>;
template class Holder<BoolParameter, int>;

std::string FloatParameter::Text() const {
  // "1.500000" ends as "1.5" and "2.000000" as "2.0". Taking 5 from the size needs a finite
  // number, which SetValue ensures, since "inf" has only three characters.
  std::string text = Format("%f", value_);
  // Trailing zeros go, but one digit stays after the point.
  text.resize(std::max(text.find_last_not_of('0') + 1, text.size() - 5));
  return text;
}

std::string AColorParameter::Text() const {
  return Format("R: %d, G: %d, B: %d", ToLevel(value_.r), ToLevel(value_.g), ToLevel(value_.b));
}

std::string Point3Parameter::Text() const {
  return Format("X: %.1f, Y: %.1f, Z: %.1f", value_.x, value_.y, value_.z);
}

Control* IntegerParameter::CreateController() const {
  return static_cast<Control*>(
      GetCOREInterface()->CreateInstance(kFloatControlSuperClass, kLinearFloatControlClassID));
}

Control* BoolParameter::CreateController() const { return new BOOLControl; }

std::unique_ptr<Parameter> NewHolder(ParameterType type) {
  switch (type) {
    case ParameterType::Float:
      return std::make_unique<FloatParameter>();
    case ParameterType::Int:
      return std::make_unique<IntegerParameter>();
    case ParameterType::AColor:
    case ParameterType::Color:
      return std::make_unique<AColorParameter>();
    case ParameterType::Point3:
      return std::make_unique<Point3Parameter>();
    case ParameterType::Bool:
      return std::make_unique<BoolParameter>();
    case ParameterType::Gradient:
      return std::make_unique<AColorGradient>();
    default:
      return nullptr;
  }
}

}  // namespace norvik
