/*
 * Keeps a list of filter classes, stores their settings as controllers of nodes under the track
 * view's root, and drives one instance of each class. The class ID ties these together: it is the
 * key for registration, for the node and for the controller within it. MakeInstances has to run
 * before the operations that loop over instances_, which otherwise do nothing.
 */
#include "norvik/netrender/filter_parameter_manager.h"

#include <algorithm>

#include "host/sdk/interface.h"
#include "host/sdk/track_view.h"
#include "norvik/netrender/renderer_wrapper.h"

namespace norvik {
bool FilterParameterManager::RegisterFilter(Class_ID id) {
  // A second registration is refused, so a class runs once, at the place of its first one.
  if (std::ranges::find(registered_, id) != registered_.end()) return false;
  registered_.push_back(id);
  return true;
}

bool FilterParameterManager::UnRegisterFilter(Class_ID id) {
  return std::erase(registered_, id) != 0;
}

Ref<NewImageFilter> FilterParameterManager::CreateFilter(int i) const {
  if (i < 0 || i >= NumRegisteredFilter()) return {};
  // Holds the new object during the cast. If it is not a NewImageFilter the result is null, and
  // the object is released on return.
  const Ref created(GetCOREInterface()->CreateInstance(kFilterSuperClass, registered_[i]));
  return dynamic_cast<NewImageFilter*>(created.get());
}

bool FilterParameterManager::CreateNode(const std::string& name, Class_ID id, ParameterBlock* block,
                                        int position) {
  ITrackViewNode* root = GetCOREInterface()->GetTrackViewRootNode();
  if (!block || !root) return false;
  if (ITrackViewNode* node = root->GetNode(id)) {
    // A node without a controller under this ID takes the block; one that has settings keeps them.
    // The name and position are not used in either case.
    if (!node->GetController(id)) node->AddController(block, block->GetClassName(), id);
    return true;
  }
  const Ref node(CreateITrackViewNode());
  if (!node) return false;
  node->AddController(block, block->GetClassName(), id);
  root->AddNode(node.get(), name, id, position);
  return true;
}

bool FilterParameterManager::CreateNode(const ClassDesc* filterClass, ParameterBlock* block,
                                        int position) {
  return filterClass &&
         CreateNode(filterClass->ClassName(), filterClass->ClassID(), block, position);
}

ParameterBlock* FilterParameterManager::GetNode(Class_ID id) const {
  const ITrackViewNode* root = GetCOREInterface()->GetTrackViewRootNode();
  const ITrackViewNode* node = root ? root->GetNode(id) : nullptr;
  // Also null when the controller found there is not a ParameterBlock.
  return node ? dynamic_cast<ParameterBlock*>(node->GetController(id)) : nullptr;
}

void FilterParameterManager::MakeInstances() {
  // A flag and not a test for an empty list, because the list may rightly be empty. Filters
  // registered after this join only after DeleteInstances and another call.
  if (std::exchange(instancesMade_, true)) return;
  for (int i = 0; i < NumRegisteredFilter(); ++i) {
    // A class that cannot be made is left out, so positions in instances_ need not match those in
    // registered_: if the second of three fails, the third stands at index 1.
    if (Ref<NewImageFilter> filter = CreateFilter(i)) instances_.push_back(std::move(filter));
  }
}

void FilterParameterManager::DeleteInstances() {
  instances_.clear();
  instancesMade_ = false;
}

unsigned FilterParameterManager::ChannelsRequired() const {
  // Collects the bits of all the filters; without instances the answer is 0.
  unsigned channels = 0;
  for (const auto& filter : instances_) channels |= filter->ChannelsRequired();
  return channels;
}

void FilterParameterManager::SetSource(Bitmap* source) const {
  for (const auto& filter : instances_) filter->SetSource(source);
}

bool FilterParameterManager::RenderAll(TimeValue t, RendProgressCallback* progress) const {
  for (const auto& filter : instances_) {
    const FilterResult result = filter->RenderFilter(progress);
    // Stop ends the run early but still counts as success, whereas Failed is reported and makes
    // the result false. With three filters, a Stop from the second means the third does not run
    // and the answer is true.
    if (result == FilterResult::Stop) break;
    if (result == FilterResult::Failed) {
      ReportFilterFailure(filter->Description(), t);
      return false;
    }
  }
  return true;
}

void FilterParameterManager::AddRollups(IRendParams& dialog) const {
  for (const auto& filter : instances_) filter->AddRollup(dialog);
}

void FilterParameterManager::DeleteRollups(IRendParams& dialog) const {
  for (const auto& filter : instances_) filter->DeleteRollup(dialog);
}

void FilterParameterManager::AcceptValues() const {
  for (const auto& filter : instances_) filter->AcceptValues();
}

void FilterParameterManager::ResetValues() const {
  for (const auto& filter : instances_) filter->ResetValues();
}

FilterParameterManager& GetFilterParameterManager() {
  // Made at the first call, so modules can register filters without depending on the order in
  // which static objects are set up.
  static FilterParameterManager theFilterParameterManager;
  return theFilterParameterManager;
}

}  // namespace norvik
