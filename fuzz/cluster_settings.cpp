// A cluster settings file (.emv) loaded into a cluster helper, as its rollup's Load does, then
// drawn as the "Fractal-Tempest" rollup's preview draws it.
#include <cmath>
#include <fstream>

#include "emberveil/cluster/cluster_helper.h"
#include "emberveil/cluster/cluster_params.h"
#include "emberveil/module.h"
#include "emberveil/ui/preview_picture.h"
#include "emberveil/ui/settings_files.h"
#include "fuzz/harness.h"
#include "host/core/core.h"

namespace fuzz {
namespace {

// Keeps the preview to 24 * 24 = 576 pixels an input.
constexpr int kPreviewSize = 24;

// The work is done on the first call alone, so ReadOne and Seeds can both begin with it. The
// scratch folder and the silenced message boxes come before the host, and norvik is loaded before
// the module whose settings are norvik blocks.
void StartHost() {
  // It lives until the process ends; see EndProcess.
  static host::Core* const core = [] {
    ScratchFolder();
    QuietMessageBoxes();
    auto* made = new host::Core;
    made->LoadModule(PLUGIN_DIR "/norvik.dlo");
    made->AddModule("emberveil", emberveil::Exports());
    return made;
  }();
  (void)core;
}

void Write(const std::string& path, std::span<const std::uint8_t> bytes) {
  // Truncating keeps the tail of a longer earlier input out of this one. The stream is a
  // temporary, so the file is closed by the end of the statement, before anyone reads it.
  std::ofstream(path, std::ios::binary | std::ios::trunc)
      .write(reinterpret_cast<const char*>(bytes.data()), std::ssize(bytes));
}

std::vector<std::uint8_t> Read(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  // A file that cannot be opened gives an empty vector.
  return {std::istreambuf_iterator<char>(file), {}};
}

// NaN fails both comparisons, so it counts as outside.
bool InUnit(float value) { return value >= 0 && value <= 1; }

// Every gradient of the block, as the renderers take it, is finite across its range.
bool GradientsFinite(const emberveil::ClusterReader& read, norvik::ParameterDescs rows) {
  bool finite = true;
  for (const norvik::ParameterDesc& row : rows) {
    // The recursive call stands before the && so that nested rows are walked even after a failure.
    if (!row.desc.empty()) finite = GradientsFinite(read, row.desc) && finite;
    if (row.type != norvik::ParameterType::Gradient) continue;
    const norvik::GradientRamp ramp = read.Gradient(static_cast<emberveil::ClusterParam>(row.pid));
    constexpr int kSteps = 64;
    for (int i = 0; i <= kSteps; ++i) {
      // Takes 65 samples, both ends included: for a range from 2 to 10, i = 16 gives 2 + 8 * 16 /
      // 64 = 4.
      const float x = ramp.range.minimum + (ramp.range.maximum - ramp.range.minimum) * i / kSteps;
      const host::Color c = ramp.GetColor(x);
      finite = finite && std::isfinite(c.r) && std::isfinite(c.g) && std::isfinite(c.b) &&
               std::isfinite(ramp.GetAlpha(x));
    }
  }
  return finite;
}

}  // namespace

void ReadOne(std::span<const std::uint8_t> input) {
  StartHost();
  const std::string path = ScratchFolder() + "/input.emv";
  Write(path, input);
  const host::Ref<norvik::ParameterBlock> block = emberveil::LoadSettings(path);
  // Refusing a file is a proper outcome. Whatever is accepted must pass all the checks that
  // follow.
  if (!block) return;

  const host::Ref<emberveil::ClusterHelper> helper = new emberveil::ClusterHelper;
  Expect(helper->ReplaceBlock(*block), "a cluster helper takes the block of a settings file");
  // Taken from the helper, so that the checks see the settings as it holds them.
  norvik::ParameterBlock& taken = *helper->GetPBlock();

  const std::string savedPath = ScratchFolder() + "/saved.emv";
  Expect(emberveil::SaveSettings(taken, savedPath), "the settings are saved");
  const std::vector<std::uint8_t> saved = Read(savedPath);
  const host::Ref<norvik::ParameterBlock> again = emberveil::LoadSettings(savedPath);
  Expect(static_cast<bool>(again), "saved settings read back");
  if (again) {
    // The second save overwrites the first file, which is why the first one's bytes were read into
    // memory beforehand. The comparison is between two saves, not with the input, which may be
    // written differently and still load.
    Expect(emberveil::SaveSettings(*again, savedPath) && Read(savedPath) == saved,
           "saved settings read back the same");
  }

  const emberveil::ClusterReader read(taken, 0);
  Expect(GradientsFinite(read, emberveil::kClusterRows), "the gradients evaluate finite");
  const emberveil::PreviewPicture picture = emberveil::PreviewPicture::Read(read);
  const emberveil::PreviewArea area{0, 0, kPreviewSize, kPreviewSize};
  // Gathered over all the pixels and reported once.
  bool inUnit = true;
  for (int y = 0; y < kPreviewSize; ++y) {
    for (int x = 0; x < kPreviewSize; ++x) {
      const host::Color c = emberveil::PreviewPixel(picture, area, x, y);
      inUnit = inUnit && InUnit(c.r) && InUnit(c.g) && InUnit(c.b);
    }
  }
  Expect(inUnit, "the preview's colours lie in [0, 1]");
}

std::vector<Seed> Seeds() {
  StartHost();
  std::vector<Seed> seeds;
  const auto save = [&](const std::string& name, norvik::ParameterBlock& block) {
    const std::string path = ScratchFolder() + "/" + name;
    // Seeds go through a file so that they hold exactly the bytes that SaveSettings writes.
    emberveil::SaveSettings(block, path);
    seeds.push_back({name, Read(path)});
  };
  const host::Ref<emberveil::ClusterHelper> plain = new emberveil::ClusterHelper;
  save("default.emv", *plain->GetPBlock());
  // A second helper, so that this seed differs from the default one only in the two gradients set
  // here, one of them with a half-transparent colour.
  const host::Ref<emberveil::ClusterHelper> keyed = new emberveil::ClusterHelper;
  norvik::ParameterBlock& block = *keyed->GetPBlock();
  block.GetAColorGradient(emberveil::ClusterParam::ParticleGradient)
      ->SetAColor(0.5f, {1, 0.4f, 0, 0.5f});
  block.GetAColorGradient(emberveil::ClusterParam::FractalGradient)->SetAColor(0.2f, {0, 0, 1, 1});
  save("gradient-keys.emv", block);
  return seeds;
}

}  // namespace fuzz
