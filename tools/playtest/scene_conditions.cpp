/*
 * Adds the words that ask about scenes and nodes: the conditions `scene`, `shown` and `hidden`,
 * and the probes `count`, `text`, `field` and `position`. Their arguments are parsed once, as the
 * line is read. The nodes are searched afresh each time the work is called, so one may appear or
 * go between two checks.
 */
#include "engine/base/format.h"
#include "engine/base/text.h"
#include "engine/content/component_type.h"
#include "engine/scene/scene_loader.h"
#include "engine/ui/query.h"
#include "playtest/registry.h"
#include "playtest/target.h"

namespace kolvar::playtest {
namespace {

Verdict Shows(const Target& target) {
  const std::vector<Node*> shown = target.Shown();
  if (shown.empty()) return {false, target.ExplainHidden()};
  return {true, shown.front()->Path() + " is shown"};
}

/// `PATH@Class::Field`. The path may be empty, and `.x` to `.w` picks a part of a vector or colour.
class FieldAddress {
 public:
  explicit FieldAddress(const std::string& text) : nodes_(text.substr(0, text.find('@'))) {
    // `HUD@Game::Score::Total.x` splits into the path `HUD`, the class `Game::Score`, the field
    // `Total` and part 0. The last `::` is the one that counts, so a class name may contain
    // others.
    const size_t at = text.find('@');
    const size_t colons = text.rfind("::");
    if (at == text.npos || colons == text.npos || colons < at)
      throw Failure("@Class::Field is missing");
    const std::string class_name = text.substr(at + 1, colons - at - 1);
    type_ = ComponentType::Named(class_name);
    if (!type_) throw Failure("there is no class " + class_name);
    const std::vector<std::string> names = Split(text.substr(colons + 2), '.');
    name_ = names.front();
    if (names.size() > 1) part_ = std::string_view("xyzw").find(names.back());
  }

  Reading Read() const {
    const FieldList fields = type_->Fields(FindComponent());
    const Field* field = fields.Find(name_);
    if (!field) throw Failure(Format("{} lists no field {}", type_->Name(), name_));
    if (part_) {
      // Refuses `.z` on a field of two floats, and also the `npos` that an unknown letter has left
      // in `part_`.
      if (std::cmp_greater_equal(*part_, field->type->floats))
        throw Failure(name_ + " has no such part");
      return double{field->Floats()[*part_]};
    }
    const Json value = field->Show();
    // Null becomes an empty reading, a number stays a number for comparisons, and anything else is
    // read as text.
    if (value.IsNull()) return {};
    return value.IsNumber() ? Reading(value.AsDouble()) : Reading(value.ToText());
  }

 private:
  /// A shown node comes before a hidden one.
  Component& FindComponent() const {
    // An empty path matches every node, so `@Class::Field` reads the first component of that class
    // found this way.
    for (const auto& candidates : {nodes_.Shown(), nodes_.Matches()}) {
      for (const Node* node : candidates) {
        if (Component* component = type_->FindOn(*node)) return *component;
      }
    }
    throw Failure(Format("there is no {}@{}", nodes_.Text(), type_->Name()));
  }

  Target nodes_;
  const ComponentType* type_;
  std::string name_;
  std::optional<size_t> part_;
};

const Condition kScene("scene NAME", [](Driver&, Words& words) {
  return [name = words.Text("NAME")] {
    // A misspelt name fails outright; without this it would look like a scene that is merely not
    // open.
    if (!SceneLoader::Exists(name)) throw Failure("there is no scene " + name);
    return Verdict{SceneLoader::IsOpen(name), "the scene is " + SceneLoader::ActiveName()};
  };
});

const Condition kShown("shown TARGET", [](Driver&, Words& words) {
  return [target = Target(words.Text("TARGET"))] { return Shows(target); };
});

const Condition kHidden("hidden TARGET", [](Driver&, Words& words) {
  return [target = Target(words.Text("TARGET"))] {
    // The exact opposite of `shown`, so it also holds for a target that matches no node at all.
    const Verdict shows = Shows(target);
    return Verdict{!shows.holds, shows.seen};
  };
});

const Probe kCount("count TARGET", [](Driver&, Words& words) {
  return [target = Target(words.Text("TARGET"))] {
    // With an ordinal, as in `Row[2]`, this is 1 or 0, since `Shown` then gives at most one node.
    return Reading(static_cast<double>(target.Shown().size()));
  };
});

const Probe kText("text TARGET", [](Driver&, Words& words) {
  return [target = Target(words.Text("TARGET"))] {
    const Node& node = target.FirstShown();
    if (const auto text = TextOf(node)) return Reading(*text);
    throw Failure(node.Path() + " has no text");
  };
});

const Probe kField("field [PATH]@Class::Field", [](Driver&, Words& words) {
  return [address = FieldAddress(words.Text("the field"))] { return address.Read(); };
});

const Probe kPosition("position TARGET x|y|z", [](Driver&, Words& words) {
  const Target target(words.Text("TARGET"));
  const std::string name = words.Text("the axis");
  if (name != "x" && name != "y" && name != "z") throw Failure(name + " is not an axis");
  // The three letters follow one another, so the difference is the index: `y` gives 1.
  return [target, axis = name[0] - 'x'] { return Reading(target.FirstShown().Position()[axis]); };
});

}  // namespace
}  // namespace kolvar::playtest
