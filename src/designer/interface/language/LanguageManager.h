#pragma once

#include "designer/interface/language/LanguageFiles.h"
#include "engine/ui/Sprite.h"

namespace sorvane::Kestrova {

/// The positions of the texts in a language file.
enum class Phrase {
  Load = 0,
  RateApp = 1,
  LogIn = 2,
  LogOut = 3,
  Share = 4,
  LogInSuccessful = 7,
  ImagePosted = 8,
  NoSpaceAround = 9,
  Ok = 11,
  Settings = 12,
  LoadDressDesign = 14,
  LogInQuestion = 15,
  SavedDesign = 17,
  NotSaved,
  NotLoaded,
  NewDesign,
  ChooseStore,
  NoStore,
  Order,
  OrderPrice,
  SellPrice,
  SellExperience,
  UnlockLevel,
  DesignSeconds,
  OrderSeconds,
  DesignPrice,
  Pieces,
  MakeThumbnail,
  MakeTextures,
  Save,
  PatternHint,
  PlaceHint,
  CopyHint,
  PictureSaved,
  PictureShown,
  Count
};

/// The designer's texts in the chosen language, and the settings panel's flag and switches.
class LanguageManager final : public Component {
 public:
  LanguageFonts fonts;

  /// Each label with the text it shows. The scene gives them their English.
  std::vector<std::pair<Phrase, Ref<Text>>> labels;

  Ref<Text> logInLogOutObj;
  Ref<Text> logInLogOut1Obj;
  std::string logIn = "LOG IN";
  std::string logOut = "LOG OUT";

  /// By the numbers of `Message`.
  std::vector<std::string> listOfMessages = {"Log in to Facebook?",
                                             "LOGIN SUCCESSFUL",
                                             "IMAGE POSTED",
                                             "NO SPACE AROUND SELECTED ACCESSORY",
                                             "COULD NOT BE SAVED",
                                             "SAVED DESIGN",
                                             "THIS DESIGN CANNOT BE OPENED"};

  SpritePtr enabledSound;
  SpritePtr disabledSound;
  SpritePtr enabledMusic;
  SpritePtr disabledMusic;

  void OnStart() override { ClickOnLanguage(ChosenLanguage()); }

  /// A file that is cut short gives the labels what it has, and leaves the messages as they are.
  void ClickOnLanguage(const std::string& lan);

  /// The phrase in the chosen language, for a text that is made while the designer runs; `english` when the file
  /// lacks it.
  static std::string Translated(Phrase phrase, const std::string& english);

  void EnableSound() const { Flip("sound"); }
  void EnableMusic() const { Flip("music"); }
  void RefreshOptionsMenu() const;

  /// The characters one below the other.
  static std::string CreateVerticalText(std::string_view txt);

 private:
  void Flip(std::string_view key) const;
  static void RefreshLoadMenu();
};

}  // namespace sorvane::Kestrova
