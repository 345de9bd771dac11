/*
 * Exercises the engine's helpers for rotations, numbers, times, XML, files, pictures, settings,
 * sound and web addresses, mostly at the edges where input is damaged, missing, too large or
 * refused. Plain tests call static functions directly, while tests on FilesTest run inside an
 * engine whose home is a temporary folder. Many of them bring about a real fault on the disk, make
 * the call, then check both what was reported and what was left behind. Faults that should end the
 * program run in a child, so that the test can read its exit status and last words. Environment
 * variables, permissions and openers belong to the whole process or disk, so the order of setting,
 * using and restoring them matters.
 */
#include <fmt/format.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <csignal>
#include <cstdlib>
#include <ctime>
#include <functional>
#include <limits>
#include <map>

#include "engine/audio/Audio.h"
#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/platform/Resources.h"
#include "engine/platform/Settings.h"
#include "engine/platform/Web.h"
#include "engine/platform/Xml.h"
#include "engine/render/Texture.h"
#include "support/AnotherPlayer.h"
#include "support/EngineTest.h"

namespace sorvane {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

TEST(Space, AnglesFollowTheLeftHand) {
  // A yaw of 90 turns forward to the right, and in the next line a pitch of 90 turns forward to
  // straight down.
  EXPECT_EQ(TransformVector(Compose({}, FromEuler({0, 90, 0})), worldForward), worldRight);
  EXPECT_EQ(TransformVector(Compose({}, FromEuler({90, 0, 0})), worldForward), -worldUp);
  // This pins the order roll, pitch, yaw. Right is rolled to up, pitched to forward and yawed back
  // to right; applying yaw first and roll last would give left instead.
  EXPECT_EQ(TransformVector(Compose({}, FromEuler({90, 90, 90})), worldRight), worldRight);
  // Angles come back within 0 to 360, with 360 itself as 0: -30 becomes 330 and -90 becomes 270.
  EXPECT_EQ(ToEuler(FromEuler({-30, -90, 360})), Vec3(330, 270, 0));
  EXPECT_EQ(ToEuler(LookRotation({-1, 0, 0})), Vec3(0, 270, 0));
}

TEST(Space, EulerAnglesComeBackAsTheyWentIn) {
  // Pitches of 90 and 270 are left out, because there yaw and roll turn about the same axis and
  // many pairs of them describe one rotation.
  for (const float pitch : {0.0F, 1.0F, 45.0F, 85.0F, 275.0F, 359.0F}) {
    for (const float yaw : {0.0F, 1.0F, 90.0F, 180.0F, 213.0F, 270.0F}) {
      for (const float roll : {0.0F, 90.0F, 180.0F, 301.0F}) {
        EXPECT_EQ(ToEuler(FromEuler({pitch, yaw, roll})), Vec3(pitch, yaw, roll));
      }
    }
  }
  // Straight up, straight down or past the vertical, the angles may come back as a different
  // triple, so the rotations are compared and not the numbers. A pitch of 130, for example, is
  // also a pitch of 50 with yaw and roll each turned by 180.
  for (const Vec3& upright : {Vec3{90, 40, 10}, Vec3{-90, 200, 35}, Vec3{130, 20, 0}}) {
    EXPECT_LT(AngleBetween(FromEuler(ToEuler(FromEuler(upright))), FromEuler(upright)), 0.1F);
  }
}

TEST(Numbers, HalvesRoundToEvenAndWhatIsNoNumberIsRefused) {
  // A tie goes to the even neighbour, so 0.5 gives 0 while 1.5 gives 2. A value beyond the range
  // of int is held at its limit, not wrapped.
  EXPECT_THAT((std::array{RoundToInt(0.5), RoundToInt(1.5), RoundToInt(-2.5), RoundToInt(1e30)}),
              ElementsAre(0, 2, -2, std::numeric_limits<int>::max()));
  // Both parsers must refuse each text: the whole of it has to be a number, with a point for
  // decimals, finite and within range. 1e99 is well formed but too large for a float.
  for (const char* text : {"", "12x", "1,5", "nan", "inf", "1e99"})
    EXPECT_FALSE(ParseFloat(text) || ParseInt(text)) << text;
  // One more than the largest int is refused by the parser, unlike RoundToInt, which clamps.
  EXPECT_FALSE(ParseInt("2147483648"));
  // The comparison is exact, so FormatFloat has to write enough digits to tell a float from its
  // neighbours.
  for (const float value : {0.1F, 16777215.0F, 1.0F / 3, -1e-20F}) EXPECT_EQ(ParseFloat(FormatFloat(value)), value);
}

TEST(Moments, AreStoredAsLocalTimeWithItsOffset) {
  const Moment moment = Clock::Parse("2027-01-31T13:05:09+00:00").value();
  // In a POSIX zone the sign is the reverse of the one in the text: CET-1 lies one hour east and
  // gives +01:00. NST3:30 lies west, so 13:05:09 becomes 09:35:09.
  for (const auto& [zone, text] :
       {std::pair("CET-1", "2027-01-31T14:05:09+01:00"), {"NST3:30", "2027-01-31T09:35:09-03:30"}}) {
    setenv("TZ", zone, 1);
    // The C library takes up a changed TZ for certain only after tzset, so each change of the
    // variable is followed by it.
    tzset();
    EXPECT_EQ(Clock::Format(moment), text);
    EXPECT_EQ(Clock::Parse(text), moment);
  }
  // The zone belongs to the whole process, so it is taken away again before other tests read the
  // clock.
  unsetenv("TZ");
  tzset();
  // The shape alone is not enough: 30 February and hour 25 fit the pattern and are still refused.
  for (const char* text : {"", "2027-02-30T12:00:00+00:00", "2027-01-31T25:00:00+00:00", "yesterday"}) {
    EXPECT_FALSE(Clock::Parse(text)) << text;
  }
}

TEST(Moments, EveryMomentThatIsWrittenReadsBackAtTheEndsOfTimeAndInEveryZone) {
  const Moment lastSecond = Clock::Parse("9999-12-31T23:59:59+00:00").value();
  const Moment firstSecond = Clock::Parse("0001-01-01T00:00:00+00:00").value();
  // These zones push the limits over the edge of the calendar. In AAA-14 the last second of 9999
  // would fall in the year 10000 by local time, and in BBB+12 the first second of year 1 would
  // fall before that year.
  for (const char* zone : {"UTC0", "AAA-14", "BBB+12", "NST3:30"}) {
    setenv("TZ", zone, 1);
    tzset();
    // Besides the two ends, this takes moments a century or a year beyond them and the extremes of
    // the type itself.
    for (const Moment moment : {lastSecond, firstSecond, lastSecond + std::chrono::hours(24 * 366 * 100),
                                firstSecond - std::chrono::hours(24 * 366), Moment::max(), Moment::min()}) {
      const std::string text = Clock::Format(moment);
      const std::optional<Moment> read = Clock::Parse(text);
      ASSERT_TRUE(read) << zone << " " << text;
      // Texts are compared, not moments, because a moment outside the years 1 to 9999 is written
      // as the nearest end and cannot be read back as itself.
      EXPECT_EQ(Clock::Format(*read), text);
      EXPECT_EQ(Clock::Format(Clock::FromLocal(Clock::ToLocal(moment)).value()), text) << zone;
    }
    EXPECT_THAT(Clock::Format(Moment::max()), testing::StartsWith("9999-12-31T23:59:59")) << zone;
    EXPECT_THAT(Clock::Format(Moment::min()), testing::StartsWith("0001-01-01T00:00:00")) << zone;
    // An ordinary moment, in contrast, must survive exactly in each of the zones.
    const Moment now = Clock::Parse("2027-01-31T13:05:09+00:00").value();
    EXPECT_EQ(Clock::Parse(Clock::Format(now)), now) << zone;
  }
  unsetenv("TZ");
  tzset();
}

TEST(Xml, NamesTheLineOfAFaultAndRefusesEndlessNesting) {
  EXPECT_THAT([] { XmlElement::Parse("<A>\n<B n='x'/></A>").Child("B").Int("n"); },
              ThrowsMessage<XmlError>(HasSubstr("2")));
  std::string deep;
  // All the opening tags come first and then as many closing ones, so the text is well formed and
  // its depth is the only ground for refusing it.
  for (const char* tag : {"<A>", "</A>"}) {
    for (int depth = 0; depth < 100'000; ++depth) deep += tag;
  }
  EXPECT_THROW(XmlElement::Parse(deep), XmlError);
}

TEST(Xml, NamesWhatNoReaderLookedForAndRefusesASecondRoot) {
  EXPECT_THAT([] { XmlElement::Parse("<A/>\n<A/>"); }, ThrowsMessage<XmlError>(HasSubstr("line 2: <A> comes after")));
  EXPECT_NO_THROW(XmlElement::Parse("<?xml version='1.0'?><!-- a --><A/><!-- b -->\n"));

  const XmlElement root = XmlElement::Parse(R"(<A>
    <B><C/><C><D/></C></B>
    <B/>
    <E><F/></E>
    <G/></A>)");
  // Looking for an element marks it as placed. Child takes the first B only, so the second stays
  // unplaced; Children("C") takes both C elements but not the D inside one of them.
  root.Child("B").Children("C");
  root.Children("E");
  root.Find("G");
  std::vector<std::string> unplaced;
  for (const XmlElement* element : root.Unplaced())
    unplaced.push_back(fmt::format("{}@{}", element->name, element->line));
  EXPECT_THAT(unplaced, ElementsAre("D@2", "B@3", "F@4"));
  // Only the first unplaced element, in the order of the text, is named in the error.
  EXPECT_THAT([&] { root.RequirePlaced(); }, ThrowsMessage<XmlError>(HasSubstr("line 2: <D> is where no reader")));
  // Children without a name places whatever is there, so F drops out and D and the second B
  // remain.
  root.Find("E")->Children();
  EXPECT_THAT(root.Unplaced(), testing::SizeIs(2));
}

TEST(Xml, RefusesAnAttributeThatNoReaderAskedFor) {
  const XmlElement root = XmlElement::Parse("<A a='1' b='2'>\n<B c='3'/></A>");
  EXPECT_EQ(root.Int("a"), 1);
  // Asking for an attribute that is not there is harmless: it answers false and leaves nothing to
  // complain of.
  EXPECT_FALSE(root.Has("z"));
  root.Child("B").Optional("c");
  // RequirePlaced looks at elements alone, so the unread b passes here and is caught by
  // RequireAllPlaced.
  EXPECT_NO_THROW(root.RequirePlaced());
  EXPECT_THAT([&] { root.RequireAllPlaced(); }, ThrowsMessage<XmlError>(HasSubstr("line 1: <A> has a \"b\" where")));
  // Has counts as asking, even when the value itself is never read.
  root.Has("b");
  EXPECT_NO_THROW(root.RequireAllPlaced());
  // Only where the reader looked: the attributes of an element it never asked for are not named again.
  const XmlElement other = XmlElement::Parse("<A><B c='3'/></A>");
  EXPECT_THAT([&] { other.RequireAllPlaced(); }, ThrowsMessage<XmlError>(HasSubstr("<B> is where no reader")));
}

using FilesTest = EngineTest;

/// While it lives, no file can grow beyond a few bytes.
class FullDisk {
 public:
  FullDisk() {
    // Going over the size limit raises this signal, which by default ends the process. Once it is
    // ignored, the write fails with an error that the code under test can report.
    std::signal(SIGXFSZ, SIG_IGN);
    getrlimit(RLIMIT_FSIZE, &usual);
    // Only the soft limit is lowered. The hard limit stays as it was, since an ordinary process
    // could not raise it again in the destructor.
    const rlimit tiny{4, usual.rlim_max};
    setrlimit(RLIMIT_FSIZE, &tiny);
  }
  ~FullDisk() { setrlimit(RLIMIT_FSIZE, &usual); }

 private:
  rlimit usual{};
};

TEST_F(FilesTest, AWriteThatFailsIsReportedAndLeavesTheOldFileWhole) {
  const LogCapture log;
  const Path file = home.Get() / "saves/shop.xml";
  ASSERT_TRUE(Files::Write(file, "the old shop"));
  // The temporary FullDisk lives to the end of the whole expression, so the limit covers the write
  // and is lifted before the next line. The new text has 12 bytes and the limit is 4, so the write
  // breaks off partway.
  EXPECT_FALSE((FullDisk(), Files::WriteKeepingPrevious(file, "the new shop")));
  // The parent of this path is a plain file, so no folder can be made for it.
  EXPECT_FALSE(Files::Write(file / "below-a-file.xml", "anything"));

  EXPECT_EQ(Files::Read(file), "the old shop");
  // One entry means that the failed write left behind neither a half-written file nor a copy of
  // the old one.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(file.parent_path()), {}), 1);
  EXPECT_THAT(log.warnings, ElementsAre(HasSubstr("shop.xml"), HasSubstr("below-a-file.xml")));
}

TEST_F(FilesTest, ALinkInThePlaceOfAFileIsReplacedAndNeverWrittenThrough) {
  namespace fs = std::filesystem;
  const TemporaryFolder elsewhere;
  const Path outside = elsewhere.Get() / "someone else's.txt";
  ASSERT_TRUE(Files::Write(outside, "theirs"));
  const Path file = home.Get() / "saves/shop.xml";
  ASSERT_TRUE(Files::Write(file, "the first shop"));
  // These are the names that the new text is written under before it takes its place, both for the
  // file and for its previous copy. A writer that opened them as they are would write through the
  // link into the outside file.
  for (const Path& stale : {Path(file.string() + ".new"), Path(Files::PreviousOf(file).string() + ".new")}) {
    fs::create_symlink(outside, stale);
  }
  fs::create_symlink(outside, file.string() + ".damaged");
  // This link points at nothing, so a check that follows links would call the name free, and
  // copying to it would create a file in the other folder.
  fs::create_symlink(elsewhere.Get() / "not yet there", file.string() + ".2.damaged");

  ASSERT_TRUE(Files::WriteKeepingPrevious(file, "the second shop"));
  // Two writes are needed to go through both stale names and leave the second text as the previous
  // copy.
  ASSERT_TRUE(Files::WriteKeepingPrevious(file, "the third shop"));
  EXPECT_TRUE(Files::CopyAside(file, ".damaged"));
  const LogCapture log;
  Log::OpenFile(home.Get() / "linked.log");
  fs::create_symlink(outside, home.Get() / "linked.log.tmp");
  // The rename puts the link over the existing log in one step, so the next OpenFile finds a link
  // where it had a file of its own.
  fs::rename(home.Get() / "linked.log.tmp", home.Get() / "linked.log");
  Log::OpenFile(home.Get() / "linked.log");
  Log::Warning("a line for the log");
  // The log moves on to another file before the results are looked at.
  Log::OpenFile(home.Get() / "log.txt");

  EXPECT_EQ(Files::Read(outside), "theirs");
  EXPECT_EQ(std::distance(fs::directory_iterator(elsewhere.Get()), {}), 1);
  // Both .damaged and .2.damaged are taken by links, the second of them dangling, so the copy must
  // have gone to the third name.
  for (const Path& written : {file, Files::PreviousOf(file), Path(file.string() + ".3.damaged")}) {
    // symlink_status does not follow links, so a link that was still in place would show up as
    // one.
    EXPECT_EQ(fs::symlink_status(written).type(), fs::file_type::regular) << written;
  }
  EXPECT_EQ(Files::Read(file), "the third shop");
  EXPECT_EQ(Files::Read(Files::PreviousOf(file)), "the second shop");
}

TEST_F(FilesTest, AFileLargerThanItsKindCanBeIsNotRead) {
  const LogCapture log;
  const Path huge = home.Get() / "huge.xml";
  ASSERT_TRUE(Files::Write(huge, "<Settings/>"));
  std::filesystem::resize_file(huge, std::uintmax_t{1} << 40);  // Sparse: it takes no room on the disk.
  // A size of 1 << 40 bytes is one tebibyte, so the refusal has to come from the size, before any
  // attempt to hold the content.
  EXPECT_EQ(Files::Read(huge), std::nullopt);
  EXPECT_THAT(log.warnings, ElementsAre(HasSubstr("huge.xml is larger")));
  EXPECT_EQ(Files::Read(home.Get() / "missing.xml"), std::nullopt);

  ASSERT_TRUE(Files::Write(huge, std::string(100, 'x')));
  // The limit is inclusive: 100 bytes pass a limit of 100 and fail one of 99.
  EXPECT_EQ(Files::Read(huge, 100), std::string(100, 'x'));
  EXPECT_EQ(Files::Read(huge, 99), std::nullopt);
}

TEST_F(FilesTest, ANameNeverLeadsOutOfItsFolder) {
  // Refused are the empty name, an absolute path and each path with a step upwards, even where it
  // first goes down as in a/../../x. Two dots inside a longer name, as in b..c, are no step.
  for (const char* name : {"", "/etc/passwd", "..", "../x", "a/../../x"})
    EXPECT_FALSE(Files::Inside("home", name)) << name;
  EXPECT_EQ(Files::Inside("home", "a/b..c"), Path("home/a/b..c"));
  EXPECT_FALSE(Resources::LoadTexture("../Resources/Sprites/Logo"));
}

TEST_F(FilesTest, AMissingResourceIsNoneAndADamagedPictureAWarning) {
  const LogCapture log;
  // A missing resource is an ordinary answer for the caller to handle, so it leaves no warning,
  // whereas a damaged one below does.
  EXPECT_FALSE(Resources::LoadText("Nothing") || Resources::LoadTexture("Nothing") || Resources::LoadSound("Nothing"));
  EXPECT_THAT(log.warnings, testing::IsEmpty());

  const std::string png = Texture(16, 16, {1, 2, 3, 4}).ToPng();
  std::string scrambled = png;
  // The four bytes after the chunk's name are the start of the compressed pixels. Overwriting them
  // spoils the picture data while the header with its size stays intact.
  scrambled.replace(png.find("IDAT") + 4, 4, "????");
  Resources::AddFolder(home.Get());
  ASSERT_TRUE(Files::Write(home.Get() / "Cut.png", png.substr(0, png.size() / 2)));
  ASSERT_TRUE(Files::Write(home.Get() / "Scrambled.png", scrambled));
  // A file cut in half gives no texture. The scrambled one does give a texture, with clear pixels
  // in place of {1, 2, 3, 4}, so callers can still use it.
  EXPECT_FALSE(Resources::LoadTexture("Cut"));
  EXPECT_EQ(Resources::LoadTexture("Scrambled")->GetPixel(3, 3), Colors::clear);
  EXPECT_THAT(log.warnings, ElementsAre(HasSubstr("Cut"), HasSubstr("Scrambled")));
}

TEST(Pictures, AreWrittenAsPngAndReadBackPixelForPixelTheRightWayUp) {
  for (const glm::ivec2& size : {glm::ivec2{1, 1}, glm::ivec2{3, 2}, glm::ivec2{2, 5}}) {
    Texture picture(size.x, size.y);
    for (int y = 0; y < size.y; ++y) {
      // Each pixel's colour is made from its own column and row, so a flipped, mirrored or
      // transposed picture cannot pass. The largest values, 80 and 200, still fit in a byte.
      for (int x = 0; x < size.x; ++x)
        picture.EditPixels()[y * size.x + x] = {std::uint8_t(x * 40), std::uint8_t(y * 50), 7, 255};
    }
    const TexturePtr read = Texture::FromPng(picture.ToPng());
    ASSERT_TRUE(read);
    EXPECT_TRUE(std::ranges::equal(read->Pixels(), picture.Pixels())) << size.x << "x" << size.y;
  }
}

TEST_F(FilesTest, APictureWhoseHeaderLiesAboutItsSizeTakesNoMoreRoomThanItHolds) {
  const std::string png = Texture(16, 16, {1, 2, 3, 4}).ToPng();
  const auto claiming = [&](std::uint32_t width, std::uint32_t height) {
    std::string lying = png;
    for (int byte = 0; byte < 4; ++byte) {
      // In a PNG the width stands at byte 16 and the height at byte 20, after the 8-byte signature
      // and the length and name of the first chunk. Both are stored highest byte first: 8000 is
      // 0x1F40 and becomes 00 00 1F 40.
      lying[16 + byte] = static_cast<char>(width >> (24 - 8 * byte));
      lying[20 + byte] = static_cast<char>(height >> (24 - 8 * byte));
    }
    return lying;
  };
  const LogCapture log;
  // The claims cover a picture far too large both ways, one that is wide, and one whose width is
  // true but whose height is not.
  for (const auto& [width, height] :
       std::initializer_list<std::pair<std::uint32_t, std::uint32_t>>{{8000, 8000}, {8192, 2048}, {16, 8000}}) {
    const TexturePtr picture = Texture::FromPngOnDemand(claiming(width, height));
    if (!picture) continue;  // Refused from its header alone.
    // The data still holds 16 by 16 pixels, so 256 is the most that may be set aside, whatever the
    // header claims.
    EXPECT_LE(picture->Pixels().size(), 256U) << width << "x" << height;
    EXPECT_LE(picture->Width() * picture->Height(), 256) << width << "x" << height;
    EXPECT_EQ(picture->GetPixel(3, 3), Colors::clear);
  }
  // This claim must be refused outright, and so must the smaller one when the picture is decoded
  // at once. The untouched bytes then still load, so it was the claimed size that was refused.
  EXPECT_FALSE(Texture::FromPngOnDemand(claiming(8192, 8192)));
  EXPECT_FALSE(Texture::FromPng(claiming(8000, 8000)));
  EXPECT_EQ(Texture::FromPng(png)->Width(), 16);
}

TEST_F(FilesTest, SettingsKeepAnyTextAndItsKind) {
  // Spaces at the ends, a line break, a tab, markup characters and letters beyond ASCII are what
  // XML loses or alters unless they are escaped. A plain line break in an attribute, for one, is
  // read back as a space.
  const std::string text = " two\nlines\t<&\"> платье ";
  Settings::SetString("note", text);
  Settings::SetString("digits", "12");
  Settings::SetInt("coins", -5);
  Settings::SetInt("most", std::numeric_limits<int>::max());
  Settings::SetInt("least", std::numeric_limits<int>::min());
  Settings::SetString("", "");
  Settings::Save();
  // Save is given a frame to do its work before Load reads the file again; SaveNow, used further
  // down, reports its result straight away.
  Frames();
  Settings::Load();
  EXPECT_EQ(Settings::GetString("note"), text);
  EXPECT_EQ(Settings::GetInt("coins"), -5);
  EXPECT_EQ(Settings::GetInt("most"), std::numeric_limits<int>::max());
  EXPECT_EQ(Settings::GetInt("least"), std::numeric_limits<int>::min());
  EXPECT_TRUE(Settings::Has(""));
  // The kind is kept with the value, so a string of digits is no number and the default of 7 comes
  // back, not 12.
  EXPECT_EQ(Settings::GetInt("digits", 7), 7);
}

TEST_F(FilesTest, DamagedSettingsAreKeptAsideAndTheLastGoodCopyIsUsed) {
  const Path file = home.Get() / "settings.xml";
  // This is well-formed XML with one Number inside another, so only a check on the structure can
  // find it damaged.
  const std::string misplaced =
      R"(<Settings><Number key="coins" value="2"><Number key="level" value="30"/></Number></Settings>)";
  for (const auto& damage : std::initializer_list<std::function<void()>>{
           [&] { ASSERT_TRUE(Files::Write(file, "<Settings><Numb")); },
           [&] { ASSERT_TRUE(Files::Write(file, misplaced)); },
           [&] { ASSERT_TRUE(Files::Write(file, R"(<Settings/><Number key="coins" value="2"/>)")); },
           [&] { std::filesystem::resize_file(file, std::uintmax_t{1} << 40); },
       }) {
    // Saving twice leaves 2 in the file and 1 in the previous copy, so a 1 after the damage proves
    // that the copy was read.
    for (const int coins : {1, 2}) {
      Settings::SetInt("coins", coins);
      ASSERT_TRUE(Settings::SaveNow());
    }
    const std::uintmax_t damagedBefore = std::distance(std::filesystem::directory_iterator(home.Get()), {});
    damage();
    const LogCapture log;
    Settings::Load();
    EXPECT_EQ(Settings::GetInt("coins"), 1);
    EXPECT_THAT(log.warnings, testing::Contains(HasSubstr("damaged")).Times(1));
    EXPECT_FALSE(Files::Exists(file));
    // The damaged file was moved to a new name, not copied or deleted, so the number of entries
    // stays the same.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(home.Get()), {}), damagedBefore);
  }
  // The names are numbered in order of damage, and an earlier damaged file is never overwritten by
  // a later one.
  EXPECT_EQ(Files::Read(home.Get() / "settings.xml.damaged"), "<Settings><Numb");
  EXPECT_EQ(Files::Read(home.Get() / "settings.xml.2.damaged"), misplaced);

  // With no copy before it, nothing of what the damaged file held is taken.
  std::filesystem::remove(Files::PreviousOf(file));
  ASSERT_TRUE(Files::Write(file, misplaced));
  const LogCapture log;
  Settings::Load();
  // The damaged text does hold coins, and so did the settings in memory, yet neither value may
  // outlast the failed load.
  EXPECT_FALSE(Settings::Has("coins"));
}

TEST_F(FilesTest, AReadSaysWhyItGaveNothing) {
  const Path folder = home.Get() / "reads";
  ASSERT_TRUE(Files::Write(folder / "whole.xml", "<Settings/>") && Files::Write(folder / "folder/inside", "x"));
  // Opening a pipe for reading normally waits until someone writes to it, so Load has to recognise
  // it without hanging.
  ASSERT_EQ(mkfifo((folder / "pipe").c_str(), 0600), 0);
  ASSERT_TRUE(Files::Write(folder / "large", std::string(101, 'x')));
  struct Case {
    const char* name;
    Files::Failure failure;
    const char* reason;
  };
  // Only a path with nothing at it counts as missing. A path that runs through a plain file is
  // unreadable, which tells callers that something is in the way. The large file is one byte over
  // the limit of 100 used below.
  for (const Case& test :
       std::initializer_list<Case>{{"whole.xml", Files::Failure::none, ""},
                                   {"missing.xml", Files::Failure::missing, ""},
                                   {"folder", Files::Failure::unreadable, "a folder"},
                                   {"pipe", Files::Failure::unreadable, "not a plain file"},
                                   {"whole.xml/below", Files::Failure::unreadable, "Not a directory"},
                                   {"large", Files::Failure::tooLarge, "larger than"}}) {
    const Files::Contents contents = Files::Load(folder / test.name, 100);
    EXPECT_EQ(contents.failure, test.failure) << test.name;
    EXPECT_THAT(contents.reason, HasSubstr(test.reason)) << test.name;
  }
  EXPECT_EQ(Files::Load(folder / "whole.xml").bytes, "<Settings/>");
}

TEST_F(FilesTest, SettingsThatCannotBeReadAreNeitherDamagedNorReplacedAndTheStartSaysWhy) {
  namespace fs = std::filesystem;
  const Path file = home.Get() / "settings.xml";
  // The file holds 2 and its previous copy 1, so the check at the end can tell whether a load
  // wrongly fell back to the copy.
  for (const int coins : {1, 2}) {
    Settings::SetInt("coins", coins);
    ASSERT_TRUE(Settings::SaveNow());
  }
  struct Case {
    const char* what;
    std::function<void()> inTheWay;
    std::function<void()> inTheChild;
    const char* reason;
    int freeDescriptors = 100;
  };
  const auto folderInItsPlace = [&] {
    // The real file is set aside first, because writing below its path turns that path into a
    // folder.
    fs::rename(file, home.Get() / "kept");
    ASSERT_TRUE(Files::Write(file / "inside", "x"));
  };
  const auto putBack = [&] {
    fs::remove_all(file);
    fs::rename(home.Get() / "kept", file);
  };
  for (const Case& test : std::initializer_list<Case>{
           {"a folder in its place", folderInItsPlace, [] {}, "a folder is in its place"},
           {"not hers to read", [&] { fs::permissions(file, fs::perms::none); }, AnotherPlayer::Become,
            "Permission denied"},
           {"too many files open", [] {}, [] {}, "Too many open files", 0},
       }) {
    SCOPED_TRACE(test.what);
    if (test.freeDescriptors == 0 && !AnotherPlayer::descriptorsCanRunOut) continue;
    test.inTheWay();
    AnotherPlayer::Give(home.Get());
    // The snapshot comes after the case is set up and the folder handed over, so any difference
    // found later was made by the child.
    const std::map<Path, std::string> before = Everything(home.Get());
    const AnotherPlayer::Ending ending = AnotherPlayer::InChild([&] {
      test.inTheChild();
      // The limit lives to the end of the block and so covers the load. With 0 free descriptors
      // even an intact file cannot be opened.
      const AnotherPlayer::FewDescriptors few(test.freeDescriptors);
      Settings::Load();
    });
    EXPECT_EQ(ending.status, 3);
    EXPECT_THAT(ending.said, AllOf(HasSubstr("Cannot read " + file.string()), HasSubstr(test.reason)));
    EXPECT_EQ(Everything(home.Get()), before);
    // Each case is undone before the next one, which expects a plain, readable settings file.
    if (fs::is_directory(file)) putBack();
    fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write);
  }
  Settings::Load();
  EXPECT_EQ(Settings::GetInt("coins"), 2);
}

TEST_F(FilesTest, AHomeWhereNothingCanBeWrittenStopsTheStartWithALineThatNamesTheFolder) {
  namespace fs = std::filesystem;
  const TemporaryFolder elsewhere;
  const Path readOnly = elsewhere.Get() / "read-only";
  ASSERT_TRUE(Files::Write(readOnly / "settings.xml", "<Settings />"));
  ASSERT_TRUE(Files::Write(readOnly / "SAVED_DESIGNS/House_01.xml", "<House />"));
  AnotherPlayer::Give(readOnly);
  const Path shared = elsewhere.Get() / "shared";
  ASSERT_TRUE(Files::Write(shared / "SAVED_DESIGNS", "a file where the saves belong"));
  ASSERT_TRUE(Files::Write(elsewhere.Get() / "a file", "not a folder"));
  struct Case {
    Path home;
    std::function<void()> inTheChild;
    Path named;
    const char* reason;
  };
  // Write permission is missing for owner, group and others alike. The folders keep their execute
  // bits, so they can still be entered and read, and only writing fails.
  const auto notHers = [&] {
    for (const Path& folder : {readOnly, readOnly / "SAVED_DESIGNS"}) {
      for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
        if (entry.is_regular_file())
          fs::permissions(entry, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
      }
      fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                                  fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec);
    }
    AnotherPlayer::Become();
  };
  // The folder named in the message need not be the home itself: in the last case the home is fine
  // and the saves folder inside it is the obstacle.
  for (const Case& test : std::initializer_list<Case>{
           {readOnly, notHers, readOnly, "Permission denied"},
           {elsewhere.Get() / "a file", [] {}, elsewhere.Get() / "a file", "Not a directory"},
           {shared, [] {}, shared / "SAVED_DESIGNS", "it is not a folder"},
       }) {
    SCOPED_TRACE(test.home);
    const std::map<Path, std::string> before = Everything(elsewhere.Get());
    const AnotherPlayer::Ending ending = AnotherPlayer::InChild([&] {
      test.inTheChild();
      const Engine second({.dataFolder = ShippedData(), .homeFolder = test.home});
    });
    EXPECT_EQ(ending.status, 3);
    // The whole text is compared, so the child may say this one line and nothing more.
    EXPECT_EQ(ending.said, fmt::format("Cannot save in {}: {}", test.named.string(), test.reason));
    EXPECT_EQ(Everything(elsewhere.Get()), before);
  }
  // The child changed the permissions on the disk itself, so write access is given back for the
  // temporary folder to be cleared away.
  for (const Path& folder : {readOnly, readOnly / "SAVED_DESIGNS"}) {
    fs::permissions(folder, fs::perms::owner_write, fs::perm_options::add);
  }
}

TEST_F(FilesTest, SettingsThatCouldNotBeWrittenAreWrittenTheNextTime) {
  const LogCapture log;
  Settings::SetInt("coins", 3);
  EXPECT_FALSE((FullDisk(), Settings::SaveNow()));
  // Nothing was set in between, so the failed attempt must have left the settings marked as
  // unsaved. Otherwise this call would have nothing to write and the load would not find the 3.
  EXPECT_TRUE(Settings::SaveNow());
  Settings::Load();
  EXPECT_EQ(Settings::GetInt("coins"), 3);
}

TEST_F(FilesTest, ASecondCopyOnTheSameFolderIsRefusedWhateverBecameOfItsFiles) {
  EXPECT_THAT([&] { Engine second({.dataFolder = ShippedData(), .homeFolder = home.Get()}); },
              ThrowsMessage<FatalError>(HasSubstr("Another copy")));
  // Emptying the folder takes away any file that might mark it as in use, and the first engine's
  // claim must still hold.
  for (const Path& file : std::filesystem::directory_iterator(home.Get())) std::filesystem::remove_all(file);
  EXPECT_THAT([&] { Engine second({.dataFolder = ShippedData(), .homeFolder = home.Get()}); },
              ThrowsMessage<FatalError>(HasSubstr("Another copy")));
}

TEST(Start, WithoutADisplayFailsWithOneClearLine) {
  // Any one of these could give SDL a screen or a driver to use, so all of them have to go before
  // the engine starts.
  for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"}) unsetenv(variable);
  const TemporaryFolder home;
  EXPECT_THAT([&] { Engine engine({.dataFolder = ShippedData(), .homeFolder = home.Get(), .window = true}); },
              ThrowsMessage<FatalError>("There is no display to open a window on."));
}

/// Sends its own program a signal in its first frame, and counts the quits that follow.
struct Signaller final : Component {
  Signaller(int signal, int& quits) : signal(signal), quits(quits) {}

  void OnFrame() override { std::raise(signal); }
  void OnQuit() override { ++quits; }

  int signal;
  int& quits;
};

TEST(Start, AnInterruptAHangUpOrATerminationIsAQuitThatSaves) {
  for (const int signal : {SIGINT, SIGTERM, SIGHUP}) {
    const TemporaryFolder home;
    // The count stands outside the block because the component refers to it until the engine is
    // gone.
    int quits = 0;
    {
      Engine engine({.dataFolder = ShippedData(), .homeFolder = home.Get()});
      Node::Create("Signaller")->Add<Signaller>(signal, quits);
      // The signal's own number is stored, so each round looks for a different value in the saved
      // file.
      Settings::SetInt("signal", signal);
      engine.Run();
    }
    EXPECT_EQ(quits, 1) << signal;
    EXPECT_THAT(Files::Read(home.Get() / "settings.xml").value_or(""),
                HasSubstr(fmt::format(R"(key="signal" value="{}")", signal)));
  }
}

TEST(Sound, PlaysOnADeviceAndIsSilentWithoutOne) {
  for (const auto& [device, heard] : {std::pair("dummy", true), {"absent", false}}) {
    // The driver is chosen when the engine opens its sound, so the variable must be set first.
    // SDL's dummy driver needs no hardware, and no driver is called absent, so the second round
    // runs without a device.
    setenv("SDL_AUDIODRIVER", device, 1);
    const TemporaryFolder home;
    Engine engine({.dataFolder = ShippedData(), .homeFolder = home.Get(), .sound = true});
    const Ref<AudioSource> source = Node::Create("Speaker")->Add<AudioSource>();
    source->clip = Resources::LoadSound("Sounds/Click");
    source->loop = true;
    source->Play();
    EXPECT_EQ(source->Playing(), heard);

    Mixer::TransitionTo({.volume = 0}, 1);
    engine.RunFor(0.5F);
    // Half of a one-second change from 1 to 0 has passed. The mixer must keep time even in the
    // round without a device.
    EXPECT_NEAR(Mixer::Volume(), 0.5F, 0.001F);
  }
}

TEST(Web, OpensOnlyWebAndMailAddresses) {
  const LogCapture log;
  std::vector<std::string> opened;
  // The opener only notes the address and reports success, so no browser starts.
  Web::ReplaceOpener([&](const std::string& address) { return opened.push_back(address), true; });
  for (const char* address : {"https://example.org", "file:///etc/passwd", "--help", "mailto:a@example.org"})
    Web::Open(address);
  // The opener refers to the local list, so it is taken out before that list goes away.
  Web::ReplaceOpener({});
  EXPECT_THAT(opened, ElementsAre("https://example.org", "mailto:a@example.org"));
}

}  // namespace
}  // namespace sorvane
