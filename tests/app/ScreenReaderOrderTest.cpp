/*
 * Checks what a screen reader meets in the app's scenes: the roles, names and descriptions of
 * accessible nodes, and the order in which they are heard. Each test first stores or signs up for
 * what it needs, opens a scene and waits, then reads the accessibility tree or the flat list from
 * Reachable(). Two helpers walk the tree recursively to count nodes, and OutOfOrder compares
 * positions in the flat list. Order checks come in two strengths: HeardInOrder is matched against
 * the whole expected list, while OutOfOrder lets other names sit in between.
 */
#include "accounts/AccountsTest.h"
#include "config/AppState.h"
#include "config/Config.h"
#include "core/dates/DatePicker.h"
#include "support/ChatTest.h"
#include "support/ScreenReading.h"

#include <QAccessible>

namespace Zintu::Test {

using namespace testing;

namespace {

/// How many nodes below `node` a screen reader hears as a progress bar, and the description of the last of them.
int ProgressBars(QAccessibleInterface* node, QString& said)
{
    // The starting node is tested too, before its children, so `said` ends as the description of
    // the last bar in tree order. With no bar it keeps whatever the caller passed in.
    int count = 0;
    if (node->role() == QAccessible::ProgressBar) {
        ++count;
        said = node->text(QAccessible::Description);
    }
    for (int index = 0; index < node->childCount(); ++index) {
        // child() may return null for an index within childCount(), so such gaps are skipped.
        if (QAccessibleInterface* child = node->child(index))
            count += ProgressBars(child, said);
    }
    return count;
}

/// Every node below `node`.
int Nodes(QAccessibleInterface* node)
{
    // Starts at 1 for the node itself, so a leaf gives 1 and a parent of two leaves gives 3.
    int count = 1;
    for (int index = 0; index < node->childCount(); ++index) {
        if (QAccessibleInterface* child = node->child(index))
            count += Nodes(child);
    }
    return count;
}

QStringList Lines(int first, int last, const QString& word = "Line")
{
    QStringList lines;
    for (int line = first; line <= last; ++line)
        lines.append(QString("%1 %2.").arg(word).arg(line));
    return lines;
}

/// Of the names, those that are not heard before the one they follow.
QStringList OutOfOrder(const QStringList& reachable, const QStringList& inOrder)
{
    QStringList wrong;
    // Neighbours are compared pair by pair. With A, C, B heard and A, B, C wanted, B (2) follows A
    // (0) and passes, but C (1) comes before B (2) and is returned. Fewer than two names always
    // give an empty result.
    for (qsizetype index = 1; index < inOrder.size(); ++index) {
        const qsizetype before = reachable.indexOf(inOrder[index - 1]);
        const qsizetype after = reachable.indexOf(inOrder[index]);
        // indexOf gives -1 for a name that is not heard. A missing name therefore also reports the
        // one after it, and a missing first name shows up only through the second.
        if (before < 0 || after < 0 || before > after)
            wrong.append(inOrder[index]);
    }
    return wrong;
}

} // namespace

class ReaderHeard : public WithScreenReader<ChatTest> {};

TEST_F(ReaderHeard, ProgressIsOneBarForTheEpisodeWhereverTheReaderIs)
{
    // 102 rounds of 20 lines ask for 2040 in all, enough for the test to open at block 2000.
    constexpr int screens = 102;
    for (int screen = 0; screen < screens; ++screen)
        AddLines(20);

    QList<int> listed;
    for (const int block : {20, 2000}) {
        Open(block);
        phone->Wait(1);
        // Fresh on each pass, so a description from the earlier block cannot satisfy the later
        // check.
        QString said;
        EXPECT_EQ(ProgressBars(Tree(), said), 1) << "at block " << block;
        // The fraction is rounded to a whole percentage: 0.256 must be heard as "26%".
        EXPECT_EQ(said, QString::number(qRound(100 * Reader().progressImages)) + "%") << "at block " << block;
        listed.append(Nodes(Tree()));
    }
    EXPECT_EQ(listed[1], listed[0]) << "a screen reader lists as much late in an episode as early";
}

/// An e-book of one episode with a heading, a paragraph and a list.
class EbookHeard : public WithScreenReader<AppTest> {
protected:
    void SetUp() override
    {
        // This override replaces the base set-up, so it has to call it, and does so before storing
        // anything.
        WithScreenReader<AppTest>::SetUp();
        Put("stories/book", {{"name", "A Book"}, {"isEreader", true}, {"creator", "ann"}, {"views", 0}});
        Put("stories/book/seasons/s/episodes/e1",
            {{"name", "The First"}, {"index", 1}, {"data", "## Harbour\n\nIt rained.\n\n- Rope\n- Tar\n\n1. Sail"}});
        // These IDs repeat the path segments stored above and are set before the reading scene
        // opens.
        AppState::currentStoryID = "book";
        AppState::currentSeasonID = "s";
        AppState::currentEpisodeID = "e1";
        phone->Open(Config::Reading_Scene);
        phone->Wait(1.25);
    }
};

TEST_F(EbookHeard, AHeadingIsAHeadingAndAnItemBeginsWithItsBulletAfterTheTopBar)
{
    QAccessibleInterface* heading = NodeNamed(Tree(), "Harbour");
    ASSERT_TRUE(heading);
    EXPECT_EQ(heading->role(), QAccessible::Heading);
    EXPECT_EQ(NodeNamed(Tree(), "It rained.")->role(), QAccessible::StaticText);

    const QStringList passages{"Back", "Harbour", "It rained.", "• Rope", "• Tar", "1. Sail"};
    EXPECT_THAT(HeardInOrder(Reachable(), passages), ElementsAreArray(passages));
    // Contains compares whole entries, so "• Rope" does not count as a match; only a node named
    // with the bare bullet would.
    EXPECT_THAT(Reachable(), Not(Contains("•"))) << "no bullet of its own to stop at";
}

TEST_F(ReaderHeard, AResumedScreenInTheOrderItIsDrawn)
{
    AddLines(12);
    Open(8);
    phone->Wait(1);

    const QStringList lines = Lines(0, 7);
    EXPECT_THAT(HeardInOrder(Reachable(), lines), ElementsAreArray(lines));
}

TEST_F(ReaderHeard, TheNextEpisodeFromTheEndPanelInTheOrderItIsDrawn)
{
    AddLines(3);
    const QString next = story + "/seasons/s/episodes/f";
    Put(next, {{"name", "The Second"}, {"index", 2}, {"starting_blocks", 5}}); // Opens with four drawn.
    Put(next + "/scenes/c0", {{"index", 0}});
    // Six blocks are stored, "Next 0." to "Next 5.", but only the first four are expected after
    // opening.
    for (int block = 0; block < 6; ++block) {
        Put(next + "/scenes/c0/blocks/b" + QString::number(block),
            {{"index", block}, {"text", QString("Next %1.").arg(block)}});
    }
    Open();
    Next(3);
    phone->Wait(0.5);
    phone->Tap("2. The Second");
    phone->Wait(1);

    const QStringList lines = Lines(0, 3, "Next");
    EXPECT_THAT(HeardInOrder(Reachable(), lines), ElementsAreArray(lines)) << Reachable().join(" | ").toStdString();
}

TEST_F(ReaderHeard, TheTopBarAndTheBlockMenuInTheOrderTheyAreDrawn)
{
    AddLines(3);
    Open();
    Next(2);
    PressNode("Menu");
    phone->Wait(1);
    EXPECT_THAT(OutOfOrder(Reachable(), {"Back", "Settings", "Line 0."}), IsEmpty())
        << Reachable().join(" | ").toStdString();

    PressNode("Menu");
    phone->Wait(1);
    phone->Hold("Line 1.");
    phone->Wait(1);
    EXPECT_THAT(OutOfOrder(Reachable(), {"Close", "heart", "like", "dislike", "laugh", "nice", "Line 1.", "Share"}),
                IsEmpty())
        << Reachable().join(" | ").toStdString();
}

using OlderChapterRow = WithScreenReader<SampleTest>;

TEST_F(OlderChapterRow, IsOneNodeWithItsNumber)
{
    SignUp();
    phone->Open("OlderScene");
    phone->Wait(3);
    Walk({"Chapters"});

    QAccessibleInterface* row = NodeNamed(Tree(), "1. Three Minutes To");
    // Stops the test here when the row is absent, since the next checks dereference it.
    ASSERT_TRUE(row) << Reachable().join(" | ").toStdString();
    EXPECT_EQ(row->role(), QAccessible::Button);
    EXPECT_EQ(row->childCount(), 0) << "what it shows is heard in its name and description";
    EXPECT_THAT(Reachable(), Not(Contains("1.")));
}

/// A screen, the way a reader reaches it, and names that are to be heard in this order.
struct ScreenOrder {
    // Also becomes the suffix of the test's name, so it must be unique and made of letters and
    // digits.
    const char* name;
    QString scene;
    QStringList open;    // Labels to tap, after signing up.
    QStringList pressed; // Then to press through the tree.
    QStringList inOrder;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// ScreenOrder. Failures then show the screen's name instead of its raw bytes.
void PrintTo(const ScreenOrder& screen, std::ostream* out)
{
    *out << screen.name;
}

// WithParamInterface adds only the parameter, because the fixture already brings in testing::Test;
// TestWithParam would bring in a second one.
class DrawnOrder : public WithScreenReader<SampleTest>, public WithParamInterface<ScreenOrder> {};

TEST_P(DrawnOrder, IsTheOrderHeard)
{
    SignUp();
    Put("users/" + Config::UserID, {{"categories", "mystery"}});
    phone->Open(GetParam().scene);
    phone->Wait(5);
    Walk(GetParam().open);
    for (const QString& label : GetParam().pressed)
        PressNode(label);
    phone->Wait(1);

    // After the window's title.
    EXPECT_THAT(OutOfOrder(Reachable().mid(1), GetParam().inOrder), IsEmpty()) << Reachable().join(" | ").toStdString();
}

// The lambda names each case after its screen, as in Screens/DrawnOrder.IsTheOrderHeard/OlderHome,
// instead of by its index.
INSTANTIATE_TEST_SUITE_P(
    Screens, DrawnOrder,
    Values(ScreenOrder{"OlderHome", "OlderScene", {}, {}, {"Zintu", "Share", "Profile", "The Clockmaker's Cat"}},
           ScreenOrder{"OlderReader",
                       "OlderScene",
                       {"Start reading"},
                       {"Menu"},
                       {"Back", "Sound", "It was three minutes to midnight.\nIt had been for about a week."}},
           ScreenOrder{"OlderExplore", "OlderMenuScene", {"Explore"}, {}, {"48,210 views", "Fantasy", "Library"}},
           ScreenOrder{"HomeStrip", "MenuScene", {}, {}, {"Search", "Start", "Sleeper to Trieste", "Library"}},
           ScreenOrder{"ReaderTopBar",
                       "MenuScene",
                       {"Rain Check", "Start"},
                       {"Menu"},
                       {"Back", "If Found", "Rain Check", "About", "Settings"}}),
    [](const auto& info) { return std::string(info.param.name); });

class DatePickerHeard : public WithScreenReader<AccountsTest> {};

TEST_F(DatePickerHeard, EachColumnTopToBottom)
{
    Launch();
    LogIn();
    phone->Wait(4);
    Walk({"Profile", "Edit profile", "Date of birth"});

    QList<int> days;
    for (const QString& name : Reachable()) {
        // The description tells a day from other names in the picker that may also be numbers.
        if (QAccessibleInterface* node = NodeNamed(Tree(), name);
            node && node->text(QAccessible::Description) == "Day") {
            days.append(name.toInt());
        }
    }
    // An empty or single-item list is always sorted, so at least three days are required before
    // the order means anything.
    ASSERT_THAT(days, SizeIs(Gt(2)));
    // The days are kept in the order heard: 14, 15, 16 passes, while 16, 14, 15 fails.
    EXPECT_TRUE(std::ranges::is_sorted(days)) << QStringList(Reachable()).join(" | ").toStdString();
}

} // namespace Zintu::Test
