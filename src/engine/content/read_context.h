#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace kolvar {

class Node;
class Object;

/// The nodes of one file by name, for resolving the references written in it.
class NodeIndex {
 public:
  /// `alias` is the name that the node has inside the template it came from.
  void Add(Node& node, std::string alias);

 private:
  friend class ReadContext;

  bool IsCalled(const Node& node, std::string_view pattern) const;
  bool PathEndsWith(const Node* node, std::string_view path) const;

  std::vector<Node*> nodes_;
  std::unordered_map<std::string, std::vector<Node*>> by_name_;
  std::unordered_map<const Node*, std::string> aliases_;
};

/// Where a value is being read. By default that is a table: no nodes, and assets load on use.
class ReadContext {
 public:
  /// Gives what a reference wants of a node, or none when the node does not have it.
  using Pick = std::function<Object*(Node&)>;

  /// The nearest match: below this node, else below its parent, and so on outwards; then the
  /// shallowest. `path` is the end of a node's path, and a "*" at the end of a name stands for any
  /// rest. A path that begins with "." or ".." is followed from this node.
  /// Throws `DataError` when there is no match, or two that are equally near.
  Object* FindOne(std::string_view path, const Pick& pick) const;
  /// Every match below the nearest node that has any, in file order.
  std::vector<Object*> FindAll(std::string_view path, const Pick& pick) const;

  std::string file;
  Node* node = nullptr;
  const NodeIndex* index = nullptr;
  bool preload = false;  ///< Load assets and templates now, so that play does not stumble later.

 private:
  struct Match {
    int up;
    int down;
    Node* node;
    Object* object;
  };

  std::vector<Match> NearestMatches(std::string_view path, const Pick& pick) const;
};

/// From the nodes and components of a tree to those of its copy.
class CopyMap {
 public:
  void Add(const Object& original, Object& copy) { copies_[&original] = &copy; }
  /// What lies outside the tree stands for itself.
  Object* Of(Object* original) const;

 private:
  std::unordered_map<const Object*, Object*> copies_;
};

}  // namespace kolvar
