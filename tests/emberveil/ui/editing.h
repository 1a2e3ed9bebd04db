// A host with a command panel and both modules, a particle system with cluster helpers, and the
// means to look at what the rollups show.
#pragma once

#include <string>

#include "desktop/dialog.h"
#include "emberveil/cluster/cluster_helper.h"
#include "emberveil/module.h"
#include "emberveil/ui/cluster_rollups.h"
#include "host/core/controls/rollup_panel.h"
#include "host/core/core.h"
#include "host/core/objects.h"
#include "tests/support/paths.h"
#include "tests/support/ui.h"

namespace emberveil {

class EditingTest : public test::UiTest {
 protected:
  // The lambda completes the by-value options before core is built from them. It may use
  // helpFolder because that member is declared before core.
  explicit EditingTest(CoreOptions options = {})
      : core([&] {
          options.helpDir = helpFolder.Path();
          return options;
        }()) {
    core.LoadModule(test::BuildPath("plugins/norvik.dlo"));
    core.AddModule("emberveil", Exports());
    core.SetCommandPanel(&panel);
    system = core.AddNode(new PointsObject, "Puffs");
    Attach("First");
  }

  ClusterHelper& Attach(const std::string& name) {
    auto* helper = new ClusterHelper;
    system->AttachChild(core.AddNode(helper, name));
    return *helper;
  }
  // The name has to be that of a node made by Attach, as neither the lookup nor the cast is
  // checked.
  ClusterHelper& Helper(const std::string& name = "First") {
    return static_cast<ClusterHelper&>(*core.GetINodeByName(name)->GetObjectRef());
  }
  // Fetched on each call, so a test notices when a load has put another block in its place.
  norvik::ParameterBlock& Block(const std::string& name = "First") {
    return *Helper(name).GetPBlock();
  }
  void Edit(const std::string& name = "First") { Helper(name).BeginEditParams(core, 0, nullptr); }
  // Passing kEndEditRemoveUI and no successor closes the rollups.
  void EndEdit(const std::string& name = "First") {
    Helper(name).EndEditParams(core, kEndEditRemoveUI, nullptr);
  }
  static desktop::WindowHandle Page(ClusterPage page) {
    return test::FindDialog(ClusterLayout(page).dialog.id);
  }

  // The order counts: core is destroyed before the panel it points to and before the help folder
  // that it was given.
  test::TempDir helpFolder;
  RollupPanel panel;
  Core core;
  Node* system = nullptr;
};

}  // namespace emberveil
