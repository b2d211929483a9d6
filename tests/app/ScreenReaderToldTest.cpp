/*
 * Listens to the accessibility events that the canvas listing sends out and checks that they match
 * what changed on the screen. Record() is hooked in for the length of a test and sorts names by
 * kind of event into one shared map. A test empties that map with Told() just before the step it
 * examines, so that events from the setting up don't count.
 */
#include "platform/runtime/accessibility/listing/CanvasListing.h"
#include "support/ChatTest.h"
#include "support/ScreenReading.h"

#include <QAccessible>

namespace Zintu::Test {

using namespace testing;

namespace {

/// What a screen reader is told, by kind, of the nodes named so.
std::map<QAccessible::Event, QStringList> told;

// An object that has no node, or is no item, is recorded under an empty name, so that its event
// still counts when a test expects none at all.
void Record(QObject* object, QAccessible::Event type)
{
    QAccessibleInterface* node = QAccessible::queryAccessibleInterface(object);
    told[type].append(node && qobject_cast<QQuickItem*>(object) ? node->text(QAccessible::Name) : QString());
}

} // namespace

class ListingTold : public WithScreenReader<ChatTest> {
protected:
    void SetUp() override
    {
        WithScreenReader::SetUp();
        told.clear();
        Accessibility::CanvasListing::overhear = Record;
    }
    // The hook is static and would outlast the test, so it is taken out, and before the base class
    // tears down, which keeps the events of the closing app out of the map.
    void TearDown() override
    {
        Accessibility::CanvasListing::overhear = nullptr;
        WithScreenReader::TearDown();
    }

    /// Empties what was told, and gives it.
    std::map<QAccessible::Event, QStringList> Told() { return std::exchange(told, {}); }
};

TEST_F(ListingTold, NodeByNodeAsACoverComesInAndGoes)
{
    AddLines(2);
    Open();
    Next(2);
    phone->Wait(1);
    ASSERT_THAT(Reachable(), Contains("Like"));
    Told();

    PressNode("Comment");
    phone->Wait(2);
    auto sheet = Told();
    EXPECT_THAT(sheet[QAccessible::ObjectCreated], Contains("Write a comment"));
    EXPECT_THAT(sheet[QAccessible::ObjectShow], Contains("Write a comment"));
    EXPECT_THAT(sheet[QAccessible::ObjectHide], Contains("Like"));
    EXPECT_THAT(sheet[QAccessible::ObjectDestroyed], Contains("Like"));
    // A node that is going must not be announced as new in the same breath.
    EXPECT_THAT(sheet[QAccessible::ObjectCreated], Not(Contains("Like")));

    PressNode("Close");
    phone->Wait(2);
    auto back = Told();
    EXPECT_THAT(back[QAccessible::ObjectCreated], Contains("Like"));
    EXPECT_THAT(back[QAccessible::ObjectDestroyed], Contains("Write a comment"));
    EXPECT_THAT(back[QAccessible::ObjectCreated], Not(Contains("Write a comment")));
}

TEST_F(ListingTold, NothingWhileTheScreenStaysAsItIs)
{
    AddLines(2);
    Open();
    Next(2);
    phone->Wait(1);
    Told();
    phone->Wait(2);
    auto still = Told();
    // A kind that was never told gives an empty list here, because the map's operator[] creates
    // it.
    for (const QAccessible::Event kind :
         {QAccessible::ObjectCreated, QAccessible::ObjectDestroyed, QAccessible::ObjectReorder})
        EXPECT_THAT(still[kind], IsEmpty()) << kind;
}

} // namespace Zintu::Test
