/*
 * Builds an offstage tree from an authored node once it has been expanded. AddNode makes the nodes
 * and components and files each node in the index, ReadFields then fills the components in, and
 * CheckContent runs last on those that were read without a problem. `pending_` carries the
 * components from one pass to the next, in the order they were made. Attempt logs a failure and
 * lets the rest go on.
 */
#include "engine/content/tree_builder.h"

#include "engine/base/log.h"
#include "engine/content/component_type.h"
#include "engine/content/expander.h"
#include "engine/scene/world.h"

namespace kolvar {
namespace {

// Components that a short list lacks come from `fallback`: a scale of [2, 3] gives (2, 3, 1).
Vec3 ReadVector(const Json& value, Vec3 fallback) {
  ReadValue(fallback, value, {});
  return fallback;
}

/// Gives whether `key` is one of the node's own, and not a component's name.
bool ReadNodeKey(Node& node, const std::string& key, const Json& value) {
  using Reader = void (*)(Node&, const Json&);
  // "children" has an empty reader so that it is not taken for a component; AddNode deals with it.
  static const std::map<std::string, Reader> kReaders = {
      {"name", [](Node& n, const Json& v) { n.SetName(v.ToText()); }},
      {"active", [](Node& n, const Json& v) { n.SetActive(v.AsBool()); }},
      {"tag", [](Node& n, const Json& v) { n.SetTag(v.AsString()); }},
      {"layer", [](Node& n, const Json& v) { n.SetLayer(v.AsString()); }},
      {"position", [](Node& n, const Json& v) { n.SetLocalPosition(ReadVector(v, Vec3(0))); }},
      {"scale", [](Node& n, const Json& v) { n.SetLocalScale(ReadVector(v, Vec3(1))); }},
      {"rotation",
       [](Node& n, const Json& v) {
         // A bare number turns about z alone: 90 gives (0, 0, 90), where ReadVector would put it
         // on all three axes.
         n.SetLocalEuler(v.IsNumber() ? Vec3(0, 0, v.AsFloat()) : ReadVector(v, Vec3(0)));
       }},
      {"children", [](Node&, const Json&) {}},
  };
  const auto reader = kReaders.find(key);
  // Keys that begin with "$" count as the node's own, so they are skipped and not looked up as
  // components.
  if (reader == kReaders.end()) return key.starts_with('$');
  if (!value.IsNull()) reader->second(node, value);
  return true;
}

/// Makes all nodes and components first, so that a field can refer to any of them.
class TreeBuilder {
 public:
  Node* Build(const Json& expanded) {
    Node* root = World::Current().CreateOffstage("Node");
    AddNode(*root, expanded);
    for (Pending& pending : pending_) ReadFields(pending);
    // This waits until all fields are read, so a check can rely on other components in the tree
    // being filled in.
    for (const Pending& pending : pending_) {
      if (!pending.sound) continue;
      Attempt(pending.where, [&] { pending.component->CheckContent(); });
    }
    return root;
  }

 private:
  struct Where {
    std::string file;
    Node* node;
    std::string key;
  };
  struct Pending {
    Where where;
    Component* component;
    // Points into the expanded document, which must outlive the field pass.
    const Json* fields;
    // Stays false when reading throws as well, which keeps CheckContent away from a half-read
    // component.
    bool sound = false;
  };

  static void Report(const Where& where, std::string_view problem) {
    Log::Error("{}.yaml: {}: {}: {}", where.file, where.node->Path(), where.key, problem);
  }

  template <class Work>
  static void Attempt(const Where& where, const Work& work) {
    try {
      work();
    } catch (const std::exception& error) {
      Report(where, error.what());
    }
  }

  void AddNode(Node& node, const Json& expanded) {
    // The name comes before the index, which files the node under the name it has at that moment.
    ReadNodeKey(node, "name", expanded["name"]);
    const Json& alias = expanded[kAliasNote];
    index_.Add(node, alias.IsNull() ? "" : alias.ToText());

    for (const auto& entry : expanded.AsMap()) {
      // The file is taken from each node's own note, as one tree can draw on several files.
      const Where where{expanded[kFileNote].ToText(), &node, entry.first};
      Attempt(where, [&] {
        if (!ReadNodeKey(node, entry.first, entry.second)) AddComponent(where, entry.second);
      });
    }
    if (const Json* children = expanded.Find("children")) {
      for (const Json& entry : children->AsList()) {
        Node* child = Node::Create("Node", &node);
        // Set before the child's own keys are read, so that a "layer" among them wins over the
        // parent's.
        child->SetLayer(node.Layer());
        AddNode(*child, entry);
      }
    }
  }

  void AddComponent(const Where& where, const Json& fields) {
    const ComponentType* type = ComponentType::Named(where.key);
    if (!type) throw DataError("there is no such class, node key or template parameter");
    // `false` leaves the component out, but only after the name check, so a misspelt class is
    // still reported.
    if (fields == Json(false)) return;
    pending_.push_back({where, where.node->Add(type->Make()), &fields});
  }

  void ReadFields(Pending& pending) {
    Attempt(pending.where, [&] {
      Component& component = *pending.component;
      // A component with nothing after its name is read as an empty map. Working on a copy lets
      // "enabled" be taken out, since it is no authored field of the component.
      Json fields = pending.fields->IsNull() ? Json(Json::Map()) : *pending.fields;
      if (const Json enabled = fields.Take("enabled"); !enabled.IsNull()) {
        component.SetEnabled(enabled.AsBool());
      }
      const ReadContext context{pending.where.file, pending.where.node, &index_, true};
      const auto problems = ComponentType::Of(component)->Fields(component).Read(fields, context);
      for (const std::string& problem : problems) Report(pending.where, problem);
      pending.sound = problems.empty();
    });
  }

  NodeIndex index_;
  std::vector<Pending> pending_;
};

}  // namespace

Node* BuildTree(const Json& authored, const std::string& file) {
  return TreeBuilder().Build(ExpandNode(authored, file));
}

}  // namespace kolvar
