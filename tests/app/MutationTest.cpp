/*
 * Runs the game on damaged input and checks how it copes: the player's home, the language, the
 * catalogues, the pictures, the list of designs, and homes with permissions or file descriptors
 * taken away. The fixture holds the sound home in memory; a typical round writes a variant of it
 * to disk, starts the game, plays briefly, ends the session and then inspects the log and the
 * files left behind. Damage to the home must not stop play, while a catalogue may also be refused
 * with an error that names it. Rounds that must change permissions or descriptors run in a child
 * process, so this process keeps its own. The short run plays a few rounds and the long run
 * hundreds.
 */
#include <fmt/format.h>

#include <functional>
#include <map>

#include "core/Parser.h"
#include "core/SC.h"
#include "designer/model/DesignerGlobals.h"
#include "designer/model/DesignerParser.h"
#include "engine/platform/Resources.h"
#include "engine/platform/Settings.h"
#include "interface/camera/CameraManager.h"
#include "simulation/quests/QuestManager.h"
#include "simulation/storage/StorageManager.h"
#include "support/AnotherPlayer.h"
#include "support/GameTest.h"
#include "support/Mutator.h"

namespace sorvane {
namespace {

namespace fs = std::filesystem;
using Contents = std::map<Path, std::string>;

// The recursive iterator yields folders as well as files, hence the check before reading. A read
// that gives nothing makes value() throw, so the result never lacks a file silently.
Contents FilesUnder(const Path& folder) {
  Contents files;
  for (const Path& file : fs::recursive_directory_iterator(folder)) {
    if (Files::Exists(file)) files[file] = Files::Read(file).value();
  }
  return files;
}

// A failed ASSERT returns from this helper alone: the files after it stay unwritten, the test is
// marked as failed, and the caller goes on.
void WriteAll(const Contents& files) {
  for (const auto& [file, text] : files) ASSERT_TRUE(Files::Write(file, text));
}

// Copies both the home and the data before a test, since the tests overwrite files in each of
// them.
class Mutations : public GameTest {
 protected:
  Mutations() {
    UseHome("full-shop");
    UseCopyOfData();
    // Has to follow UseHome, which decides what lies in the home at this point.
    soundHome = FilesUnder(options.home);
  }

  // Looks at the direct children of the scratch folder after each test. This body runs before the
  // base class is destroyed, so the scratch folder and the options can still be used.
  ~Mutations() override {
    for (const Path& entry : fs::directory_iterator(scratch.Get())) {
      EXPECT_THAT(entry, testing::AnyOf(options.home, options.data)) << "was written outside the game's folders";
    }
  }

  /// Whether some file of the home holds that text, other than the copy that the game keeps of the file itself.
  bool KeptAside(const Path& file, const std::string& text) const {
    const Contents afterwards = FilesUnder(options.home);
    // The search goes by content and not by name, so a copy counts under whatever name it was put,
    // and the file itself counts if it still holds the text.
    return std::ranges::any_of(
        afterwards, [&](const auto& kept) { return kept.second == text && kept.first != Files::PreviousOf(file); });
  }

  /// Damages each file of the home in turn with `misplace`, which leaves it well-formed, and plays: the file must be
  /// named in a warning and kept whole somewhere.
  void PlayEachFileMisplacing(const std::function<std::string(const std::string&, Dice&)>& misplace) {
    for (int round = 0; round < (LongRun() ? 600 : 6); ++round) {
      SCOPED_TRACE("round " + std::to_string(round));
      Contents damaged = soundHome;
      // Takes the files in the map's path order and starts over at the end: with 4 files, round 5
      // damages index 1. Both names refer into `damaged`, so the assignment to `text` changes what
      // Play writes.
      auto& [file, text] = *std::next(damaged.begin(), round % std::ssize(damaged));
      text = misplace(text, dice);
      // Damage that changed nothing would make the warning expected below wrong, so such a round
      // ends the test here.
      ASSERT_NE(text, soundHome.at(file));

      // Created for each round before the game starts, so that it holds the messages of this
      // round's loading and not those of earlier rounds.
      const LogCapture log;
      Play(damaged);
      ASSERT_THAT(log.errors, testing::IsEmpty());
      EXPECT_THAT(log.warnings, testing::Contains(testing::HasSubstr(file.filename().string())));
      EXPECT_TRUE(KeptAside(file, text)) << file << " was not wholly read, and no copy of it is left:\n" << text;
    }
  }

  /// Lands in the shop on a home with just these files, pokes about, lets it trade a little and quits.
  void Play(const Contents& home) {
    // Clears what the previous round left, above all its set-aside copies, which could otherwise
    // pass for copies made in this round. An empty map leaves no home at all, which is how a
    // newcomer starts.
    fs::remove_all(options.home);
    WriteAll(home);
    PlayOnTheHomeAsItIs();
  }

  void PlayOnTheHomeAsItIs() {
    // A new seed for each play, so that the rounds do not all repeat the same random actions.
    ++options.seed;
    Start();
    // The camera's opening movement has to finish before the random actions begin.
    ASSERT_TRUE(RunUntil([] { return SC::cameraManager->finishStartLerpingRot; }, 5));
    Drive("monkey 6\nwait 1");
    // Ends the session before the caller reads the home, so the files are compared as the game
    // finally left them.
    driver.reset();
  }

  Path Resource(const std::string& name) const { return options.data / "Resources" / (name + ".xml"); }

  /// Has a reader of the running game try damaged copies of its file, and answers those that it accepted.
  std::vector<std::string> AcceptedMutants(const std::string& name, void (*read)(std::string_view), int tries) {
    // The mutants are all made from this one text, so damage does not pile up from one attempt to
    // the next.
    const std::string sound = Files::Read(Resource(name)).value();
    std::vector<std::string> accepted;
    for (int attempt = 0; attempt < tries; ++attempt) {
      const std::string text = Mutated(sound, dice);
      // Mutants go to a resource name of their own, which leaves the real file untouched. As the
      // attempts share that name, the resource is forgotten after each write, so that the reader
      // meets the new text.
      WriteAll({{Resource("Mutant"), text}});
      Resources::Forget("Mutant");
      const LogCapture log;
      try {
        read("Mutant");
        // Accepted means that the reader neither threw nor logged an error; warnings do not count
        // against a mutant.
        if (log.errors.empty()) accepted.push_back(text);
      } catch (const FatalError& refusal) {
        // Refusing is a valid outcome too, provided that the message names the file.
        EXPECT_THAT(refusal.what(), testing::HasSubstr("Mutant.xml"));
      }
    }
    // Reads the undamaged file last, so that what came from the mutants does not stay loaded when
    // the next reader has its turn.
    read(name);
    return accepted;
  }

  Contents soundHome;
  // One sequence runs through a whole test, so the damage in a round depends on the rounds before
  // it, and a failing round cannot be replayed alone.
  Dice dice{7};
};

// Damages the whole home and the language together, unlike the tests that take one file at a time.
TEST_F(Mutations, NoDamageToThePlayersFilesOrHerLanguageStopsTheGameOrGoesWithoutACopy) {
  const Path language = Resource("Languages/Sorvane_uk");
  const std::string english = Files::Read(language).value();
  for (int round = 0; round < (LongRun() ? 1000 : 6); ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    Contents damaged = soundHome;
    for (auto& [file, text] : damaged) text = Mutated(text, dice);
    // Starts from the English text read at the top, not from the file on disk, which still holds
    // the last round's damage. Play clears the home alone, so this file stays in place for the
    // session.
    WriteAll({{language, Mutated(english, dice)}});

    const LogCapture log;
    Play(damaged);
    ASSERT_THAT(log.errors, testing::IsEmpty());
    const Contents afterwards = FilesUnder(options.home);
    for (const auto& [file, text] : damaged) {
      const auto namesIt = [&](const std::string& line) { return line.find(file.filename()) != std::string::npos; };
      // Random damage may leave a file readable, and then no copy is owed. Only a file that some
      // warning names must have been kept.
      if (std::ranges::none_of(log.warnings, namesIt)) continue;
      // The same rule as in KeptAside, applied to a single listing of the home instead of reading
      // it again for each file.
      const auto copy = [&](const auto& kept) { return kept.second == text && kept.first != Files::PreviousOf(file); };
      EXPECT_TRUE(std::ranges::any_of(afterwards, copy)) << file << " was not wholly read, and no copy of it is left";
    }
  }
}

TEST_F(Mutations, AnElementWhereNoReaderLooksIsNeverDroppedWithoutAWordAndACopy) { PlayEachFileMisplacing(Misplaced); }

TEST_F(Mutations, AnAttributeMovedWhereNoReaderLooksIsNeverDroppedWithoutAWordAndACopy) {
  PlayEachFileMisplacing(Moved);
}

TEST_F(Mutations, AFileThatClaimsAHugeSizeIsKeptAsideAndTheCopyBeforeItLoaded) {
  for (const auto& [file, text] : soundHome) {
    SCOPED_TRACE(file);
    Contents home = soundHome;
    // Puts the sound text where the game keeps its previous copy, so that there is something to
    // fall back on once the file itself is unusable.
    home[Files::PreviousOf(file)] = text;
    fs::remove_all(options.home);
    WriteAll(home);
    // Sets the length to 2^40 bytes, one tebibyte, without writing content. It throws if the
    // filesystem cannot hold a file of that length.
    fs::resize_file(file, std::uintmax_t{1} << 40);

    const LogCapture log;
    Start();
    ASSERT_TRUE(RunUntil([] { return SC::cameraManager->finishStartLerpingRot; }, 5));
    // These three values belong to the full shop. Finding them shows that the previous copy was
    // loaded and not the defaults of a new game.
    EXPECT_EQ(Settings::GetInt("level"), 30);
    EXPECT_EQ(SC::storageManager->numOfUnlockedSlots, 9);
    EXPECT_GE(SC::questManager->questCount, 204);
    driver.reset();
    EXPECT_THAT(log.errors, testing::IsEmpty());
    EXPECT_THAT(log.warnings, testing::Contains(testing::HasSubstr(file.filename().string() + " is larger")));
    // The oversized file must be set aside whole, its length unchanged, with ".damaged" added to
    // its name.
    EXPECT_EQ(fs::file_size(file.string() + ".damaged"), std::uintmax_t{1} << 40);
    fs::remove(file.string() + ".damaged");
  }
}

TEST_F(Mutations, NoDamageToTheListOfDesignsHidesADesignWhoseFileIsThere) {
  options.scene = "designer";
  const Path folder = options.data / "KestrovaProject/Resources/SAVED_DESIGNS";
  const Path file = folder / "StartSave.xml";
  const std::vector<int> ids = {1, 2, -1};
  // The list refers to designs by number, so each number gets a minimal file of its own. These
  // files are never damaged, which is why the game can find them whatever the list says.
  for (const int id : ids) WriteAll({{folder / fmt::format("Design_{}.xml", id), "<Dress />"}});
  std::string sound = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<saves>\n";
  for (const int id : ids) sound += fmt::format("  <saveItem indexName=\"{}\" date=\"31.01.2027 12:00:00\" />\n", id);
  sound += "</saves>\n";

  for (int round = 0; round < (LongRun() ? 300 : 6); ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    const std::string list = round % 2 == 0 ? Mutated(sound, dice) : Misplaced(sound, dice);
    WriteAll({{file, list}});
    // Alternating the damage by 2 and the previous copy by 3 covers the four combinations within
    // six rounds: round 0 is mutated with a copy, 1 misplaced without, 2 mutated without, 3
    // misplaced with.
    if (round % 3 == 0) {
      WriteAll({{Files::PreviousOf(file), sound}});
    } else {
      fs::remove(Files::PreviousOf(file));
    }
    const LogCapture log;
    Start();
    Drive("until shown NewDesign 10");
    std::vector<int> listed;
    for (const Kestrova::SaveItem& item : GlobalVariables::listSaveItem) listed.push_back(item.indexName);
    // A superset is enough, because a damaged list may yield further entries; what must not happen
    // is that one of the three is missing.
    EXPECT_THAT(listed, testing::IsSupersetOf(ids)) << list;
    // Parsing again over the filled list must give the same number of entries, neither doubled nor
    // lost.
    Parser::ParseSaveItems();
    EXPECT_EQ(GlobalVariables::listSaveItem.size(), listed.size());
    driver.reset();
    EXPECT_THAT(log.errors, testing::IsEmpty());
  }
}

/// Makes `file` a folder, with something in it.
void PutAFolderInThePlaceOf(const Path& file) {
  // The file has to go first, as a folder cannot take its name. The content matters as well: a
  // plain remove succeeds on an empty folder but not on this one.
  fs::remove(file);
  ASSERT_TRUE(Files::Write(file / "inside", "something"));
}

/// Takes away every write permission under the folder, the folder's own too.
void MakeReadOnly(const Path& folder) {
  const auto readOnly = [](const Path& path) {
    fs::permissions(path, fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                    fs::perm_options::remove);
  };
  // The recursive iterator does not yield the folder it starts from, so that one is handled
  // separately afterwards.
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) readOnly(entry.path());
  readOnly(folder);
}

TEST_F(Mutations, AFileThatCannotBeReadOrAHomeThatCannotBeWrittenStopsTheStartAndLeavesEveryFileAsItWas) {
  // Each round is played by a child, as a player who owns none of the files; the last rounds are whole homes.
  std::vector<std::pair<std::string, std::function<void()>>> rounds;
  for (const auto& [file, text] : soundHome) {
    // Captures the path by value, since these functions are run after this loop has ended.
    rounds.emplace_back(file.filename().string() + " not hers", [file] { fs::permissions(file, fs::perms::none); });
    rounds.emplace_back(file.filename().string() + " a folder", [file] { PutAFolderInThePlaceOf(file); });
  }
  rounds.emplace_back("the home read-only", [this] { MakeReadOnly(options.home); });
  rounds.emplace_back("the home a file", [this] {
    fs::remove_all(options.home);
    ASSERT_TRUE(Files::Write(options.home, "a file"));
  });
  for (const auto& [what, makeUnusable] : rounds) {
    SCOPED_TRACE(what);
    fs::remove_all(options.home);
    WriteAll(soundHome);
    // The home is handed over while it is still intact, and made unusable last, so that nothing
    // done in preparation can undo the damage.
    AnotherPlayer::Give(options.home);
    makeUnusable();
    const Contents before = Everything(options.home);
    // The change of player happens inside the child, so this process keeps the rights it needs to
    // compare the files and clear up.
    const AnotherPlayer::Ending ending = AnotherPlayer::InChild([this] {
      AnotherPlayer::Become();
      PlayOnTheHomeAsItIs();
    });
    EXPECT_EQ(ending.status, 3);
    EXPECT_THAT(ending.said, testing::AnyOf(testing::StartsWith("Cannot read"), testing::StartsWith("Cannot save in")));
    Contents after = Everything(options.home);
    // The log is the one file that the refused start may leave behind. The comparison then catches
    // files that were added, changed or removed.
    after.erase(options.home / "log.txt");
    EXPECT_EQ(after, before);
    // Gives the owner's rights back after the read-only round, so that the folder can be emptied
    // again.
    fs::permissions(options.home, fs::perms::owner_all, fs::perm_options::add);
  }
}

TEST_F(Mutations, WithFewFileDescriptorsTheGameStopsOrPlaysButNeverTakesAFileForDamaged) {
  if (!AnotherPlayer::descriptorsCanRunOut) GTEST_SKIP() << "The sanitizers need descriptors of their own.";
  // Raises the number of free descriptors one at a time, so that the shortage strikes at a later
  // point of the session in each round.
  for (int free = 0; free < (LongRun() ? 60 : 8); ++free) {
    SCOPED_TRACE(fmt::format("{} free", free));
    fs::remove_all(options.home);
    WriteAll(soundHome);
    const AnotherPlayer::Ending ending = AnotherPlayer::InChild([&] {
      const AnotherPlayer::FewDescriptors few(free);
      PlayOnTheHomeAsItIs();
    });
    EXPECT_THAT(ending.status, testing::AnyOf(0, 3)) << ending.said;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(options.home)) {
      // A file that could not be opened for want of descriptors is not a damaged one, so nothing
      // may be set aside under these endings.
      EXPECT_THAT(entry.path().string(),
                  testing::Not(testing::AnyOf(testing::EndsWith(".damaged"), testing::EndsWith(".unused"))));
    }
    EXPECT_THAT(Files::Read(options.home / "settings.xml").value_or(""),
                testing::HasSubstr(R"(key="level" value="30")"));
  }
}

TEST_F(Mutations, ADamagedCatalogueIsRefusedByNameOrElseCanBePlayed) {
  const std::array<std::pair<std::string, void (*)(std::string_view)>, 6> readers = {{
      {"XML/HouseElements", Parser::ParseHouseElements},
      {"XML/Experience", Parser::ParseExperience},
      {"XML/ClothOrders", Parser::ParseClothOrders},
      {"XML/Stores", Parser::ParseStores},
      {"XML/NormalMapToModels", Parser::ParseDressPartsNormalMaps},
      {"XML/Rooms", Parser::ParseRooms},
  }};
  std::map<Path, std::vector<std::string>> accepted;
  // The readers are tried inside a running game, which is ended before the accepted mutants are
  // played.
  Start();
  for (const auto& [name, read] : readers)
    accepted[Resource(name)] = AcceptedMutants(name, read, LongRun() ? 2500 : 40);
  driver.reset();

  for (std::size_t round = 0; round < (LongRun() ? 400 : 4); ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    // Replaces the six catalogues together. Their lists differ in length, so each wraps on its
    // own: with 30 accepted texts, round 31 would use index 1.
    for (const auto& [file, texts] : accepted) WriteAll({{file, texts.at(round % texts.size())}});
    const LogCapture log;
    Play(soundHome);
    ASSERT_THAT(log.errors, testing::IsEmpty());
  }
}

TEST_F(Mutations, AFileWithAListEmptiedIsRefusedByNameOrElseCanBePlayed) {
  const std::array<std::string, 8> files = {"XML/HouseElements",    "XML/Experience",        "XML/ClothOrders",
                                            "XML/Stores",           "XML/NormalMapToModels", "XML/Rooms",
                                            "Languages/Sorvane_uk", "privacy_policy"};
  for (std::size_t round = 0; round < (LongRun() ? 400 : 24); ++round) {
    const std::string& name = files.at(round % files.size());
    const std::string sound = Files::Read(Resource(name)).value();
    const std::string thinned = Thinned(sound, dice);
    SCOPED_TRACE(name + ", round " + std::to_string(round) + ":\n" + thinned.substr(0, 3000));
    WriteAll({{Resource(name), thinned}});
    const LogCapture log;
    try {
      // Switches the home after each pass over the 8 files: rounds 0 to 7 play the full shop, 8 to
      // 15 a newcomer, 16 to 23 the full shop again.
      Play(round / files.size() % 2 == 0 ? soundHome : Contents{});  // and a newcomer, whom the tutorial leads
    } catch (const FatalError& refusal) {
      EXPECT_THAT(refusal.what(), testing::HasSubstr(name + ".xml"));
      // The exception left Play before it could end the session, so that is done here.
      driver.reset();
    }
    // Puts the file back before the next round, which should meet one thinned file only and which
    // reads its sound text from this same place.
    WriteAll({{Resource(name), sound}});
    ASSERT_THAT(log.errors, testing::IsEmpty());
  }
}

TEST_F(Mutations, EveryPictureDamagedIsWarnedOfAndTheGamePlaysOn) {
  for (const Path& picture : fs::recursive_directory_iterator(options.data / "Resources")) {
    if (picture.extension() != ".png") continue;
    const std::string sound = Files::Read(picture).value();
    // Keeps the first half of the bytes, so the file still begins like a picture but breaks off.
    WriteAll({{picture, sound.substr(0, sound.size() / 2)}});
  }
  const LogCapture log;
  Play(soundHome);
  EXPECT_THAT(log.errors, testing::IsEmpty());
  EXPECT_THAT(log.warnings, testing::Contains(testing::HasSubstr("Coin.png is damaged")));
}

}  // namespace
}  // namespace sorvane
