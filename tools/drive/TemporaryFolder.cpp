/*
 * Makes and removes scratch folders, finds the shipped data and fixtures, and copies folder trees.
 */
#include "drive/TemporaryFolder.h"

#include <cstdlib>
#include <stdexcept>

#include "app/Game.h"

namespace sorvane {

TemporaryFolder::TemporaryFolder() {
  std::string name = std::filesystem::temp_directory_path() / "sorvane-XXXXXX";
  // mkdtemp replaces the X's in place, so `name` then holds the real folder.
  if (!mkdtemp(name.data())) throw std::runtime_error("there is no room for a temporary folder");
  path = name;
}

TemporaryFolder::~TemporaryFolder() {
  // Taking the error code keeps a failed removal from throwing out of the destructor.
  std::error_code ignored;
  std::filesystem::remove_all(path, ignored);
}

Path ShippedData() { return Game::DefaultDataFolder(); }
Path Fixture(std::string_view name) { return ShippedData().parent_path() / "tests/fixtures" / name; }

// Files of the same name are replaced; others already in `to` stay.
void CopyFolder(const Path& from, const Path& to) {
  using Options = std::filesystem::copy_options;
  std::filesystem::copy(from, to, Options::recursive | Options::overwrite_existing);
}

}  // namespace sorvane
