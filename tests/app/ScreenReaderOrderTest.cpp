#include "config/AppState.h"
#include "config/Config.h"
#include "support/ChatTest.h"
#include "support/ScreenReading.h"

#include <QAccessible>

namespace Zintu::Test {

using namespace testing;

namespace {

/// How many nodes below `node` a screen reader hears as a progress bar, and the description of the last of them.
int ProgressBars(QAccessibleInterface* node, QString& said)
{
    int count = 0;
    if (node->role() == QAccessible::ProgressBar) {
        ++count;
        said = node->text(QAccessible::Description);
    }
    for (int index = 0; index < node->childCount(); ++index) {
        if (QAccessibleInterface* child = node->child(index))
            count += ProgressBars(child, said);
    }
    return count;
}

/// Every node below `node`.
int Nodes(QAccessibleInterface* node)
{
    int count = 1;
    for (int index = 0; index < node->childCount(); ++index) {
        if (QAccessibleInterface* child = node->child(index))
            count += Nodes(child);
    }
    return count;
}

} // namespace

class ReaderHeard : public WithScreenReader<ChatTest> {};

TEST_F(ReaderHeard, ProgressIsOneBarForTheEpisodeWhereverTheReaderIs)
{
    constexpr int screens = 102;
    for (int screen = 0; screen < screens; ++screen)
        AddLines(20);

    QList<int> listed;
    for (const int block : {20, 2000}) {
        Open(block);
        phone->Wait(1);
        QString said;
        EXPECT_EQ(ProgressBars(Tree(), said), 1) << "at block " << block;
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
        WithScreenReader<AppTest>::SetUp();
        Put("stories/book", {{"name", "A Book"}, {"isEreader", true}, {"creator", "ann"}, {"views", 0}});
        Put("stories/book/seasons/s/episodes/e1",
            {{"name", "The First"}, {"index", 1}, {"data", "## Harbour\n\nIt rained.\n\n- Rope\n- Tar\n\n1. Sail"}});
        AppState::currentStoryID = "book";
        AppState::currentSeasonID = "s";
        AppState::currentEpisodeID = "e1";
        phone->Open(Config::Reading_Scene);
        phone->Wait(1.25);
    }
};

TEST_F(EbookHeard, AHeadingIsAHeadingAndAnItemBeginsWithItsBullet)
{
    QAccessibleInterface* heading = NodeNamed(Tree(), "Harbour");
    ASSERT_TRUE(heading);
    EXPECT_EQ(heading->role(), QAccessible::Heading);
    EXPECT_EQ(NodeNamed(Tree(), "It rained.")->role(), QAccessible::StaticText);

    const QStringList passages{"Harbour", "It rained.", "• Rope", "• Tar", "1. Sail"};
    EXPECT_THAT(HeardInOrder(Reachable(), passages), ElementsAreArray(passages));
    EXPECT_THAT(Reachable(), Not(Contains("•"))) << "no bullet of its own to stop at";
}

using OlderChapterRow = WithScreenReader<SampleTest>;

TEST_F(OlderChapterRow, IsOneNodeWithItsNumber)
{
    SignUp();
    phone->Open("OlderScene");
    phone->Wait(3);
    Walk({"Chapters"});

    QAccessibleInterface* row = NodeNamed(Tree(), "1. Three Minutes To");
    ASSERT_TRUE(row) << Reachable().join(" | ").toStdString();
    EXPECT_EQ(row->role(), QAccessible::Button);
    EXPECT_EQ(row->childCount(), 0) << "what it shows is heard in its name and description";
    EXPECT_THAT(Reachable(), Not(Contains("1.")));
}

} // namespace Zintu::Test
