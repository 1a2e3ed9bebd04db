#include "glintfx/flare/model/old_layout.h"

#include "glintfx/flare/model/flare_tree.h"

namespace glintfx {
namespace {

constexpr int kOldVersion = 1;

// The old root ended before this child.
constexpr int kOldRootChildren = Index(FlareChild::InterferenceStreaks);

// An old block had the first parameters of the present one. At most one of them differed: it was
// an on/off switch, whose value goes to the parameter with its id.
struct OldBlock {
  FlareBlock block;
  std::size_t numParams;
  int switchPosition = -1;
  int switchId = switchPosition;
  // Tells it from a later entry with as many parameters.
  const char* secondName = nullptr;
};

constexpr int kStarFade = Index(StarFilterParam::FadeType);
constexpr int kReflectionsFade = Index(LensReflectionsParam::FadeType);

constexpr OldBlock kOldBlocks[] = {
    {FlareBlock::Globals, 22, Index(GlobalsParam::FadeOffScreen),
     Index(GlobalsParam::FadeOffScreenFactor)},
    {FlareBlock::StarFilter, 4, kStarFade, kStarFade, "Rotate"},
    {FlareBlock::Glow, 4, Index(GlowParam::FadeType)},
    {FlareBlock::LensReflections, 6, kReflectionsFade, kReflectionsFade, "Rotate"},
    {FlareBlock::OuterGlow, 6, Index(OuterGlowParam::FadeType)},
    {FlareBlock::AnamorphicStreaks, 9, Index(AnamorphicStreaksParam::FadeType)},
    {FlareBlock::RandomStreaks, 19, Index(RandomStreaksParam::FadeType)},
    {FlareBlock::CentralRing, 7, Index(CentralRingParam::FadeType)},
    {FlareBlock::Star, 11},
    {FlareBlock::Reflection, 13},
};

const OldBlock* FindOldBlock(const ParamBlock& block) {
  if (block.NumChildren() != 1) return nullptr;
  const auto& labels = block.ParamLabels();
  for (const OldBlock& old : kOldBlocks) {
    if (labels.size() == old.numParams && (!old.secondName || labels[1].name == old.secondName)) {
      return &old;
    }
  }
  return nullptr;
}

std::vector<ParamBlockDescID> OldLayoutOf(const OldBlock& old) {
  std::vector<ParamBlockDescID> layout = LayoutOf(DescOf(old.block).rows.first(old.numParams));
  if (old.switchPosition >= 0) layout[old.switchPosition] = {ParamType::Bool, true, old.switchId};
  return layout;
}

void ConvertBlock(ParamBlock& block, const OldBlock& old, ILoad& load) {
  const ParamBlockDesc& desc = DescOf(old.block);
  block.kind = desc.kind;
  block.RelabelHostBlock(LabelsOf(desc.rows));
  load.RegisterPostLoadCallback(std::make_unique<ParamBlockPLCB>(
      std::vector<ParamVersionDesc>{{OldLayoutOf(old), kOldVersion}},
      ParamVersionDesc{LayoutOf(desc.rows), block.version}, &block, block.HostIndex()));
}

// The reflections used to lie directly in their list. They move into one set.
class ReflectionRegroupCallback : public PostLoadCallback {
 public:
  explicit ReflectionRegroupCallback(ParamBlock& root) : root_(&root) {}

  void proc(ILoad&) override {
    ParamBlock* list = root_ ? root_->GetChild(Index(FlareChild::ReflectionList)) : nullptr;
    if (!list) return;

    const int end = list->NumChildren();
    const Ref<ParamBlock> set = CreateParamBlock(kReflectionSetDesc);
    for (int i = kFirstListItem; i < end; ++i) {
      // A damaged list is left as it is, for its owner to refuse.
      if (!AddNumberedChild(*set, list->GetChild(i), kReflectionDesc, i)) return;
    }
    for (int i = end - 1; i >= kFirstListItem; --i) list->RemoveChild(i);
    list->AddChild(set.get(), "Reflection Set 01");
  }

 private:
  Weak<ParamBlock> root_;
};

bool IsOldRoot(const ParamBlock& block) {
  constexpr int kGlow = Index(FlareChild::Glow);
  return block.NumChildren() == kOldRootChildren && block.ParamLabels().empty() &&
         block.GetChildName(kGlow) == kFlareChildren[kGlow].name;
}

void ConvertRoot(ParamBlock& root, ILoad& load) {
  for (const ParamBlockDesc& desc : kFlareDesc.children.subspan(kOldRootChildren)) {
    root.AddChild(CreateParamBlock(desc, root.version), desc.name);
  }
  load.RegisterPostLoadCallback(std::make_unique<ReflectionRegroupCallback>(root));
}

}  // namespace

void ConvertOldLayout(ParamBlock& block, ILoad& load) {
  if (IsOldRoot(block)) {
    ConvertRoot(block, load);
  } else if (const OldBlock* old = FindOldBlock(block)) {
    ConvertBlock(block, *old, load);
  }
}

}  // namespace glintfx
