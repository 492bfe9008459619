#pragma once

#include <string>

namespace kolvar {

/// What the game asks of the desktop around its window.
class Desktop {
 public:
  virtual ~Desktop() = default;

  virtual void Open(const std::string& address) = 0;
  virtual void Notify(const std::string& title, const std::string& text) = 0;
  virtual void KeepAwake(bool awake) = 0;
};

}  // namespace kolvar
