#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/render/Texture.h"

namespace sorvane {

/// What a job works with: a running engine with an empty scene and no display.
struct Studio {
  Engine& engine;
  std::vector<std::string> arguments;

  /// Runs a frame on a screen of that size and answers its picture.
  TexturePtr Shoot(int width, int height) const;

  /// Throws when the file cannot be written.
  static void Save(const Texture& picture, const Path& file);
};

/// A piece of work on the art, run as `studio NAME [ARGUMENT...]`: it bakes files, or shows models on a sheet. A job
/// enlists itself by being a constant of its source file.
struct StudioJob {
  StudioJob(std::string name, std::string purpose, std::function<void(Studio&)> run);

  std::string name;
  std::string purpose;
  std::function<void(Studio&)> run;
};

}  // namespace sorvane
