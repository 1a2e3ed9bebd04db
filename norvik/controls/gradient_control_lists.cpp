// Whole lists: copied, swapped or shared with another control, loaded, stored in a file, and
// what a change of style does to them.
#include "norvik/controls/gradient_control_impl.h"

#include "norvik/gradient/gradient_file.h"

namespace norvik::gradient_control {

void GradientControl::AfterReplace() {
  // The ids belong to the keys just replaced, so they go before ShowLinked can look one up.
  selection_.clear();
  ShowLinked();
  Changed();
}

void GradientControl::CopyFrom(const GradientControl& source) {
  bool copied = false;
  // Both controls must show the list, and two that share one list have nothing to copy. Only the
  // contents are assigned: colors_ stays the same object, so controls that share it get the new
  // keys too.
  if (Shows(GCS_COLOR) == source.Shows(GCS_COLOR) && Shows(GCS_COLOR) &&
      colors_ != source.colors_) {
    *colors_ = *source.colors_;
    copied = true;
  }
  if (Shows(GCS_ALPHA) == source.Shows(GCS_ALPHA) && Shows(GCS_ALPHA) &&
      alphas_ != source.alphas_) {
    *alphas_ = *source.alphas_;
    copied = true;
  }
  if (copied) AfterReplace();
}

// Exchanges the list pointers along with their ownership flags, and copies no key. A list is left
// alone unless both controls show it.
void GradientControl::SwapWith(GradientControl& other) {
  const auto myColors = colors_, theirColors = other.colors_;
  const auto myAlphas = alphas_, theirAlphas = other.alphas_;
  bool swapped = false;
  if (Shows(GCS_COLOR) && other.Shows(GCS_COLOR) && colors_ != other.colors_) {
    std::swap(colors_, other.colors_);
    std::swap(ownsColors_, other.ownsColors_);
    swapped = true;
  }
  if (Shows(GCS_ALPHA) && other.Shows(GCS_ALPHA) && alphas_ != other.alphas_) {
    std::swap(alphas_, other.alphas_);
    std::swap(ownsAlphas_, other.ownsAlphas_);
    swapped = true;
  }
  if (!swapped) return;
  // A control that borrowed a list of either goes on showing that control's gradient.
  const auto follow = [](auto& list, const auto& mine, const auto& theirs, const auto& myNew,
                         const auto& theirNew) {
    // For a list that was not swapped, mine and myNew are equal, so nothing moves. The else keeps
    // a list that has just become theirs from being turned back.
    if (list == mine) {
      list = myNew;
    } else if (list == theirs) {
      list = theirNew;
    }
  };
  std::vector<GradientControl*> thirds;
  for (GradientControl* third : Live().all) {
    if (third == this || third == &other) continue;
    follow(third->colors_, myColors, theirColors, colors_, other.colors_);
    follow(third->alphas_, myAlphas, theirAlphas, alphas_, other.alphas_);
    thirds.push_back(third);
  }
  selection_.clear();
  other.selection_.clear();
  ShowLinked();
  other.ShowLinked();
  for (GradientControl* third : thirds) {
    if (Find(third->window_)) third->Redraw();
  }
  // Kept in a local, because the parent may destroy this control when it hears from the other one.
  const WindowHandle self = window_;
  other.Changed();
  if (Find(self)) Changed();
}

void GradientControl::ShareLists(const GradientColorList* colors, const GradientAlphaList* alphas) {
  // The caller gives raw pointers; the shared ownership comes from a live control that holds the
  // same list. A pointer that no live control holds leaves the lists as they are.
  for (GradientControl* holder : Live().all) {
    if (colors && Shows(GCS_COLOR) && holder->colors_.get() == colors) {
      colors_ = holder->colors_;
      ownsColors_ = holder == this && ownsColors_;
    }
    if (alphas && Shows(GCS_ALPHA) && holder->alphas_.get() == alphas) {
      alphas_ = holder->alphas_;
      ownsAlphas_ = holder == this && ownsAlphas_;
    }
  }
  selection_.clear();
  ShowLinked();
  Redraw();
}

void GradientControl::LoadGradient(const AColorGradient& gradient) {
  // A list is replaced only when this control shows it and the gradient's mode includes it;
  // otherwise it keeps its keys.
  if (Shows(GCS_COLOR) && (gradient.GetMode() & kGradientColor)) {
    *colors_ = gradient.GetColorList();
  }
  if (Shows(GCS_ALPHA) && (gradient.GetMode() & kGradientAlpha)) {
    *alphas_ = gradient.GetAlphaList();
  }
  AfterReplace();
}

void GradientControl::SetStyle(unsigned style) {
  style_ = Normalised(style);
  const auto follow = [](auto& list, bool shown) {
    list.enabled = shown;
    // The keys of a hidden list are dropped, so a later style that shows it again does not bring
    // them back.
    if (!shown) list.keys.clear();
  };
  follow(*colors_, Shows(GCS_COLOR));
  follow(*alphas_, Shows(GCS_ALPHA));
  if (!HasKeys()) ClosePicker();
  SetMinimumSize(window_, LeastSize());
  face_.reset();
  AfterReplace();
}

void GradientControl::SetStyleBit(unsigned bit, bool on) {
  // Sets the bit as given, without Normalised, and leaves the lists, the selection and the least
  // size alone, unlike SetStyle.
  style_ = on ? style_ | bit : style_ & ~bit;
  Redraw();
}

LResult GradientControl::LoadFile(const char* path) {
  if (!path) return 0;
  const std::optional<unsigned> contents = ReadGradientFile(path, Lists());
  if (!contents) return 0;
  Live().active = window_;
  AfterReplace();
  return *contents;
}

LResult GradientControl::SaveFile(const char* path) const {
  return path && WriteGradientFile(path, Lists().colors, Lists().alphas);
}

}  // namespace norvik::gradient_control
