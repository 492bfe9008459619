/*
 * Resolves the paths that references are written with into nodes or their components. NodeIndex
 * files each node by name and alias, and NearestMatches gathers candidates from it, drops those
 * that the caller's pick refuses and keeps those with the shortest climb from the reading node.
 * FindOne then insists on a single shallowest match, while FindAll takes them all. CopyMap stands
 * apart and leads from a tree to its copy.
 */
#include "engine/content/read_context.h"

#include <algorithm>

#include "engine/base/format.h"
#include "engine/base/json.h"
#include "engine/scene/component.h"

namespace kolvar {
namespace {

// "Seat*" fits both "Seat" and "Seat12"; a star anywhere but at the end is an ordinary character.
bool NameFits(std::string_view name, std::string_view pattern) {
  if (!pattern.ends_with('*')) return name == pattern;
  return name.starts_with(pattern.substr(0, pattern.size() - 1));
}

int Depth(const Node* node) { return node ? 1 + Depth(node->Parent()) : 0; }

}  // namespace

void NodeIndex::Add(Node& node, std::string alias) {
  nodes_.push_back(&node);
  by_name_[node.Name()].push_back(&node);
  // An alias equal to the name is not filed again, or the node would be its own rival and FindOne
  // would call it ambiguous.
  if (alias.empty() || alias == node.Name()) return;
  by_name_[alias].push_back(&node);
  aliases_[&node] = std::move(alias);
}

bool NodeIndex::IsCalled(const Node& node, std::string_view pattern) const {
  if (NameFits(node.Name(), pattern)) return true;
  const auto alias = aliases_.find(&node);
  // An alias has to match whole, so a star never reaches it.
  return alias != aliases_.end() && alias->second == pattern;
}

bool NodeIndex::PathEndsWith(const Node* node, std::string_view path) const {
  // Names are matched from the end: for "Car/Seat" the node must be called "Seat" and its parent
  // "Car". Without a slash, npos + 1 wraps to 0 and the whole path is one name.
  const size_t slash = path.rfind('/');
  if (!node || !IsCalled(*node, path.substr(slash + 1))) return false;
  return slash == path.npos || PathEndsWith(node->Parent(), path.substr(0, slash));
}

std::vector<ReadContext::Match> ReadContext::NearestMatches(std::string_view path,
                                                            const Pick& pick) const {
  if (!node || !index) throw DataError("a node cannot be referred to from here");

  std::vector<Node*> candidates;
  const std::string last(path.substr(path.rfind('/') + 1));
  if (path.starts_with('.')) {
    if (Node* target = node->Find(path)) candidates.push_back(target);
  } else if (last.ends_with('*') || index->by_name_.contains(last)) {
    for (Node* named : last.ends_with('*') ? index->nodes_ : index->by_name_.at(last)) {
      if (!index->PathEndsWith(named, path)) continue;
      // An alias is for the template's own use; outside, the node goes by its name alone.
      if (NameFits(named->Name(), last) || node->IsInside(named)) candidates.push_back(named);
    }
  }
  if (candidates.empty()) throw DataError(Format("there is no node \"{}\"", path));

  std::vector<Match> matches;
  for (Node* candidate : candidates) {
    Object* object = pick(*candidate);
    if (!object) continue;
    int up = 0;
    const Node* scope = node;
    // A sibling of the reading node is one step up and one down, so it gets up 1 and down 1.
    for (; !candidate->IsInside(scope); scope = scope->Parent()) ++up;
    matches.push_back({up, Depth(candidate) - Depth(scope), candidate, object});
  }
  if (matches.empty()) throw DataError(Format("no node \"{}\" has the component needed", path));

  const int nearest = std::ranges::min(matches, {}, &Match::up).up;
  std::erase_if(matches, [&](const Match& match) { return match.up != nearest; });
  return matches;
}

Object* ReadContext::FindOne(std::string_view path, const Pick& pick) const {
  std::vector<Match> matches = NearestMatches(path, pick);
  std::ranges::stable_sort(matches, {}, &Match::down);
  // After the sort only the front can tie: depths 1, 2, 2 give the first match, while 1, 1, 2 are
  // ambiguous.
  if (matches.size() > 1 && matches[0].down == matches[1].down) {
    throw DataError(
        Format("\"{}\" could be {} or {}", path, matches[0].node->Path(), matches[1].node->Path()));
  }
  return matches[0].object;
}

std::vector<Object*> ReadContext::FindAll(std::string_view path, const Pick& pick) const {
  // The reading node is refused here and not filtered out later, so that it has no say in which
  // scope is nearest.
  const auto pick_others = [&](Node& other) { return &other == node ? nullptr : pick(other); };
  std::vector<Object*> objects;
  for (const Match& match : NearestMatches(path, pick_others)) objects.push_back(match.object);
  return objects;
}

Object* CopyMap::Of(Object* original) const {
  // Null is never filed, so an empty reference stays empty.
  const auto copy = copies_.find(original);
  return copy == copies_.end() ? original : copy->second;
}

}  // namespace kolvar
