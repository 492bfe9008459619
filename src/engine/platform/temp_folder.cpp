/*
 * Makes a uniquely named temporary folder, and removes it with its contents when the object is
 * destroyed.
 */
#include "engine/platform/temp_folder.h"

#include <cerrno>
#include <cstdlib>
#include <system_error>

namespace kolvar {

TempFolder::TempFolder() {
  std::string name = std::filesystem::temp_directory_path() / "kolvar-XXXXXX";
  // mkdtemp fills in the X's in place, so `name` then holds the real path.
  if (mkdtemp(name.data()) == nullptr) {
    throw std::system_error(errno, std::generic_category(), "Cannot make a folder like " + name);
  }
  path_ = name;
}

TempFolder::~TempFolder() {
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

}  // namespace kolvar
