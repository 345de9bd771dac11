/*
 * Starts loading "House_01" in the background and copies the load's progress to a bar after each
 * frame.
 */
#include "interface/LoadLevelMenager.h"

#include "engine/base/Log.h"

namespace sorvane {

Routine LoadLevelMenager::LoadALevel(std::string levelName) {
  // The name is taken by value because the routine outlives its caller's argument.
  co_await NextFrame{};
  async = Scene::LoadInBackground(levelName);
}

Routine LoadLevelMenager::LoadALevel(int index) {
  co_await NextFrame{};
  async = Scene::LoadInBackground(index);
}

void LoadLevelMenager::OnCreate() { Log::Info("specPow = 64"); }

void LoadLevelMenager::OnStart() { StartRoutine(LoadALevel("House_01")); }

void LoadLevelMenager::OnLateFrame() {
  // `async` is empty until the routine resumes after its first frame.
  if (async && progressBar) progressBar->fillAmount = async->Progress();
}

}  // namespace sorvane
