#pragma once

/// The places of the designer's messages in the language's list.
namespace sorvane::Kestrova::Message {

inline constexpr int logIn = 0;
inline constexpr int logInSuccessful = 1;
inline constexpr int imagePosted = 2;
inline constexpr int noSpaceAround = 3;
inline constexpr int notSaved = 4;
inline constexpr int savedDesign = 5;
inline constexpr int notLoaded = 6;

inline constexpr int count = 7;

}  // namespace sorvane::Kestrova::Message
