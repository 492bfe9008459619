/*
 * Finds the nodes that a script names and explains why one cannot be seen or pressed. The
 * constructor splits the text once, `Matches` walks the trees of the world with the result, and
 * `Shown` narrows that down for the other lookups. No nodes are kept between calls, so each answer
 * is about the nodes as they are at that moment.
 */
#include "playtest/target.h"

#include <algorithm>

#include "engine/base/format.h"
#include "engine/base/text.h"
#include "engine/render/screen.h"
#include "engine/scene/scene_loader.h"
#include "engine/scene/world.h"
#include "engine/ui/query.h"
#include "playtest/words.h"

namespace kolvar::playtest {
namespace {

// Compares from the last name upwards, so `Pause/Resume` fits `HUD/Pause/Resume` whatever stands
// above. Running out of parents first is no match, and an empty path fits every node.
bool PathEndsWith(const Node* node, const std::vector<std::string>& path) {
  for (auto name = path.rbegin(); name != path.rend(); ++name, node = node->Parent()) {
    if (!node) return false;
    const bool fits = name->ends_with('*')
                          ? node->Name().starts_with(name->substr(0, name->size() - 1))
                          : node->Name() == *name;
    if (!fits) return false;
  }
  return true;
}

bool IsAtOrBelow(const Node* node, const std::vector<std::string>& path) {
  return node && (PathEndsWith(node, path) || IsAtOrBelow(node->Parent(), path));
}

// Expects a node that is not shown. On the way up each find replaces the one before, so the
// outermost cause is named: with only `Menu` switched off, the message for `Menu/List/Row` blames
// `Menu`.
std::string WhyHidden(const Node& node) {
  const Node* switched_off = nullptr;
  const Node* outermost_hidden = &node;
  for (const Node* step = &node; step; step = step->Parent()) {
    if (!step->IsActive()) switched_off = step;
    if (!IsShown(*step)) outermost_hidden = step;
  }
  if (switched_off == &node) return node.Path() + " is switched off";
  if (switched_off)
    return Format("{} is hidden: {} is switched off", node.Path(), switched_off->Path());
  return Format(
      "{} is hidden: {} is faded out, scaled to nothing, masked, off the screen or on a "
      "disabled canvas",
      node.Path(), outermost_hidden->Path());
}

}  // namespace

Target::Target(std::string text) : text_(text) {
  // The parts come off from the end: `List/Row*@Shop::Buy[2]` gives the ordinal 2, then the
  // operation `Shop::Buy`, then the path `List`, `Row*`. `text_` keeps the whole for messages.
  if (const size_t open = text.rfind('['); open != text.npos && text.ends_with(']')) {
    ordinal_ = ParseInt(text.substr(open + 1, text.size() - open - 2));
    if (ordinal_.value_or(0) < 1) throw Failure("the number in [] counts from 1");
    text.resize(open);
  }
  if (const size_t at = text.find('@'); at != text.npos) {
    operation_ = text.substr(at + 1);
    text.resize(at);
  }
  if (!text.empty()) path_ = Split(text, '/');
}

std::vector<Node*> Target::Matches() const {
  std::vector<Node*> matches;
  for (Node* root : World::Roots()) {
    root->ForEachInTree([&](Node& node) {
      if (operation_.empty() ? PathEndsWith(&node, path_)
                             : IsBoundTo(node, operation_) && IsAtOrBelow(&node, path_)) {
        matches.push_back(&node);
      }
    });
  }
  return matches;
}

std::vector<Node*> Target::Shown() const {
  std::vector<Node*> shown = Matches();
  // Hidden nodes are dropped before the ordinal counts: when the first of three matches is hidden,
  // `[2]` is the third.
  std::erase_if(shown, [](const Node* node) { return !IsShown(*node); });
  if (!ordinal_) return shown;
  if (*ordinal_ > std::ssize(shown)) return {};
  return {shown[*ordinal_ - 1]};
}

std::string Target::ExplainHidden() const {
  const std::vector<Node*> matches = Matches();
  if (matches.empty()) {
    return Format("{} {} in scene {}",
                  operation_.empty() ? "no node's path ends in" : "no control is bound to", text_,
                  SceneLoader::ActiveName());
  }
  const auto shown = std::ranges::count_if(matches, [](Node* node) { return IsShown(*node); });
  // Some matches can be shown and the target still find none when its ordinal is too high, as in
  // `Row[5]` with three rows shown.
  return shown > 0 ? Format("only {} of {} are shown", shown, text_) : WhyHidden(*matches.front());
}

Node& Target::FirstShown() const {
  const std::vector<Node*> shown = Shown();
  if (shown.empty()) throw Failure(ExplainHidden());
  return *shown.front();
}

Vec2 Target::PointToPress() const {
  for (const Node* node : Shown()) {
    if (!WhyUnreachable(*node)) return ScreenBoxOf(*node)->Centre();
  }
  // Every shown node has just failed the test above, so the first has a reason to give. With none
  // shown, `FirstShown` throws its own failure.
  throw Failure(*WhyUnreachable(FirstShown()));
}

std::optional<std::string> WhyUnreachable(const Node& node) {
  const std::optional<ScreenBox> box = ScreenBoxOf(node);
  if (!box) return node.Path() + " is not part of the interface";
  const Vec2 centre = box->Centre();
  if (centre != glm::clamp(centre, Vec2(0), Screen::Size())) {
    return node.Path() + " has its centre off the screen";
  }

  const std::vector<ShownControl> controls = ShownControls();
  const Node* hit = HitTest(centre);
  // `pressed` is the control the finger lands on, if any; `is_control` tells whether the node
  // asked about is one itself. A control has to be hit itself, while another node may be
  // represented by a relative.
  const auto pressed = std::ranges::find(controls, hit, &ShownControl::node);
  const bool is_control = std::ranges::find(controls, &node, &ShownControl::node) != controls.end();
  if (!hit) {
    return node.Path() + (is_control ? " takes no finger at its centre" : " is not a control");
  }
  // A label stands for the button around it, and a card for the button at its centre.
  const bool related =
      hit == &node || (!is_control && (hit->IsInside(&node) || node.IsInside(hit)));
  if (!related) return Format("{} is covered by {}", node.Path(), hit->Path());
  if (pressed == controls.end()) return node.Path() + " is not a control";
  if (!pressed->interactable) return hit->Path() + " is disabled";
  return std::nullopt;
}

}  // namespace kolvar::playtest
