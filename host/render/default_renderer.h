// The host's renderer.
#pragma once

#include <memory>
#include <string>

#include "host/sdk/module.h"
#include "host/sdk/renderer.h"

namespace host {

inline constexpr ClassInfo kDefaultRendererClass{"Default Renderer", kRendererSuperClass,
                                                 kDefaultRendererClassID};

// Its global context and the light descriptors last until Close. It has no settings of its own.
class DefaultRenderer : public Renderer {
 public:
  DefaultRenderer();
  ~DefaultRenderer() override;

  Class_ID ClassID() const override { return kDefaultRendererClass.id; }
  std::string GetClassName() const override { return kDefaultRendererClass.name; }
  ReferenceTarget* Clone(RemapDir&) override { return new DefaultRenderer; }

  bool Open(const RendParams& params) override;
  bool Render(TimeValue t, Bitmap& bitmap, RendProgressCallback* progress) override;
  void Close() override;

  // Why the last frame failed, when it can say; empty otherwise.
  const std::string& Failure() const { return failure_; }

 private:
  class OpenRender;
  std::unique_ptr<OpenRender> render_;
  std::string failure_;
};

}  // namespace host
