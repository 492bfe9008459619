/*
 * Turns an authored node into plain nodes by recursion. ExpandEntry multiplies and filters an
 * entry, ExpandSingle builds one node from it, on top of a template if it uses one, and Apply
 * writes the remaining keys over that node and expands its children through ExpandEntry again. A
 * Place goes down with the recursion to say which file the text came from, for error messages and
 * slots. Notes under "$" keys record on the nodes what later steps need to find slots.
 */
#include "engine/content/expander.h"

#include <map>

#include "engine/base/format.h"
#include "engine/base/text.h"
#include "engine/content/content.h"

namespace kolvar {
namespace {

constexpr std::string_view kSlotNote = "$slot";  ///< The file whose slot this node is.
constexpr std::string_view kUsesNote = "$uses";  ///< The templates it is the root of, inner first.
constexpr int kMaxNesting = 64;

/// An error that already says in which file and node it lies.
class LocatedError : public DataError {
  using DataError::DataError;
};

// `file` is where the entry being expanded was written, not where it is placed. `nesting` grows by
// one for each level of children and for each template entered.
struct Place {
  std::string file;
  int nesting = 0;
};

Json::List ExpandEntry(Json entry, const Place& place);

std::map<std::string, ChildSource::Make>& ChildSources() {
  static std::map<std::string, ChildSource::Make> sources;
  return sources;
}

/// A text that is exactly "$name" becomes the value, of any type; "${name}" is spliced in.
void Substitute(Json& value, const Json& parameters) {
  if (value.IsList()) {
    for (Json& item : value.AsList()) Substitute(item, parameters);
  } else if (value.IsMap()) {
    for (auto& member : value.AsMap()) Substitute(member.second, parameters);
  } else if (value.IsString() && value.AsString().find('$') != std::string::npos) {
    std::string text = value.AsString();
    // With `count` at 3, "$count" becomes the number 3 while "x${count}" becomes the text "x3". A
    // name that is not among the parameters is left as written, so "$i" passes through a
    // template's own substitution.
    if (const Json* whole = text[0] == '$' ? parameters.Find(text.substr(1)) : nullptr) {
      value = *whole;
      return;
    }
    for (const auto& [name, given] : parameters.AsMap()) {
      const std::string mark = "${" + name + "}";
      if (text.find(mark) == text.npos) continue;
      text = ReplaceAll(text, mark, given.IsNull() ? "" : given.ToText());
    }
    value = std::move(text);
  }
}

bool IsSet(const Json& value) {
  return !value.IsNull() && !(value == Json(false)) && !(value == Json(""));
}

/// Breadth first, so the shallowest match wins. `test` gets a node and its path below `root`.
template <class Test>
Json* FindBelow(Json& root, const Test& test) {
  std::vector<std::pair<Json*, std::string>> queue = {{&root, ""}};
  for (size_t i = 0; i < queue.size(); ++i) {
    // The pair is copied, not bound by reference, because emplace_back below may move the queue's
    // storage.
    const auto [node, path] = queue[i];
    if (i > 0 && test(*node, path)) return node;
    if (Json* children = node->Find("children")) {
      for (Json& child : children->AsList()) {
        queue.emplace_back(&child, path + "/" + child["name"].ToText());
      }
    }
  }
  return nullptr;
}

/// Where children given to a placed template go: its slot, or else its root.
Json& SlotOf(Json& node) {
  const Json uses = node[kUsesNote];
  // The list runs from inner to outer, so walking it backwards tries the slot of the outermost
  // template first. The slot found may itself be the root of a placed template, hence the
  // recursion.
  for (size_t i = uses.IsList() ? uses.AsList().size() : 0; i-- > 0;) {
    const auto is_slot = [&](const Json& below, const std::string&) {
      return below[kSlotNote] == uses.AsList()[i];
    };
    if (Json* slot = FindBelow(node, is_slot)) return SlotOf(*slot);
  }
  return node;
}

void AddChildren(Json& parent, Json entries, const Place& place) {
  if (entries.IsNull()) return;
  if (!parent.Find("children")) parent.Set("children", Json::List());
  for (Json& entry : entries.AsList()) {
    for (Json& child : ExpandEntry(std::move(entry), {place.file, place.nesting + 1})) {
      parent.Find("children")->Append(std::move(child));
    }
  }
}

/// Writes authored keys over an expanded node. A component's fields merge one by one.
void Apply(Json& node, Json changes, const Place& place) {
  // These keys are taken out so that the loop over the rest sees only plain ones. The order below
  // matters: children from a source are added before `with` runs, so it can reach them, and the
  // entry's own children come last, so it cannot.
  Json with = changes.Take("with");
  Json children = changes.Take("children");
  if (IsSet(changes.Take("slot"))) node.Set(kSlotNote, place.file);
  for (const auto& [key, make] : ChildSources()) {
    if (const Json name = changes.Take(key); IsSet(name)) {
      AddChildren(node, make(name.AsString()), place);
    }
  }

  for (auto& [key, value] : changes.AsMap()) {
    // Over Light {range: 3, color: red}, Light {range: 5} gives {range: 5, color: red}. The merge
    // is one level deep: a field that is itself a map is replaced whole. A null leaves an existing
    // key alone but still adds a new one, such as a component with no fields.
    Json* existing = node.Find(key);
    if (existing && existing->IsMap() && value.IsMap()) {
      for (auto& [field, given] : value.AsMap()) {
        if (!given.IsNull()) existing->Set(field, std::move(given));
      }
    } else if (!existing || !value.IsNull()) {
      node.Set(key, std::move(value));
    }
  }
  if (!with.IsNull()) {
    for (auto& entry : with.AsMap()) {
      Json* target = FindBelow(node, [&](const Json&, const std::string& path) {
        // The leading slash makes whole names match: "Hand" finds "/Body/Hand" but not
        // "/Body/LeftHand", and "Arm/Hand" narrows the search by parent.
        return path.ends_with("/" + entry.first);
      });
      if (!target) throw DataError(Format("with: there is no node \"{}\"", entry.first));
      Apply(*target, std::move(entry.second), place);
    }
  }
  if (!children.IsNull()) AddChildren(SlotOf(node), std::move(children), place);
}

Json ExpandRoot(Json root, const Place& place) {
  Json::List nodes = ExpandEntry(std::move(root), place);
  if (nodes.size() != 1) throw DataError(Format("{}.yaml must have one root", place.file));
  return std::move(nodes[0]);
}

/// Expands a template, taking its parameters out of the entry that places it.
Json PlaceTemplate(const std::string& name, Json& entry, const Place& place) {
  const std::string file = "templates/" + name;
  // A copy, since the stored document must stay unexpanded for the next use.
  Json body = Content::Read(file);
  if (Json parameters = body.Take("params"); !parameters.IsNull()) {
    // Only names declared in `params` are taken from the entry, with the declared value as
    // default. Given params {width: 2}, an entry with width 5 and a position fills in 5 and leaves
    // the position for Apply to write on the node.
    for (auto& [key, value] : parameters.AsMap()) {
      if (Json given = entry.Take(key); !given.IsNull()) value = std::move(given);
    }
    Substitute(body, parameters);
  }
  if (!body.Find("name")) body.Set("name", name.substr(name.rfind('/') + 1));

  Json node = ExpandRoot(std::move(body), {file, place.nesting + 1});
  // Noted before the caller applies its own keys, so the alias outlasts a new name given by the
  // placing entry.
  node.Set(kAliasNote, node["name"]);
  Json uses = node.Take(kUsesNote);
  uses.Append(file);
  node.Set(kUsesNote, std::move(uses));
  return node;
}

Json ExpandSingle(Json entry, const Place& place) {
  Json node = Json::Map();
  if (const Json use = entry.Take("use"); !use.IsNull()) {
    node = PlaceTemplate(use.AsString(), entry, place);
  }
  // Set after the template is placed, so its root counts as written in the file that places it,
  // while the nodes below keep the template's file.
  node.Set(kFileNote, place.file);
  Apply(node, std::move(entry), place);
  return node;
}

Json Offset(const Json& position, const Json& step, int times) {
  Json::List moved = position.IsNull() ? Json::List() : position.AsList();
  // Padding with zeros lets the step have more axes than the position: [1, 0] with step [0, 2, 1]
  // at copy 2 gives [1, 4, 2].
  moved.resize(std::max(moved.size(), step.AsList().size()), 0);
  for (size_t axis = 0; axis < step.AsList().size(); ++axis) {
    moved[axis] = moved[axis].AsDouble() + times * step.AsList()[axis].AsDouble();
  }
  return moved;
}

/// Turns `repeat` or `each` into one entry for each copy.
Json::List Multiply(Json entry) {
  // Taking these keys out keeps the copies from being multiplied again when ExpandEntry gets them.
  const Json repeat = entry.Take("repeat");
  const Json each = entry.Take("each");
  const Json step = entry.Take("step");
  const int count = each.IsNull() ? repeat.AsInt() : static_cast<int>(each.AsList().size());

  Json::List copies;
  for (int i = 0; i < count; ++i) {
    Json copy = entry;
    if (!each.IsNull()) {
      for (const auto& [key, value] : each.AsList()[i].AsMap()) copy.Set(key, value);
    }
    // Runs after the keys from `each` are set, so their values may use "$i" too, and before the
    // offset, which needs the position as numbers. Counting starts at 0.
    Substitute(copy, Json::Map{{"i", i}});
    if (!step.IsNull()) copy.Set("position", Offset(copy["position"], step, i));
    copies.push_back(std::move(copy));
  }
  return copies;
}

Json::List ExpandEntry(Json entry, const Place& place) {
  const std::string label = entry[entry.Find("name") ? "name" : "use"].ToText();
  try {
    // Ends the recursion of a template that places itself.
    if (place.nesting > kMaxNesting) throw DataError("a template uses itself");
    if (entry.Find("repeat") || entry.Find("each")) entry = Multiply(std::move(entry));

    Json::List nodes;
    if (entry.IsList()) {
      for (Json& item : entry.AsList()) {
        std::ranges::move(ExpandEntry(std::move(item), place), std::back_inserter(nodes));
      }
    } else if (!entry.IsNull() && (!entry.Find("if") || IsSet(entry.Take("if")))) {
      // `if` is judged for each copy, after substitution, so single copies can be dropped.
      nodes.push_back(ExpandSingle(std::move(entry), place));
    }
    return nodes;
  } catch (const LocatedError&) {
    // The innermost entry has already named its file and node; outer levels pass that on
    // unchanged.
    throw;
  } catch (const DataError& error) {
    throw LocatedError(Format("{}.yaml: {}: {}", place.file, label, error.what()));
  }
}

}  // namespace

ChildSource::ChildSource(std::string key, Make make) { ChildSources()[std::move(key)] = make; }

Json ExpandNode(const Json& authored, const std::string& file) {
  return ExpandRoot(authored, {file});
}

}  // namespace kolvar
