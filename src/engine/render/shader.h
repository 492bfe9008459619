#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace kolvar {

class Device;
class Program;

/// `shaders/NAME.glsl`: both stages in one text, compiled once for each set of definitions.
class Shader {
 public:
  /// `#pragma switch _Mode MODE`: the float parameter, rounded, becomes a definition. A CPU runs
  /// both sides of a branch, so choices are made when compiling.
  struct Switch {
    std::string parameter, definition;
  };

  static bool Exists(const std::string& name);
  static std::shared_ptr<Shader> Load(const std::string& name);

  explicit Shader(std::string name);
  ~Shader();

  const std::string& name() const { return name_; }
  int pass_count() const { return pass_count_; }
  const std::vector<Switch>& switches() const { return switches_; }

  /// `definitions` are lines to put before the text.
  Program& GetProgram(Device& device, const std::string& definitions) const;

 private:
  void Include(const std::string& file, int nesting);

  std::string name_;
  std::string text_;
  int pass_count_ = 1;
  std::vector<Switch> switches_;
  mutable std::unordered_map<std::string, std::unique_ptr<Program>> programs_;
};

}  // namespace kolvar
