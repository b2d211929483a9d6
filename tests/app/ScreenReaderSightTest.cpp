/*
 * Compares what a screen reader is told of with what is drawn in sight. One test goes over cards
 * that reach under the tab bar or off the screen and expects just their visible parts to be heard;
 * another expects the search field to hold its Clear button only while it has text. The last
 * builds long columns and grids and checks that a listing finds the rows that show without its
 * work growing with their number.
 */
#include "accounts/AccountsTest.h"
#include "app/menu/ScreenMenu.h"
#include "platform/runtime/Stage.h"
#include "platform/runtime/accessibility/base/Nodes.h"
#include "platform/runtime/accessibility/listing/Listing.h"
#include "support/ScreenReading.h"

#include <QAccessible>

namespace Zintu::Test {

using namespace testing;

namespace {

/// A screen whose cards reach under the tab bar or below the screen's bottom.
struct CutOff {
    const char* name;
    QStringList open; // Labels to tap.
    qreal pull = 0;   // How far the page is then dragged up.
    // Tapped after the drag, where `open` is tapped before it.
    QStringList taps = {};
};

void PrintTo(const CutOff& screen, std::ostream* out)
{
    *out << screen.name;
}

/// The names of the parts of a card that a screen reader hears: what it holds in the tree, however deep.
void CollectParts(QAccessibleInterface* node, QStringList& parts)
{
    // The node's own name is left out, just as in the drawn parts it is compared with.
    for (int index = 0; index < node->childCount(); ++index) {
        if (QAccessibleInterface* child = node->child(index)) {
            parts.append(child->text(QAccessible::Name));
            CollectParts(child, parts);
        }
    }
}

/// The names of the parts drawn within `item`, however deep: those that show in `open`, and those out of sight.
void CollectDrawn(const QQuickItem* item, const QRectF& open, QStringList& shown, QStringList& outOfSight)
{
    for (QQuickItem* child : item->childItems()) {
        // Leaves out everything below the child too, since nothing in a hidden or fully
        // transparent item is drawn.
        if (!child->isVisible() || child->opacity() <= 0)
            continue;
        // A child that is not a node itself is still searched, as nodes may lie deeper in it. One
        // that is partly in sight counts as shown.
        if (Accessibility::IsNode(child)) {
            QAccessibleInterface* node = QAccessible::queryAccessibleInterface(child);
            (Accessibility::SceneRect(child).intersects(open) ? shown : outOfSight)
                .append(node->text(QAccessible::Name));
        }
        CollectDrawn(child, open, shown, outOfSight);
    }
}

} // namespace

class CutOffCards : public WithScreenReader<AccountsTest>, public WithParamInterface<CutOff> {};

TEST_P(CutOffCards, AreHeardOnlyByThePartsInSight)
{
    Launch();
    LogIn();
    phone->Wait(4);
    Walk(GetParam().open);
    if (GetParam().pull > 0) {
        phone->Drag({1060, 1500}, {1060, 1500 - GetParam().pull});
        phone->Wait(1);
    }
    Walk(GetParam().taps);

    // Where a reader sees what is drawn: within the screen, above the tab bar.
    const QRectF screen = Accessibility::SceneRect(phone->Window().contentItem());
    const QRectF open(screen.topLeft(),
                      QPointF(screen.right(), Accessibility::SceneRect(phone->Find<ScreenMenu>()).top()));

    QAccessibleInterface* canvas = QAccessible::queryAccessibleInterface(&Stage::Current());
    // Shared by all the cards, unlike `heard` and `shown`, so one card reaching out of sight is
    // enough for the check at the end. Without such a card the comparisons could pass with nothing
    // cut off.
    QStringList cutOff;
    for (int index = 0; index < canvas->childCount(); ++index) {
        QAccessibleInterface* card = canvas->child(index);
        const auto* item = card ? qobject_cast<const QQuickItem*>(card->object()) : nullptr;
        if (!item || item->inherits("QQuickTextInput"))
            continue;
        QStringList heard;
        CollectParts(card, heard);
        QStringList shown;
        CollectDrawn(item, open, shown, cutOff);
        // Order does not matter but repeats do: a name drawn twice has to be heard twice.
        EXPECT_THAT(heard, UnorderedElementsAreArray(shown)) << card->text(QAccessible::Name).toStdString();
    }
    EXPECT_THAT(cutOff, Not(IsEmpty())) << "no card heard reaches out of sight";
}

INSTANTIATE_TEST_SUITE_P(Screens, CutOffCards,
                         Values(CutOff{"LibraryUnderTheTabBar", {}, 800},
                                CutOff{"GenreGrid", {}, 500, {"Mystery", "Fantasy", "Sci-Fi"}},
                                CutOff{"FollowedOnAProfile", {"Profile"}}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace Zintu::Test

namespace Zintu::Test {

class SearchField : public WithScreenReader<SampleTest> {};

TEST_F(SearchField, HoldsClearOnlyWhileThereIsTextToClear)
{
    Put("users/" + Config::UserID, {{"categories", "mystery"}});
    phone->Open("MenuScene");
    phone->Wait(4);
    QAccessibleInterface* field = NodeNamed(Tree(), "Search");
    ASSERT_TRUE(field && field->role() == QAccessible::EditableText);
    // Counted while the field is empty: the button must be missing from the tree itself, not just
    // out of reach.
    EXPECT_EQ(field->childCount(), 0);
    EXPECT_THAT(Reachable(), Not(Contains("Clear")));

    phone->Tap("Search");
    phone->Type("Rain");
    phone->Wait(1);
    EXPECT_THAT(Reachable(), Contains("Clear"));
    EXPECT_EQ(ValueOf(Tree(), "Search"), "Rain") << "the field still reads its text";
}

} // namespace Zintu::Test

namespace Zintu::Test {

namespace {

/// A long column or grid of rows in a view, every seventh hidden, scrolled to its middle.
struct LongList {
    const char* name;
    // Type that arranges the rows, put in for %1 of the markup; `settings` goes in for %3 and may
    // be empty.
    const char* layout;
    const char* settings;
};

void PrintTo(const LongList& list, std::ostream* out)
{
    *out << list.name;
}

} // namespace

class ListedLongList : public WithScreenReader<AppTest>, public WithParamInterface<LongList> {
protected:
    /// The items that a listing walks, and the rows it lists, against the rows that show in the view.
    std::tuple<qsizetype, QStringList, QStringList> List(int rows)
    {
        // The numbered markers are filled first and the doubled percent signs then turned into the
        // modulo, so rows 3, 10 and 17 are among the hidden and heights run 150, 170, 190.
        // Starting at half the content's height puts rows out of sight both above and below.
        QQuickItem* view = phone->Show(QString(R"(Flickable {
            anchors.fill: parent
            contentHeight: rows.height
            contentY: rows.height / 2
            %1 {
                id: rows
                width: parent.width
                %3
                Repeater {
                    model: %2
                    Pressable { width: 300; height: 150 + index %% 3 * 20; visible: index %% 7 != 3; text: "Row " + index }
                }
            }
        })")
                                           .arg(GetParam().layout)
                                           .arg(rows)
                                           .arg(GetParam().settings)
                                           .replace("%%", "%")
                                           .toUtf8());
        phone->Wait(0.25);
        const Accessibility::Listing listing(&Stage::Current());
        QStringList listed;
        for (const QQuickItem* node : listing.NodesHeard())
            listed.append(
                QAccessible::queryAccessibleInterface(const_cast<QQuickItem*>(node))->text(QAccessible::Name));
        QStringList shown;
        const QRectF sight = Accessibility::SceneRect(view);
        // The rows are the children of the layout, which is the first child of the view's content
        // item.
        for (QQuickItem* row : view->property("contentItem").value<QQuickItem*>()->childItems().first()->childItems()) {
            if (row->isVisible() && !Accessibility::Inside(Accessibility::SceneRect(row) & sight).isEmpty())
                shown.append(QAccessible::queryAccessibleInterface(row)->text(QAccessible::Name));
        }
        // Both are sorted since the test asks which rows are listed, not in what order.
        std::ranges::sort(listed);
        std::ranges::sort(shown);
        return {listing.walked, listed, shown};
    }
};

TEST_P(ListedLongList, WalksOnlyWhatShowsHoweverLongAndListsAllOfIt)
{
    const auto [walkedOfFew, listedOfFew, shownOfFew] = List(200);
    const auto [walkedOfMany, listedOfMany, shownOfMany] = List(1000);
    // Keeps the comparisons below from passing on empty or nearly empty lists.
    EXPECT_THAT(shownOfMany, SizeIs(Gt(4)));
    EXPECT_EQ(listedOfFew, shownOfFew);
    EXPECT_EQ(listedOfMany, shownOfMany);
    // Five times the rows may cost at most 10 more items: 60 walked of 200 would allow 70 of 1000,
    // while a walk over every row would add about 800.
    EXPECT_LE(walkedOfMany, walkedOfFew + 10) << "walked " << walkedOfFew << " of 200, " << walkedOfMany << " of 1000";
}

INSTANTIATE_TEST_SUITE_P(Layouts, ListedLongList,
                         Values(LongList{"Column", "Column", ""}, LongList{"Grid", "Grid", "columns: 3"}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace Zintu::Test
