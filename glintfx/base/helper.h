// The base of the flare and effect helpers: a marker in the viewports that is created with two
// clicks and attaches itself to the node under the second, and the G-buffer channels that say which
// pixels it works on. A class derives from TreeOwner<Helper> or FlatOwner<Helper>.
#pragma once

#include <cstdint>

#include "glintfx/namespace.h"
#include "host/sdk/module.h"
#include "host/sdk/node.h"
#include "host/sdk/param_block.h"

namespace glintfx {

constexpr ClassInfo HelperClass(const char* name, Class_ID id, bool isPublic = true) {
  return {name, kHelperSuperClass, id, "Glintwerk", isPublic};
}

// The ids under which a helper serves its settings as an IParamArray.
inline constexpr int kUseObjectChannelId = 100;
inline constexpr int kUseMaterialChannelId = 101;
inline constexpr int kObjectChannelId = 102;
inline constexpr int kMaterialChannelId = 103;

inline constexpr ChunkID kSelectableChunk = 1016;

struct Channels {
  std::int32_t useObject = 1;
  std::int32_t useMaterial = 0;
  std::int32_t object = 1;
  std::int32_t material = 1;

  bool operator==(const Channels&) const = default;

  // Two chunks: the numbers under this id, the switches under the next.
  void Save(ISave& save, ChunkID numbersChunk) const;
  // Reads the open chunk if it is one of those two.
  IOResult Load(ILoad& load, ChunkID numbersChunk);
};

enum class Placement {
  Automatic,          // Made by the filter: it is not drawn, hit, snapped to or created by mouse.
  Attach,             // Becomes the child of the node that it is dropped on.
  AttachWithChannel,  // Also takes that node's object id, giving it one first if it has none.
};

class Helper : public HelperObject, public IParamArray, private CreateMouseCallBack {
 public:
  Channels channels;
  std::int32_t selectable = 1;

  using IParamArray::GetValue;
  using IParamArray::SetValue;
  bool SetValue(int id, TimeValue t, int value) override;
  bool GetValue(int id, TimeValue t, int& value, Interval& valid) override;

  int Display(TimeValue t, INode& node, ViewExp& view) override;
  bool HitTest(TimeValue t, INode& node, const HitRegion& region, ViewExp& view) override;
  void Snap(TimeValue t, INode& node, SnapInfo& snap, IPoint2 cursor, ViewExp& view) override;
  Box3 GetWorldBoundBox(TimeValue t, INode& node, ViewExp& view) override;
  Box3 GetLocalBoundBox(TimeValue t, INode& node, ViewExp& view) override;
  CreateMouseCallBack* GetCreateMouseCallBack() override;

 protected:
  explicit Helper(Placement placement) : placement_(placement) {}

  bool IsAutomatic() const { return placement_ == Placement::Automatic; }

 private:
  CreateResult proc(ViewExp& view, MouseMessage message, int point, IPoint2 cursor,
                    Matrix3& nodeTM) override;
  void AttachToNodeAt(ViewExp& view, IPoint2 cursor);
  std::int32_t* ChannelField(int id);

  Placement placement_;
  bool creating_ = false;
  // The next display moves the helper onto this node. It cannot be done at once, since the host
  // places the new node after the last click.
  Weak<INode> alignTo_;
};

// The smallest object id from 1 up that no geometry node of the scene has.
int FindFreeGBufferID();

}  // namespace glintfx
