/*
 * Builds one small GL program repeatedly through a cache folder and checks when the stored binary
 * is used and when the sources are compiled again. BuiltFromEntry does a full build and reports
 * which path was taken, while Load asks the cache alone and yields 0 on a miss. Several tests call
 * BuiltFromEntry first just to have an entry written, then damage or copy that file before asking
 * again.
 */
#include <filesystem>
#include <fstream>
#include <iterator>

#include "OffscreenFixture.h"
#include "render/GlProgram.h"
#include "render/ProgramCache.h"

namespace platformtest {

namespace {
namespace fs = std::filesystem;

constexpr const char* kVertex = R"(#version 300 es
layout(location = 0) in vec2 aPosition;
void main() { gl_Position = vec4(aPosition, 0.0, 1.0); }
)";
constexpr const char* kFragment = R"(#version 300 es
precision mediump float;
uniform vec4 uTint;
out vec4 fragColor;
void main() { fragColor = uTint; }
)";

// A GL context and an empty cache folder of its own.
class ProgramCacheTest : public Offscreen {
 protected:
  void SetUp() override {
    Offscreen::SetUp();
    // A failed ASSERT in the base SetUp returns only from that function, so without this check the
    // code below would go on with no GL context.
    if (HasFatalFailure()) return;
    // The test's name is part of the path, so tests of this fixture do not share entries.
    folder = fs::temp_directory_path() /
             ("rumble-programs-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
              ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(folder);
    if (!engine::ProgramCache(folder.string()).enabled())
      GTEST_SKIP() << "this GL driver offers no program binary format";
  }
  void TearDown() override { fs::remove_all(folder); }

  engine::ProgramCache Cache(const std::string& driver = {}) const {
    return engine::ProgramCache(folder.string(), driver);
  }
  std::string Entry() const { return Cache().EntryPath(kVertex, kFragment); }
  std::vector<char> Bytes(const std::string& path) const {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  void Write(const std::string& path, const std::vector<char>& bytes) const {
    // The temporary stream closes at the end of the statement, so the bytes are on file before the
    // next read or build.
    std::ofstream(path, std::ios::binary | std::ios::trunc)
        .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  }
  // Builds through the cache and tells whether the program came from an entry; the program must
  // be linked and know its uniform either way.
  bool BuiltFromEntry(const engine::ProgramCache& cache) const {
    engine::GlProgram program;
    // Build returns its error text, so an empty string means success.
    EXPECT_EQ(program.Build("test", kVertex, kFragment, cache), "");
    GLint linked = GL_FALSE;
    glGetProgramiv(program.id(), GL_LINK_STATUS, &linked);
    EXPECT_TRUE(linked);
    EXPECT_GE(program.Uniform("uTint"), 0);
    return program.fromCache();
  }

  fs::path folder;
};
}  // namespace

TEST_F(ProgramCacheTest, AProgramCompiledOnceLinksFromItsEntryAfterwards) {
  EXPECT_FALSE(BuiltFromEntry(Cache())) << "nothing is kept yet";
  ASSERT_TRUE(fs::exists(Entry()));
  EXPECT_TRUE(BuiltFromEntry(Cache()));
}

TEST_F(ProgramCacheTest, ADamagedEntryIsAMissAndIsWrittenAgain) {
  BuiltFromEntry(Cache());
  const std::vector<char> sound = Bytes(Entry());
  // Also keeps the index size - 10 used below within the data.
  ASSERT_GT(sound.size(), 64u);
  struct Case {
    const char* what;
    std::vector<char> bytes;
  };
  std::vector<char> flipped = sound;
  flipped[sound.size() - 10] ^= 0x5a;
  std::vector<char> longer = sound;
  longer.push_back('x');
  const std::vector<Case> cases{
      {"empty", {}},
      {"cut short", std::vector<char>(sound.begin(), sound.begin() + static_cast<long>(sound.size() / 2))},
      {"a flipped byte in the binary", flipped},
      {"trailing bytes", longer},
      {"another file", std::vector<char>(200, 'R')}};
  for (const Case& c : cases) {
    Write(Entry(), c.bytes);
    EXPECT_FALSE(BuiltFromEntry(Cache())) << c.what;
    // Comparing with the first entry byte for byte relies on the driver giving the same binary for
    // the same sources each time.
    EXPECT_EQ(Bytes(Entry()), sound) << c.what << ": the entry is written again";
  }
}

TEST_F(ProgramCacheTest, AnEntryOfAnotherDriverIsNeverUsed) {
  const engine::ProgramCache ours = Cache();
  BuiltFromEntry(ours);
  const engine::ProgramCache theirs = Cache("Other vendor\nOther renderer\nOpenGL ES 3.0");
  EXPECT_NE(theirs.EntryPath(kVertex, kFragment), Entry()) << "each driver has entries of its own";
  // Even an entry found under the other driver's name is refused: it says whose it is.
  fs::copy_file(Entry(), theirs.EntryPath(kVertex, kFragment));
  // The file is now at the path this cache looks up, so a miss here can only come from checking
  // its contents.
  EXPECT_FALSE(theirs.Load(kVertex, kFragment));
}

TEST_F(ProgramCacheTest, ChangedSourcesHaveAnEntryOfTheirOwn) {
  BuiltFromEntry(Cache());
  // A trailing comment leaves the program's meaning alone but changes its text, and the text is
  // what an entry is tied to.
  const std::string changed = std::string(kFragment) + "// tuned\n";
  EXPECT_NE(Cache().EntryPath(kVertex, changed.c_str()), Entry());
  fs::copy_file(Entry(), Cache().EntryPath(kVertex, changed.c_str()));
  EXPECT_FALSE(Cache().Load(kVertex, changed.c_str())) << "the entry names the sources it was made from";
}

TEST_F(ProgramCacheTest, AFolderThatCannotBeMadeOnlyCostsTheCompile) {
  // A regular file at this path keeps a directory from being created there.
  std::ofstream(folder.string()) << "a file where the folder should be";
  EXPECT_FALSE(BuiltFromEntry(Cache()));
  // The second build misses as well, which shows that the first one kept nothing.
  EXPECT_FALSE(BuiltFromEntry(Cache()));
  fs::remove(folder);
}

// A plain TEST without the fixture: no GL context exists here, so Load must give up before making
// any GL call.
TEST(ProgramCacheWithoutFolder, IsOffAndMissesWithoutAContext) {
  const engine::ProgramCache none;
  EXPECT_FALSE(none.enabled());
  EXPECT_EQ(none.Load(kVertex, kFragment), 0u);
}

}  // namespace platformtest
