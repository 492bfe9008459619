/*
 * Builds a Huffman tree from counted characters and turns text into bits and back with it. Build,
 * Encode and Decode share one kept state, so Build must run first, and bits can be read back only
 * with the tree that wrote them. Encode searches the tree from the root for each character, while
 * Decode walks it bit by bit.
 */
#include "core/devtools/huffman_test.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "engine/base/text.h"
#include "engine/scene/world_local.h"

namespace kolvar::HuffmanTest {
namespace {

struct State {
  /// Counts in the order the characters were first met.
  std::vector<std::pair<char32_t, int>> Frequencies;
  // The roots of the trees not yet joined; Build joins them until no more than one is left, and
  // that one stays for the next build.
  std::vector<std::shared_ptr<Node>> nodes;
  std::shared_ptr<Node> Root;
};
WorldLocal<State> state;

std::string ToUtf8(char32_t symbol) { return EncodeUtf8(std::u32string(1, symbol)); }

}  // namespace

std::optional<std::vector<bool>> Node::Traverse(char32_t symbol, std::vector<bool> path) const {
  // Symbols are compared only at leaves, so the "*" of an inner node is never taken for an
  // asterisk in the text.
  if (HuffmanTree::IsLeaf(*this)) {
    if (symbol == Symbol) return path;
    return std::nullopt;
  }
  std::optional<std::vector<bool>> left, right;
  if (Left) {
    std::vector<bool> left_path = path;
    left_path.push_back(false);
    left = Left->Traverse(symbol, std::move(left_path));
  }
  if (Right) {
    std::vector<bool> right_path = path;
    right_path.push_back(true);
    right = Right->Traverse(symbol, std::move(right_path));
  }
  // After several builds a character may have more than one leaf, and the left one wins.
  // Build("aab") and then Build("b") leave b at 00 in the old tree and at 11 in the new part;
  // Encode uses 00, and Decode would read either.
  return left ? left : right;
}

void HuffmanTree::Build(const std::string& text) {
  State& s = *state;
  for (char32_t symbol : DecodeUtf8(text)) {
    auto found = std::find_if(s.Frequencies.begin(), s.Frequencies.end(),
                              [&](const auto& entry) { return entry.first == symbol; });
    if (found == s.Frequencies.end()) {
      s.Frequencies.emplace_back(symbol, 0);
      found = std::prev(s.Frequencies.end());
    }
    ++found->second;
  }
  for (const auto& [symbol, count] : s.Frequencies) {
    s.nodes.push_back(std::make_shared<Node>(Node{symbol, count, nullptr, nullptr}));
  }
  // Joins the two rarest roots until one is left, the rarer going left. For "aabc" the counts are
  // a 2, b 1, c 1: b and c join to a node of 2, which then joins a. The stable sort keeps a first
  // in that tie, so a is 0, b is 10, c is 11, and the text takes 6 bits.
  while (s.nodes.size() > 1) {
    std::vector<std::shared_ptr<Node>> ordered = s.nodes;
    std::stable_sort(ordered.begin(), ordered.end(),
                     [](const auto& a, const auto& b) { return a->Frequency < b->Frequency; });
    const std::shared_ptr<Node> first = ordered[0], second = ordered[1];
    auto parent =
        std::make_shared<Node>(Node{U'*', first->Frequency + second->Frequency, second, first});
    // Compares pointers, not contents, so another node with the same symbol and count stays in the
    // list.
    std::erase(s.nodes, first);
    std::erase(s.nodes, second);
    s.nodes.push_back(parent);
    s.Root = s.nodes.front();
  }
}

std::vector<bool> HuffmanTree::Encode(const std::string& text) {
  std::vector<bool> bits;
  const std::shared_ptr<Node> root = state->Root;
  for (char32_t symbol : DecodeUtf8(text)) {
    std::optional<std::vector<bool>> path;
    if (root) path = root->Traverse(symbol, {});
    // A missing tree and an unknown character both leave the path empty and end here.
    if (!path) throw std::runtime_error("there is no code for " + ToUtf8(symbol));
    bits.insert(bits.end(), path->begin(), path->end());
  }
  return bits;
}

std::string HuffmanTree::Decode(const std::vector<bool>& bits) {
  std::u32string decoded;
  const std::shared_ptr<Node> root = state->Root;
  std::shared_ptr<Node> current = root;
  for (bool bit : bits) {
    if (!current) break;
    const std::shared_ptr<Node>& next = bit ? current->Right : current->Left;
    if (next) current = next;
    // Characters sit only at leaves, so no code begins another and no separator is needed:
    // reaching a leaf completes a character, and the walk starts again at the root.
    if (IsLeaf(*current)) {
      decoded += current->Symbol;
      current = root;
    }
  }
  return EncodeUtf8(decoded);
}

std::shared_ptr<Node> HuffmanTree::Root() { return state->Root; }

}  // namespace kolvar::HuffmanTest
