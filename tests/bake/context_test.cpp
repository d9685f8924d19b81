/*
 * Checks the bookkeeping of a bake with a small recipe that copies notes: what is redone, what is
 * removed, how errors gather and what the cache saves. A test writes sources through the fixture,
 * runs BakeNotes, changes a folder and runs it again, so the order of the runs matters. The last
 * test starts real programs through RunProgram.
 */
#include "bake/bake_fixture.h"
#include "bake/core/process.h"

#include <atomic>

namespace Kavren::Bake {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

// Counts real runs of the slow step, so a result from the cache leaves it unchanged. The tests
// share it, so one that reads it must reset it first.
std::atomic<int> slowRuns = 0;

/// Copies each note through the cache, and refuses one that says "bad".
void BakeNotes(Context& context) {
    for (const Source& source : context.Sources("notes", "")) {
        const Hash inputs = Hash().Add(source.text);
        const auto slow = [source] {
            ++slowRuns;
            if (source.text == "bad")
                throw ContentError(source.At(7), "a bad note");
            return source.text;
        };
        // The work holds copies of the hash and of slow, which has its own copy of the source, so
        // it stays valid after the loop. The context is only borrowed and must outlive it.
        context.Add({source.file, inputs, [=, &context] {
                         return Outputs{{source.name, context.Cached(inputs, slow)}};
                     }});
    }
}

using BakeContext = BakeFixture;

TEST_F(BakeContext, RedoesOnlyWhatChangedOrWentMissing) {
    Write("notes/a.txt", "one");
    Write("notes/deep/b.txt", "two");
    EXPECT_EQ(Run(BakeNotes).baked, 2);
    EXPECT_EQ(Run(BakeNotes).baked, 0);

    // As long as the old text, so the size of the file cannot give the change away.
    Write("notes/a.txt", "eno");
    EXPECT_EQ(Run(BakeNotes).baked, 1);
    EXPECT_EQ(Baked("a"), "eno");

    std::filesystem::remove(m_Options.out / "deep/b");
    EXPECT_EQ(Run(BakeNotes).baked, 1);
    EXPECT_EQ(Baked("deep/b"), "two");
}

TEST_F(BakeContext, RemovesItsOwnStaleOutputsAndNothingElse) {
    Write("notes/a.txt", "one");
    Run(BakeNotes);
    WriteFile(m_Options.out / "letter", "not the bake's");
    std::filesystem::rename(m_Options.content / "notes/a.txt", m_Options.content / "notes/b.txt");
    Run(BakeNotes);
    EXPECT_FALSE(IsBaked("a"));
    EXPECT_TRUE(IsBaked("b"));
    EXPECT_TRUE(IsBaked("letter"));
}

TEST_F(BakeContext, ABadSourceKeepsFailingAndDoesNotStopTheOthers) {
    Write("notes/a.txt", "good");
    Run(BakeNotes);
    Write("notes/a.txt", "bad");
    Write("notes/b.txt", "fine");
    // The second run sees unchanged sources, so it reports the error again only if a failure is
    // not remembered as done.
    for (int run = 0; run < 2; ++run)
        EXPECT_THAT(Run(BakeNotes).errors, ElementsAre("content/notes/a.txt:7: a bad note"));
    EXPECT_FALSE(IsBaked("a"));
    EXPECT_TRUE(IsBaked("b"));
}

TEST_F(BakeContext, RefusesTwoSourcesForOneOutput) {
    Write("notes/a.txt", "one");
    Write("notes/a.md", "two");
    // Stops before the extension, because either of the two sources may be the one named.
    EXPECT_THAT(Errors(BakeNotes), HasSubstr("a is also made from content/notes/a."));
}

TEST_F(BakeContext, AnotherBuildTreeGetsSlowResultsFromTheCache) {
    Write("notes/a.txt", "one");
    Run(BakeNotes);
    slowRuns = 0;
    m_Options.out = m_Folder / "other";
    EXPECT_EQ(Run(BakeNotes).baked, 1);
    EXPECT_EQ(Baked("a"), "one");
    EXPECT_EQ(slowRuns, 0);

    m_Options.out = m_Folder / "third";
    // A path below a regular file cannot become a folder, so this cache cannot be written; the
    // bake must still succeed.
    m_Options.cache = m_Options.content / "notes/a.txt/unwritable";
    EXPECT_EQ(Errors(BakeNotes), "");
}

TEST(BakeProcess, PassesArgumentsUntouchedAndReportsFailures) {
    EXPECT_EQ(RunProgram({"printf", "%s", "a b; $HOME *"}).out, "a b; $HOME *");
    EXPECT_THAT(
        [] {
            RunProgram({"cat", "/no/such/file"});
        },
        ThrowsMessage<std::runtime_error>(HasSubstr("/no/such/file")));
    EXPECT_THAT([] { RunProgram({"no-such-program"}); },
                ThrowsMessage<std::runtime_error>(HasSubstr("cannot run no-such-program")));
}

} // namespace
} // namespace Kavren::Bake
