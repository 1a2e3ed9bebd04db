/*
 * Walks one effect over the picture, leaving only the work on a single line to the derived stage.
 * For each field Run calls BeginField, then RunLines reads each line, lets ComputeLine change it,
 * writes it back and reports progress, and EndField closes the field. A failure or an abort ends
 * the walk at once, and the lines written so far stay in the picture. The free functions at the
 * end choose the scene nodes that an effect applies to.
 */
#include "glintfx/filter/stage.h"

#include <new>

#include "desktop/window.h"
#include "host/sdk/image_filter.h"
#include "host/sdk/interface.h"
#include "host/sdk/node.h"
#include "host/sdk/renderer.h"
#include "norvik/base/scan_tree.h"

namespace glintfx {
namespace {

// Redrawing the window more often than this would dominate the render.
constexpr int kLinesPerRefresh = 40;

}  // namespace

void Progress::Announce(const char* title, const char* text) const {
  if (callback) {
    callback->SetTitle(title);
  } else {
    desktop::SendMessage(window, kFilterText, 0, reinterpret_cast<desktop::LParam>(text));
  }
}

bool Progress::Report(int done, int total) const {
  if (callback) return callback->Progress(done, total);
  desktop::SendMessage(window, kFilterProgress, done, total);
  // Stays 0, which means go on, unless the window writes to it through the pointer in the message.
  int abort = 0;
  desktop::SendMessage(window, kFilterCheckAbort, 0, reinterpret_cast<desktop::LParam>(&abort));
  return abort == 0;
}

StageResult Stage::Run(const Progress& progress) try {
  refreshedTo_ = 0;
  for (const Field& field : Fields()) {
    // Made before BeginField, so that EndField follows on every way out of the loop body: a failed
    // or idle setup, an abort, or an exception.
    const struct FieldScope {
      Stage& stage;
      ~FieldScope() { stage.EndField(); }
    } scope{*this};
    const Setup setup = BeginField(field);
    if (setup == Setup::Failed) return StageResult::Failed;
    if (setup == Setup::Idle) continue;
    const StageResult result = RunLines(field, progress);
    if (result != StageResult::Done) return result;
  }
  return StageResult::Done;
} catch (const std::bad_alloc&) {
  return StageResult::Failed;
}

std::vector<Field> Stage::Fields() const {
  const RenderInfo* info = image_.GetRenderInfo();
  const int count = info && info->fieldRender ? 2 : 1;
  std::vector<Field> fields;
  for (int i = 0; i < count; ++i) {
    const int first = count == 2 ? (info->fieldOdd + i) % 2 : 0;
    const int oddLine = counting_ == Counting::ImageLines ? count - 1 - first : 0;
    fields.push_back({.index = i,
                      .time = info ? info->renderTime[i] : 0,
                      .firstLine = first,
                      .lineStep = count,
                      .rows = (image_.Height() + oddLine) / count,
                      .verticalScale = static_cast<float>(count) / image_.Aspect()});
  }
  return fields;
}

StageResult Stage::RunLines(const Field& field, const Progress& progress) {
  const int lastLine = image_.Height() - 1;
  std::vector<BMM_Color_64> line(image_.Width());
  for (int row = 0; row < field.rows; ++row) {
    const int y = field.Line(row);
    const bool goOn = counting_ == Counting::FieldRows ? progress.Report(row, field.rows)
                                                       : progress.Report(y, lastLine);
    if (!goOn) return StageResult::Aborted;
    if (!image_.GetPixels(0, y, line) || !ComputeLine(row, line) || !image_.PutPixels(0, y, line)) {
      return StageResult::Failed;
    }
    if (y % kLinesPerRefresh == field.firstLine || y == lastLine) {
      image_.RefreshWindow({0, refreshedTo_, image_.Width(), y});
      refreshedTo_ = y;
    }
  }
  return StageResult::Done;
}

bool NodeQualifies(const INode& node, Scope scope, TimeValue t) {
  return (scope & (node.IsHidden() ? kRenderHiddenObjects : kRenderObjects)) != 0 &&
         node.GetVisibility(t) > 0;
}

std::vector<INode*> QualifyingNodes(const Interface& core, Class_ID id, Scope scope, TimeValue t) {
  norvik::ScanTree scan;
  scan.ScanByClassID(core.GetRootNode(), id);
  std::vector<INode*> nodes(scan.begin(), scan.end());
  std::erase_if(nodes, [&](const INode* node) { return !NodeQualifies(*node, scope, t); });
  return nodes;
}

INode* FirstNodeIfQualifying(const Interface& core, Class_ID id, Scope scope, TimeValue t) {
  norvik::ScanTree scan;
  scan.ScanByClassID(core.GetRootNode(), id);
  return scan[0] && NodeQualifies(*scan[0], scope, t) ? scan[0] : nullptr;
}

}  // namespace glintfx
