#pragma once

#include <string>

#include "engine/scene/Scene.h"

namespace sorvane {

/// The bridge to the host: it makes the calls, and receives the answers as messages to its node.
class TarveskCMS final : public Component {
 public:
  static constexpr std::string_view nodeName = "TarveskCMS";
  static inline const std::string rewardAction = "Reward";

  std::string statusText;
  std::string optionID;
  std::string fieldID;
  bool transferObjectsBetweenScenes = true;

  static Ref<TarveskCMS> Instance() { return Scene::Single<TarveskCMS>(); }

  void OnCreate() override;
  void OnStart() override { GetNativeID(); }
  void OnHostMessage(std::string_view method, std::string_view text) override;

  void GetNativeID();
  void IsActionLoaded(const std::string& actionName);
  void StartCMSAction(const std::string& actionName);
  void ShowBanner(const std::string& actionName);
  void ShowBanner(int id);
  void HideBanner();
  void GetCurrentTimeFromServer();
  void GetValueFromServer(const std::string& optionName, const std::string& valueName);
  void GetValueFromServerWithValues(int option, int field);
  void GetValueFromServer();
  void SetOptionID(int option) { optionID = std::to_string(option); }
  void SetFieldID(int field) { fieldID = std::to_string(field); }
  void IsVideoReady(int id);
  void IsInterstitialReady(int id);
  void ShowTarveskCMSInterstial(int id);

  /// For running without a host: answers by chance, after a few seconds, whether a video is ready.
  Routine HasVideo();

 private:
  void Report(std::string status);
  void RequestValue(const std::string& option, const std::string& field);

  void isActionLoadedResult(std::string_view fullMessage);
  void RewardFinished(std::string_view amount);
  void ValueFromServer(std::string_view message);
  void ReturnedValueFromServer(std::string_view message);
  void CurrentTime(std::string_view date);
  void InterstitialStatus(std::string_view fullMessage);
};

}  // namespace sorvane
