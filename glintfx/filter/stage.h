// What the five stages of the filter share: the walk over fields and lines with its progress, abort
// and refresh, and the rule by which they pick their helpers.
#pragma once

#include <span>
#include <vector>

#include "desktop/types.h"
#include "glintfx/filter/filter_config.h"
#include "glintfx/namespace.h"
#include "host/sdk/bitmap.h"

namespace host {
class Interface;
class RendProgressCallback;
}  // namespace host

namespace glintfx {

// An abort is no failure: the render still counts as a success.
enum class StageResult { Failed = 0, Done = 1, Aborted = 2 };

// Where progress goes and aborts come from: the host's callback, or else the Video Post window.
struct Progress {
  RendProgressCallback* callback = nullptr;
  desktop::WindowHandle window = desktop::kNoWindow;

  // The title is for the callback and the shorter text for the window.
  void Announce(const char* title, const char* text) const;
  // False asks to stop.
  bool Report(int done, int total) const;
};

// The lines of one pass over the picture: all of them, or every second one. Row n of a field is
// the image line Line(n).
struct Field {
  int index = 0;  // 1 for the second field.
  TimeValue time = 0;
  int firstLine = 0;
  int lineStep = 1;
  int rows = 0;
  // The distance from one row to the next, in pixel widths.
  float verticalScale = 1;

  bool Interlaced() const { return lineStep > 1; }
  int Line(int row) const { return firstLine + lineStep * row; }
};

// One effect over the picture, in place.
class Stage {
 public:
  Stage(const Stage&) = delete;
  Stage& operator=(const Stage&) = delete;
  virtual ~Stage() = default;

  // Running out of memory is a failure.
  StageResult Run(const Progress& progress);

 protected:
  enum class Counting {
    // Progress is row n of the field's rows, and each of two fields has height / 2 of them.
    FieldRows,
    // Progress is line y of height - 1, and the fields reach the last line of an odd height too.
    ImageLines,
  };
  // Idle leaves the field as it is: the other field may yet have something to draw.
  enum class Setup { Failed, Ready, Idle };

  Stage(Bitmap& image, Counting counting) : image_(image), counting_(counting) {}

  virtual Setup BeginField(const Field& field) = 0;
  // Called for the rows in order. The line arrives holding the picture's pixels and is then written
  // back. False fails the run.
  virtual bool ComputeLine(int row, std::span<BMM_Color_64> line) = 0;
  // Follows every BeginField, whatever came of it.
  virtual void EndField() = 0;

  Bitmap& image_;

 private:
  std::vector<Field> Fields() const;
  StageResult RunLines(const Field& field, const Progress& progress);

  Counting counting_;
  int refreshedTo_ = 0;
};

// Whether an effect of this scope applies to the node at that time.
bool NodeQualifies(const INode& node, Scope scope, TimeValue t);

// The nodes with an object of this class that qualify, depth first.
std::vector<INode*> QualifyingNodes(const Interface& core, Class_ID id, Scope scope, TimeValue t);
// Only the scene's first node of this class counts: null when it does not qualify.
INode* FirstNodeIfQualifying(const Interface& core, Class_ID id, Scope scope, TimeValue t);

}  // namespace glintfx
