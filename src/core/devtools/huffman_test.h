#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace kolvar::HuffmanTest {

/// A leaf holds a character; an inner node holds "*" and the sum of its children's counts.
struct Node {
  char32_t Symbol = U'*';
  int Frequency = 0;
  std::shared_ptr<Node> Right, Left;

  /// The turns from here to the symbol, false for left and true for right, or none.
  std::optional<std::vector<bool>> Traverse(char32_t symbol, std::vector<bool> path) const;
};

/// A Huffman code kept for the whole game: each build counts on top of the ones before, and the
/// tree is rebuilt from what remained of them and the new characters.
class HuffmanTree {
 public:
  static void Build(const std::string& text);
  /// Throws when a character has no code.
  static std::vector<bool> Encode(const std::string& text);
  /// Bits at the end that reach no character are dropped.
  static std::string Decode(const std::vector<bool>& bits);
  static bool IsLeaf(const Node& node) { return !node.Left && !node.Right; }
  static std::shared_ptr<Node> Root();
};

}  // namespace kolvar::HuffmanTest
