/*
 * Adds the steps that put the state of the game on record: `tree` prints the shown nodes, `shot`
 * saves a picture and `stats` prints the driver's figures. For `tree` the shown controls are
 * gathered once and passed down, and every node's line is put in front of the lines of its
 * children.
 */
#include "engine/base/text.h"
#include "engine/render/renderer.h"
#include "engine/render/screen.h"
#include "engine/ui/query.h"
#include "playtest/driver.h"
#include "playtest/registry.h"
#include "playtest/target.h"

namespace kolvar::playtest {
namespace {

/// A text belongs on the line of the innermost node that reports it.
std::optional<std::string> OwnTextOf(const Node& node) {
  const std::optional<std::string> text = TextOf(node);
  for (const Node* child : node.Children()) {
    if (child->IsActive() && TextOf(*child) == text) return std::nullopt;
  }
  return text;
}

std::string LineFor(const Node& node, const std::vector<ShownControl>& controls) {
  std::string line = node.Name();
  // The box's y grows upwards, while the printed one counts from the top: on a screen 720 high, a
  // box from (100, 600) to (300, 700) prints as `[100,20 200x100]`.
  if (const auto box = ScreenBoxOf(node)) {
    const Vec2 size = box->max - box->min;
    line +=
        Format(" [{},{} {}x{}]", RoundToInt(box->min.x), RoundToInt(Screen::Size().y - box->max.y),
               RoundToInt(size.x), RoundToInt(size.y));
  }
  if (const auto text = OwnTextOf(node)) line += ' ' + Describe(ReplaceAll(*text, "\n", "\\n"));
  for (const ShownControl& control : controls) {
    if (control.node != &node) continue;
    line += ' ' + control.kind;
    for (const std::string& binding : control.bindings) line += " @" + binding;
    // The tree already shows where the node is, so its own path is cut from the reason, which
    // leaves `(is disabled)`.
    if (const auto why = WhyUnreachable(node))
      line += " (" + ReplaceAll(*why, node.Path() + ' ', "") + ')';
  }
  return line;
}

/// A hidden node gets a line only as the parent of a shown one.
std::string TreeOf(const Node& node, const std::vector<ShownControl>& controls, int depth) {
  if (!node.IsActiveInWorld()) return {};
  std::string below;
  // Children come first, because whether a hidden node gets a line depends on what they gave.
  for (const Node* child : node.Children()) below += TreeOf(*child, controls, depth + 1);
  if (below.empty() && !IsShown(node)) return {};
  return std::string(2 * depth, ' ') + LineFor(node, controls) + '\n' + below;
}

const Step kTree("tree [TARGET]", [](Driver& driver, Words& words) {
  const auto target = words.AtEnd() ? std::nullopt : std::optional(Target(words.Text("TARGET")));
  return [&driver, target] {
    driver.EnsureStarted();
    const std::vector<ShownControl> controls = ShownControls();
    for (const Node* root : target ? std::vector{&target->FirstShown()} : World::Roots()) {
      driver.Output() << TreeOf(*root, controls, 0) << std::flush;
    }
  };
});

const Step kShot("shot FILE.png", [](Driver& driver, Words& words) {
  // The path is made absolute as the line is read, which also gives a bare `a.png` a parent folder
  // to create.
  return [&driver, file = std::filesystem::absolute(words.Text("FILE"))] {
    driver.EnsureStarted();
    std::filesystem::create_directories(file.parent_path());
    Renderer::Get().SaveScreenshot(file);
  };
});

const Step kStats("stats", [](Driver& driver, Words&) {
  return [&driver] { driver.Output() << driver.Stats().TakeReport() << std::endl; };
});

}  // namespace
}  // namespace kolvar::playtest
