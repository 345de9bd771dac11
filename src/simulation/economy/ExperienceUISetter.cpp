#include "simulation/economy/ExperienceUISetter.h"

#include "core/GlobalVariables.h"
#include "engine/base/Log.h"
#include "engine/scene/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "simulation/economy/CountingText.h"
#include "simulation/economy/ExperienceManager.h"

namespace sorvane {
namespace {

constexpr float fillRate = 10;
constexpr float fillTolerance = 0.01F;

int Threshold() { return GlobalVariables::LevelEntry(ExperienceManager::Instance()->Level()).exp; }
std::string OfThreshold() { return "/" + std::to_string(Threshold()); }

}  // namespace

void ExperienceUISetter::OnStart() {
  ExperienceManager::Instance()->experienceValueChanged.Add(this, &ExperienceUISetter::ExperienceChanged);
  started = true;
  OnEnable();
}

void ExperienceUISetter::OnEnable() {
  if (!started) return;
  const int experience = ExperienceManager::Instance()->Experience();
  ShowLevel();
  expText->text = std::to_string(experience) + OfThreshold();
  listOfExpToAdd = {experience};
  addingExp = false;
}

void ExperienceUISetter::OnFrame() {
  if (addingExp || listOfExpToAdd.empty()) return;
  StartRoutine(ShowOnBar(listOfExpToAdd.front()));
  listOfExpToAdd.pop_front();
}

void ExperienceUISetter::ExperienceChanged(int exp, const MyEventArgs& /*change*/) {
  AddExpToList(exp);
  StartRoutine(CountText(expText, std::abs(exp), duration, OfThreshold));
}

void ExperienceUISetter::ShowLevel() {
  for (const Ref<Text>& text : {level, level1}) {
    if (text) text->text = std::to_string(ExperienceManager::Instance()->Level());
  }
}

Routine ExperienceUISetter::ShowOnBar(int exp) {
  addingExp = true;
  const float share = Clamp01(static_cast<float>(std::abs(exp)) / static_cast<float>(std::max(Threshold(), 1)));
  if (exp < 0) {
    Log::Info("FillToMax");
    co_await FillTo(1);
    fillImage->fillAmount = 0;
    ShowLevel();
    co_await NextFrame{};
  }
  co_await FillTo(share);
  addingExp = false;
}

Routine ExperienceUISetter::FillTo(float share) {
  while (std::abs(fillImage->fillAmount - share) > fillTolerance) {
    fillImage->fillAmount = Lerp(fillImage->fillAmount, share, SmoothStep(0, 1, Time::frame * fillRate));
    co_await EndOfFrame{};
  }
}

void ExperienceUISetter::Test() {
  constexpr int testExperience = 223;
  ExperienceManager::Instance()->AddExperience(testExperience, "Reward", "Test");
}

}  // namespace sorvane
