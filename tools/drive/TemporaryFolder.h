#pragma once

#include "engine/platform/Files.h"

namespace sorvane {

/// A new empty folder that goes away with this object.
class TemporaryFolder {
 public:
  TemporaryFolder();
  ~TemporaryFolder();
  TemporaryFolder(const TemporaryFolder&) = delete;
  TemporaryFolder& operator=(const TemporaryFolder&) = delete;

  const Path& Get() const { return path; }

 private:
  Path path;
};

/// The repository's data/, and a folder of tests/fixtures.
Path ShippedData();
Path Fixture(std::string_view name);

void CopyFolder(const Path& from, const Path& to);

}  // namespace sorvane
