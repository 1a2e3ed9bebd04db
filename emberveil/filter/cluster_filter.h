// The driver that draws the clusters into a finished picture, on one worker for each processor.
// Its dialogs come with a class derived from it.
#pragma once

#include "emberveil/class_ids.h"
#include "norvik/netrender/new_image_filter.h"

namespace emberveil {

class ClusterFilter : public norvik::NewImageFilter {
 public:
  Class_ID ClassID() const override { return kClusterFilterClass.id; }
  std::string GetClassName() const override { return kClusterFilterClass.name; }

  std::string Description() const override { return kClusterFilterClass.name; }
  std::string AuthorName() const override { return "The Norvik team"; }
  std::string CopyrightMessage() const override { return "Copyright the Norvik team"; }
  unsigned Version() const override { return 16; }
  unsigned Capability() const override {
    return kFilterCapMask | kFilterCapControl | kFilterCapFilter;
  }

  unsigned ChannelsRequired() override;
  void FilterUpdate() override;
  bool Render(desktop::WindowHandle videoPost) override { return Run(videoPost, nullptr); }

  void ResetValues() override;
  norvik::FilterResult RenderFilter(RendProgressCallback* progress) override;

 private:
  bool Run(desktop::WindowHandle window, RendProgressCallback* callback);
};

}  // namespace emberveil
