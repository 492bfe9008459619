/*
 * Reads a shader's text and compiles it on demand. The constructor runs Include, which pastes
 * included files in place and takes the pass count and switches out of the text. GetProgram later
 * puts the definitions before that text and keeps one program for each distinct string of them.
 */
#include "engine/render/shader.h"

#include <iomanip>
#include <sstream>

#include "engine/base/format.h"
#include "engine/base/text.h"
#include "engine/content/content.h"
#include "engine/render/gl/program.h"

namespace kolvar {
namespace {

constexpr int kMaxNesting = 8;

}  // namespace

bool Shader::Exists(const std::string& name) {
  return Content::HasFile("shaders/" + name + ".glsl");
}

std::shared_ptr<Shader> Shader::Load(const std::string& name) {
  return std::make_shared<Shader>(name);
}

Shader::Shader(std::string name) : name_(std::move(name)) { Include(name_ + ".glsl", 0); }

Shader::~Shader() = default;

void Shader::Include(const std::string& file, int nesting) {
  // Nesting starts at 0, so nine files deep is accepted and a tenth throws, whether or not there
  // is a real cycle.
  if (nesting > kMaxNesting) throw DataError(Format("shaders/{} includes itself", file));
  for (const std::string& line : Split(Content::ReadFile("shaders/" + file), '\n')) {
    std::istringstream words(line);
    std::string directive, subject;
    // std::quoted strips the quotes from a file name and reads an unquoted word such as `passes`
    // as it is.
    words >> directive >> std::quoted(subject);
    if (directive == "#include") {
      Include(subject, nesting + 1);
    } else if (directive == "#pragma" && subject == "passes") {
      words >> pass_count_;
    } else if (directive == "#pragma" && subject == "switch") {
      Switch& choice = switches_.emplace_back();
      words >> choice.parameter >> choice.definition;
    } else {
      text_ += line + '\n';
    }
  }
}

Program& Shader::GetProgram(Device& device, const std::string& definitions) const {
  std::unique_ptr<Program>& program = programs_[definitions];
  // A program that is no longer alive is replaced, which ends references handed out for it
  // earlier.
  if (!program || !program->alive()) {
    program = std::make_unique<Program>(device, name_, definitions + text_);
  }
  return *program;
}

}  // namespace kolvar
