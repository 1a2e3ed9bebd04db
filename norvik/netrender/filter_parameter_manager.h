// The registry of image filters that run as part of an ordinary render. It keeps their settings in
// the scene's tree of tracks, so that they are saved with it, and drives one instance of each.
#pragma once

#include <string>
#include <vector>

#include "host/sdk/module.h"
#include "norvik/netrender/new_image_filter.h"
#include "norvik/params/parameter_block.h"

namespace norvik {

class NORVIK_API FilterParameterManager {
 public:
  // False when there was nothing to do.
  bool RegisterFilter(Class_ID id);
  bool UnRegisterFilter(Class_ID id);
  int NumRegisteredFilter() const { return static_cast<int>(registered_.size()); }
  // A new instance of the i-th registered class; null when the host cannot make one.
  Ref<NewImageFilter> CreateFilter(int i) const;

  // Stores a filter's settings in a node at that position of the tree's root. True also when the
  // filter has settings already: they stay, and the block is left to the caller.
  bool CreateNode(const std::string& name, Class_ID id, ParameterBlock* block, int position);
  bool CreateNode(const ClassDesc* filterClass, ParameterBlock* block, int position);
  // Null when the scene has none.
  ParameterBlock* GetNode(Class_ID id) const;

  // For the renderer wrapper. Making instances does nothing while they exist; the operations after
  // it apply to each of them in the order of registration.
  void MakeInstances();
  void DeleteInstances();
  unsigned ChannelsRequired() const;
  void SetSource(Bitmap* source) const;
  // Tells the user, or a server's log, of a filter that fails, and runs none after it.
  bool RenderAll(TimeValue t, RendProgressCallback* progress) const;
  void AddRollups(IRendParams& dialog) const;
  void DeleteRollups(IRendParams& dialog) const;
  void AcceptValues() const;
  void ResetValues() const;

 private:
  std::vector<Class_ID> registered_;
  std::vector<Ref<NewImageFilter>> instances_;
  bool instancesMade_ = false;
};

NORVIK_API FilterParameterManager& GetFilterParameterManager();

}  // namespace norvik
