#include "accounts/AccountsTest.h"
#include "app/menu/ScreenMenu.h"
#include "platform/runtime/accessibility/base/Nodes.h"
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
    QStringList taps = {};
};

void PrintTo(const CutOff& screen, std::ostream* out)
{
    *out << screen.name;
}

/// The names of the parts of a card that a screen reader hears: what it holds in the tree, however deep.
void CollectParts(QAccessibleInterface* node, QStringList& parts)
{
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
        if (!child->isVisible() || child->opacity() <= 0)
            continue;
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
    EXPECT_EQ(field->childCount(), 0);
    EXPECT_THAT(Reachable(), Not(Contains("Clear")));

    phone->Tap("Search");
    phone->Type("Rain");
    phone->Wait(1);
    EXPECT_THAT(Reachable(), Contains("Clear"));
    EXPECT_EQ(ValueOf(Tree(), "Search"), "Rain") << "the field still reads its text";
}

} // namespace Zintu::Test
