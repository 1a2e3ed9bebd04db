// A renderer, and the progress that it reports.
#pragma once

#include <memory>
#include <string>

#include "host/sdk/bitmap.h"
#include "host/sdk/reference.h"
#include "host/sdk/rollups.h"

namespace host {

class Atmospheric;
class INode;

class RendProgressCallback {
 public:
  virtual ~RendProgressCallback() = default;
  // A new step begins.
  virtual void SetTitle(const std::string& title) = 0;
  // False asks to stop.
  virtual bool Progress(int done, int total) = 0;
};

enum class Fields { None, Even, Odd };

// What a render is of, and how it is done.
struct RendParams {
  INode* scene = nullptr;     // The root node.
  INode* viewNode = nullptr;  // A camera.
  // The scene's container of atmospherics, which are its sub-anims.
  Atmospheric* atmosphere = nullptr;
  TimeValue firstTime = 0;
  bool antialias = true;
  Fields fields = Fields::None;
  Color background;
  Color ambient;
};

// A renderer's pages in the render dialog. They go when it does.
class RendParamDlg {
 public:
  virtual ~RendParamDlg() = default;
  virtual void AcceptParams() = 0;
  virtual void RejectParams() {}
};

// Open, any number of Render, then Close, which also follows an Open that failed.
class Renderer : public ReferenceTarget {
 public:
  SClass_ID SuperClassID() const override { return kRendererSuperClass; }

  virtual bool Open(const RendParams& params) = 0;
  // Fills the picture and the channels that it has. False after a failure or an abort.
  virtual bool Render(TimeValue t, Bitmap& bitmap, RendProgressCallback* progress) = 0;
  virtual void Close() = 0;

  // With progressive set, the pages only show the settings while a render runs. Null for none.
  virtual std::unique_ptr<RendParamDlg> CreateParamDialog(IRendParams&, bool /*progressive*/) {
    return nullptr;
  }
  virtual void ResetParams() {}
};

}  // namespace host
