// What the game says when something that it draws with is not there.

#include <cstdlib>

#include "support/GameTest.h"

namespace sorvane {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::ThrowsMessage;

class MissingResources : public GameTest {
 protected:
  MissingResources() { UseCopyOfData(); }

  Path Resource(std::string_view path) const { return options.data / "Resources" / path; }

  /// Starts and draws a frame.
  void StartAndDraw() {
    Start();
    Drive("wait 1\nshot " + (scratch.Get() / "frame.png").string());
  }
};

TEST_F(MissingResources, AShaderThatSomethingIsDrawnWithStopsTheStartWithALineThatNamesIt) {
  struct Case {
    const char* scene;
    const char* gone;
    const char* named;
  };
  for (const Case& test : std::initializer_list<Case>{{"shop", "Shaders", "Shaders/"},
                                                      {"shop", "Shaders/Skin.glsl", "Shaders/Skin.glsl"},
                                                      {"shop", "ShaderLibrary/Main.glsl", "ShaderLibrary/Main.glsl"},
                                                      {"designer", "Shaders/Depth.glsl", "Shaders/Depth.glsl"},
                                                      {"thumbnails", "Shaders/Depth.glsl", "Shaders/Depth.glsl"}}) {
    SCOPED_TRACE(test.gone);
    std::filesystem::remove_all(Resource(test.gone));
    options.scene = test.scene;
    EXPECT_THAT([&] { StartAndDraw(); },
                ThrowsMessage<FatalError>(AllOf(HasSubstr(test.named), HasSubstr("is missing"))));
    driver.reset();
    std::filesystem::copy(ShippedData() / "Resources" / test.gone, Resource(test.gone),
                          std::filesystem::copy_options::recursive);
  }
}

TEST_F(MissingResources, WithNoFontInstalledTheStartStopsWithALineThatSaysSo) {
  const Path config = scratch.Get() / "fonts.conf";
  ASSERT_TRUE(Files::Write(config, "<?xml version=\"1.0\"?>\n<fontconfig></fontconfig>\n"));
  setenv("FONTCONFIG_FILE", config.c_str(), 1);
  EXPECT_THAT([&] { StartAndDraw(); }, ThrowsMessage<FatalError>(HasSubstr("No font is installed")));
}

}  // namespace
}  // namespace sorvane
