// A host with a command panel and the real module, in which a flare is edited; the preview and the
// settings files are stood in for by a recorder.
#pragma once

#include <gmock/gmock.h>

#include <functional>
#include <string>
#include <vector>

#include "glintfx/flare/model/flare_classes.h"
#include "glintfx/flare/ui/flare_editor.h"
#include "glintfx/flare/ui/flare_services.h"
#include "glintfx/module.h"
#include "host/core/controls/rollup_panel.h"
#include "host/core/core.h"
#include "norvik/maps/map_manager.h"
#include "tests/support/ui.h"

namespace glintfx {

// Says what was asked of it, and keeps a preview "open" as a window would.
struct RecordingServices : FlareServices {
  bool LoadFlareFile(LensFlareObject& flare, desktop::WindowHandle, TimeValue) override {
    log.push_back("load");
    return load && load(flare);
  }
  bool SaveFlareFile(LensFlareObject&, desktop::WindowHandle, TimeValue) override {
    log.push_back("save");
    return true;
  }
  bool IsPreviewOpen() const override { return open; }
  void ShowPreview(LensFlareObject& flare, bool on) override {
    open = on;
    EditorOf(flare).SettingChanged(flare, kPreviewId);
  }
  void SetPreviewObject(LensFlareObject* flare) override { object = flare; }
  void SetPreviewTime(TimeValue t) override { log.push_back("time " + std::to_string(t)); }
  void RedrawPreview() override { ++redraws; }
  void MarkPreviewReflection(int index) override { marked = index; }

  std::vector<std::string> log;
  std::function<bool(LensFlareObject&)> load;
  bool open = false;
  LensFlareObject* object = nullptr;
  int redraws = 0, marked = -2;
};

class FlareDialogs : public test::UiTest {
 protected:
  FlareDialogs() {
    core.SetCommandPanel(&panel);
    core.AddModule("glintfx", Exports());
    SetFlareServices(services);
  }
  ~FlareDialogs() override { SetFlareServices(nullptr); }

  FlareEditor& Editor() { return dynamic_cast<FlareEditor&>(EditorOf(*flare)); }
  void Edit(LensFlareObject& edited) { edited.BeginEditParams(core, 0, nullptr); }
  void StopEditing(LensFlareObject& edited, bool removeUI = true) {
    edited.EndEditParams(core, removeUI ? kEndEditRemoveUI : 0, nullptr);
  }
  // Opens the Properties window as the viewport's menu does.
  desktop::WindowHandle OpenProperties() {
    for (const RightClickItem& item : core.CollectRightClickItems()) {
      if (item.text == "Properties...") item.menu->Selected(item.id);
    }
    return test::FindDialog(145);
  }
  desktop::WindowHandle Page(int index) {
    test::Choose(Editor().Properties().Window(), 1306, index);
    return Editor().Properties().Page(index);
  }
  void SetMask(LensFlareObject& object, std::initializer_list<FlareRollup> open) {
    for (int bit = 0; bit <= Index(FlareRollup::VolumeRadius); ++bit) {
      if (bit != 1) object.SetValue(bit, 0, 0);
    }
    for (FlareRollup bit : open) object.SetValue(Index(bit), 0, 1);
  }

  host::RollupPanel panel;
  Core core;
  std::shared_ptr<RecordingServices> services = std::make_shared<RecordingServices>();
  Ref<LensFlareObject> flare = new Lensflare;
};

// Every map on the window: each control shows the value that its parameter is given, and what is
// done to the control reaches the parameter. Items whose control `skip` names are left alone.
void WalkItems(desktop::WindowHandle window, const std::string& where,
               const std::vector<int>& skip = {});

}  // namespace glintfx
