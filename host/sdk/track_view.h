// The part of the scene's tree of tracks where plug-ins keep what belongs to no node.
#pragma once

#include <string>
#include <vector>

#include "host/sdk/reference.h"

namespace host {

// A named list of further nodes and of controllers, each under a Class_ID. It is saved with the
// scene.
class ITrackViewNode : public ReferenceTarget {
 public:
  static constexpr int kAppend = -1;

  virtual void AddNode(ITrackViewNode* node, const std::string& name, Class_ID id,
                       int position = kAppend) = 0;
  virtual void AddController(ReferenceTarget* controller, const std::string& name, Class_ID id,
                             int position = kAppend) = 0;
  // Null when there is none.
  virtual ITrackViewNode* GetNode(Class_ID id) const = 0;
  virtual ReferenceTarget* GetController(Class_ID id) const = 0;
};

ITrackViewNode* CreateITrackViewNode();

}  // namespace host
