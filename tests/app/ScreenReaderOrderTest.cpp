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

} // namespace Zintu::Test
