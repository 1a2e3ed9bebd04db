/*
 * Turns the argument list into a render, an editor session or a plug-in listing, and the outcome
 * into an exit status. RunCommandLine declares the subcommands, then CLI11's parse stores the
 * options and runs the callback of the chosen one, so the real work happens inside app.parse.
 * Numbers arrive as text and pass through ParseNumber, which makes a bad one a usage error of the
 * library.
 */
#include "backlot/command_line.h"

#include <CLI/CLI.hpp>
#include <charconv>
#include <cstdio>

#include "backlot/edit_command.h"
#include "backlot/modules.h"
#include "backlot/render_command.h"

namespace backlot {
namespace {

constexpr int kFailure = 1;
constexpr int kWrongUsage = 2;

constexpr int kMaxFrame = host::FrameRange::kMaxFrame;
constexpr int kMaxThreads = 1024;

// Always decimal: a scheduler may well pad its frame numbers with zeros.
int ParseNumber(const std::string& option, std::string_view text, int min, int max) {
  int number = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  // Conversion stops at the first character that does not fit, so the end must be reached: "007"
  // gives 7, while "12x" and an empty text are refused. Overflow comes back as an error code.
  if (error != std::errc{} || end != text.data() + text.size() || number < min || number > max) {
    throw CLI::ValidationError(option, "expected a whole number from " + std::to_string(min) +
                                           " to " + std::to_string(max));
  }
  return number;
}

// Splits at the first dash after the first character: "-5-10" gives -5 and 10, and "-5--2" gives
// -5 and -2.
host::FrameRange ParseFrames(std::string_view text) {
  // A dash at the very start is a sign.
  const std::size_t dash = text.find('-', 1);
  if (dash == text.npos) throw CLI::ValidationError("--frames", "expected A-B");
  const int first = ParseNumber("--frames", text.substr(0, dash), -kMaxFrame, kMaxFrame);
  // The first frame is the lower bound of the second, so "10-5" is refused while "5-5" is a
  // sequence of one.
  return {first, ParseNumber("--frames", text.substr(dash + 1), first, kMaxFrame)};
}

// The callbacks keep a reference to the options and run only during the parse, so the options must
// outlive it.
void AddRenderCommand(CLI::App& app, RenderOptions& options) {
  CLI::App& command = *app.add_subcommand("render", "Render a scene to 16-bit PNG");
  const auto add = [&](const char* name, const char* value, const char* help,
                       const std::function<void(const std::string&)>& take) {
    return command.add_option_function<std::string>(name, take, help)->type_name(value);
  };

  command.add_option("SCENE", options.scene, "A description or a saved scene")->required();
  command.add_option("-o,--output", options.output, "The picture")
      ->type_name("FILE.png")
      ->required();
  CLI::Option* frame = add("--frame", "N", "The frame; 0 by default", [&](const auto& text) {
    options.frames.first = options.frames.last =
        ParseNumber("--frame", text, -kMaxFrame, kMaxFrame);
  });
  add("--frames", "A-B", "A sequence; each number goes before .png", [&](const auto& text) {
    options.frames = ParseFrames(text);
    // Set for a sequence of one frame too, which is how "--frames 5-5" differs from "--frame 5".
    options.numbered = true;
  })->excludes(frame);
  command.add_flag("--alpha", options.alpha, "Write RGBA, the channels as stored");
  add("--threads", "N", "The processor count that plug-ins are told",
      [&](const auto& text) { options.threads = ParseNumber("--threads", text, 1, kMaxThreads); });
  command.add_flag("--server", options.server, "Run as a network render server");
  add("--save", "FILE", "Also write the host's own scene file",
      [&](const auto& text) { options.sceneFile = text; });
  command.callback([&] { RunRender(options); });
}

void ListPlugins() {
  host::Core core;
  LoadModules(core);
  std::fputs(DescribeClasses(core).c_str(), stdout);
}

}  // namespace

int RunCommandLine(int argc, const char* const* argv) {
  CLI::App app("Backlot, the stand-in host of the plug-ins norvik, glintfx and emberveil",
               "backlot");
  // Naming no subcommand is a parse error as well and ends with kWrongUsage.
  app.require_subcommand(1);
  RenderOptions render;
  AddRenderCommand(app, render);
  std::optional<std::string> editScene;
  CLI::App& edit = *app.add_subcommand("edit", "Open the editor, on a scene if one is given");
  edit.add_option("SCENE", editScene, "A description or a saved scene");
  edit.callback([&] { RunEditor(editScene); });
  app.add_subcommand("plugins", "List the classes of every plug-in")->callback(ListPlugins);

  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& error) {
    // A request for help also arrives as a ParseError. For that one exit answers 0; its other
    // codes all become 2.
    return app.exit(error) == 0 ? 0 : kWrongUsage;
  } catch (const std::exception& error) {
    std::fprintf(stderr, "%s\n", error.what());
    return kFailure;
  }
  return 0;
}

}  // namespace backlot
