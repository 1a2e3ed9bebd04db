/*
 * Reads image filters into a queue, and one lens configuration for the whole scene. Both uses
 * share ReadConfig, which walks the plug-in's own table of fields and lets FieldReader choose the
 * conversion by the kind of each field. A filter receives the result as a plain struct, whereas
 * the scene-wide one is handed to a plug-in class as saved data.
 */
#include "backlot/description/filters.h"

#include <algorithm>

#include "backlot/description/classes.h"
#include "backlot/description/plugin_params.h"
#include "glintfx/filter/filter_config.h"
#include "glintfx/filter/render_params.h"

namespace backlot {
namespace {

using namespace host;
using glintfx::FilterConfig;

// Like a parameter, a number may lie beyond what its spinner offers.
struct FieldReader {
  FilterConfig& config;
  const Entry& entry;

  void operator()(glintfx::ScopeField field) const {
    // Both branches meet as an int, so true is stored as 1. A number may be anything from 0 to the
    // two flags combined.
    config.*field.member =
        entry.Is(JsonValue::Kind::Boolean)
            ? entry.AsBool()
            : entry.AsInt(0, glintfx::kRenderObjects | glintfx::kRenderHiddenObjects);
  }
  void operator()(glintfx::SwitchField field) const { config.*field.member = entry.AsBool(); }
  void operator()(glintfx::IntField field) const { config.*field.member = entry.AsInt(); }
  void operator()(glintfx::FloatField field) const { config.*field.member = entry.AsFloat(); }
  void operator()(glintfx::ColorField field) const {
    config.*field.member = entry.AsInt(0, desktop::Rgb(255, 255, 255));
  }
  void operator()(glintfx::ViewNameField) const {
    if (!config.SetViewName(entry.AsText())) entry.Fail("the name is too long");
  }
};

FilterConfig ReadConfig(const Entry& entry) {
  // Fields that the entry leaves out keep the defaults of a fresh FilterConfig.
  FilterConfig config;
  Members members(entry);
  for (const glintfx::ConfigField& field : glintfx::kConfigFields) {
    if (const auto value = members.Take(field.name)) {
      std::visit(FieldReader{config, *value}, field.kind);
    }
  }
  members.Finish();
  return config;
}

// A filter of the library keeps its block among the scene's tracks, under its own class id.
ReferenceTarget* SettingsBlockOf(const ImageFilter& filter) {
  // Both the node and its controller are looked up by the filter's class id; without the node the
  // answer is null.
  const ITrackViewNode* node = filter.Max().GetTrackViewRootNode()->GetNode(filter.ClassID());
  return node ? node->GetController(filter.ClassID()) : nullptr;
}

}  // namespace

void ReadFilter(FilterQueue& queue, const Entry& entry) {
  Members members(entry);
  const auto filter = Create<ImageFilter>(members.Require("class"), {kFilterSuperClass});
  queue.Append(filter.get());
  filter->FilterUpdate();

  // LoadConfigure gets a bare pointer, so the size that the filter reports decides whether it may
  // be given this struct. For a filter of another size "config" is not taken and ends as an
  // unknown key.
  if (filter->EvaluateConfigure() == sizeof(FilterConfig)) {
    if (const auto fields = members.Take("config")) {
      const FilterConfig config = ReadConfig(*fields);
      filter->LoadConfigure(&config);
    }
  }
  // Likewise, "params" is an unknown key for a filter without a block.
  if (ReferenceTarget* block = SettingsBlockOf(*filter)) {
    if (const auto params = members.Take("params")) ReadParams(*block, *params);
  }
  members.Finish();
}

void ReadRenderConfig(const Entry& entry) {
  AppSave classData;
  // The settings are written as a chunk in memory and read back through the class's own Load,
  // under the chunk id that it is expected to know.
  classData.WriteChunk(glintfx::kRenderParamsConfigChunk, ReadConfig(entry));
  AppLoad load(classData.Data());
  // The plug-in's class keeps the FilterConfig of the whole scene.
  const ClassInfo& keeper = glintfx::kRenderParamsClass;
  ClassDesc* desc = FindClass(keeper.name, {keeper.superClass});
  // An absent class and a failed load give the same message.
  if (!desc || desc->Load(load) != IOResult::Ok) entry.Fail("no plug-in takes these settings");
}

}  // namespace backlot
