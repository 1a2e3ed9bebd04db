// The five rollups of the cluster helper. One set serves every helper: it is made when the first
// helper is edited, pointed at each helper that follows, and goes when the panel is cleared.
#pragma once

#include <array>
#include <memory>

#include "emberveil/cluster/cluster_helper.h"
#include "emberveil/ui/fractal_preview.h"
#include "norvik/maps/rollup.h"

namespace emberveil {

enum class ClusterPage { Globals, AgeEffects, DistanceEffects, Fractal, Illumination };
inline constexpr int kClusterPages = 5;

const norvik::MapLayout& ClusterLayout(ClusterPage page);

// The "Globals" rollup's settings buttons.
inline constexpr int kLoadSettingsId = 1757;
inline constexpr int kSaveSettingsId = 1756;
inline constexpr int kResetId = 1062;

class ClusterRollups final : public ClusterEditor {
 public:
  ClusterRollups();
  ~ClusterRollups() override;
  // The one that the module made, or null.
  static ClusterRollups* Current();

  void BeginEdit(ClusterHelper& helper, Interface& core) override;
  void EndEdit(ClusterHelper& helper, bool removeUI) override;
  void ParameterChanged(ClusterHelper& helper, int pid) override;
  void BlockReplaced(ClusterHelper& helper) override;

  // Null while nothing is edited.
  ClusterHelper* Served() const { return served_.get(); }
  norvik::Rollup& Page(ClusterPage page) { return pages_[static_cast<int>(page)]; }
  // Null while the rollups are closed.
  FractalPreviewDlg* Preview() const { return preview_.get(); }

 private:
  void Open(ClusterHelper& helper);
  void Rebind(ClusterHelper& helper);
  void Close();

  Weak<ClusterHelper> served_;
  std::array<norvik::Rollup, kClusterPages> pages_;
  std::shared_ptr<FractalPreviewDlg> preview_;
};

}  // namespace emberveil
