#include "accounts/AccountsTest.h"
#include "app/menu/ScreenMenu.h"
#include "platform/runtime/accessibility/base/Nodes.h"
#include "platform/runtime/accessibility/scrolling/Scrolling.h"
#include "support/ScreenReading.h"

#include <QAccessible>

namespace Zintu::Test {

using namespace testing;

namespace {

/// A view that a finger scrolls, and what lies in it out of sight until it is scrolled that way.
struct ScrollWalk {
    const char* name;
    QStringList open; // Labels to tap on the home of a reader who is signed in, or a guest's.
    QString action;   // "Scroll Down", and so on.
    QString reached;
    bool signedIn = false;
    bool byKeys = false; // Scrolled by Page_Down and Page_Up rather than by the action.
};

void PrintTo(const ScrollWalk& walk, std::ostream* out)
{
    *out << walk.name;
}

QStringList Offered(QAccessibleInterface* node)
{
    return node && node->actionInterface() ? node->actionInterface()->actionNames() : QStringList();
}

/// The first node listed, in the order heard, that offers `action`.
QAccessibleInterface* FirstOffering(QAccessibleInterface* canvas, const QString& action)
{
    for (int index = 0; index < canvas->childCount(); ++index) {
        if (QAccessibleInterface* node = canvas->child(index); node && Offered(node).contains(action))
            return node;
    }
    return nullptr;
}

QString Opposite(const QString& action)
{
    static const QHash<QString, QString> opposites{{"Scroll Down", "Scroll Up"},
                                                   {"Scroll Up", "Scroll Down"},
                                                   {"Scroll Right", "Scroll Left"},
                                                   {"Scroll Left", "Scroll Right"}};
    return opposites.value(action);
}

} // namespace

class Scrolled : public WithScreenReader<AccountsTest>, public WithParamInterface<ScrollWalk> {
protected:
    void OpenHome()
    {
        if (GetParam().signedIn) {
            Launch();
            LogIn();
        } else {
            Put("users/" + Config::UserID, {{"categories", "mystery"}});
            phone->Open("MenuScene");
        }
        phone->Wait(4);
        Walk(GetParam().open);
        phone->Wait(2);
    }

    QAccessibleInterface* Canvas() { return QAccessible::queryAccessibleInterface(&Stage::Current()); }

    /// Scrolls from `node` as the walk says, and returns where the screen reader is then.
    QAccessibleInterface* ScrollFrom(QAccessibleInterface* node, const QString& action)
    {
        if (GetParam().byKeys) {
            node->actionInterface()->doAction(QAccessibleActionInterface::setFocusAction());
            phone->Press(action == GetParam().action ? Qt::Key_PageDown : Qt::Key_PageUp);
        } else {
            node->actionInterface()->doAction(action);
        }
        // A card of a stack eases into its place before the screen reader goes there.
        phone->Wait(1.5);
        return QAccessible::queryAccessibleInterface(ScreenReader::Focused());
    }
};

TEST_P(Scrolled, ByAScreenAtATimeToWhatLayOutOfSightAndNoFurther)
{
    OpenHome();
    const QString action = GetParam().action;
    ASSERT_THAT(Reachable(), Not(Contains(GetParam().reached))) << "it comes only by scrolling";
    QAccessibleInterface* node = FirstOffering(Canvas(), action);
    ASSERT_TRUE(node) << "nothing offers " << action.toStdString() << " in " << Reachable().join(", ").toStdString();

    constexpr int most = 12;
    int scrolls = 0;
    for (; scrolls < most && Offered(node).contains(action); ++scrolls) {
        const QStringList before = Reachable();
        node = ScrollFrom(node, action);
        ASSERT_TRUE(node) << "the screen reader is nowhere after scroll " << scrolls + 1;
        const QStringList after = Reachable();
        EXPECT_NE(after, before) << "scroll " << scrolls + 1 << " brought nothing into sight";
        EXPECT_THAT(after, Contains(node->text(QAccessible::Name))) << "moved to what is in sight";
    }
    EXPECT_LT(scrolls, most) << "never came to the end";
    EXPECT_GT(scrolls, 0);
    EXPECT_THAT(Reachable(), Contains(GetParam().reached));
    // At the end, the view offers only the way back, which takes the screen reader back as far.
    EXPECT_THAT(Offered(node), Not(Contains(action)));
    ASSERT_THAT(Offered(node), Contains(Opposite(action)));
    for (int back = 0; back < most && node && Offered(node).contains(Opposite(action)); ++back)
        node = ScrollFrom(node, Opposite(action));
    EXPECT_THAT(Reachable(), Not(Contains(GetParam().reached)));
}

INSTANTIATE_TEST_SUITE_P(Screens, Scrolled,
                         Values(ScrollWalk{"HomeLibrary", {}, "Scroll Down", "The Tenant Below"},
                                ScrollWalk{"HomeStack", {}, "Scroll Right", "Mystery  ·  2 Episodes"},
                                ScrollWalk{"HomeLibraryByKeys", {}, "Scroll Down", "Left to Rise", false, true},
                                ScrollWalk{"Ebook", {"An Atlas of Whales", "Start"}, "Scroll Down", "Episode 2 of 3"},
                                ScrollWalk{"CoverPageEpisodes", {"An Atlas of Whales"}, "Scroll Down", "3. The Atlas"},
                                ScrollWalk{"Explore", {"Explore"}, "Scroll Down", "The Tenant Below"},
                                ScrollWalk{"Profile", {"Profile"}, "Scroll Down", "Delete Account", true}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace Zintu::Test

namespace Zintu::Test {

/// A strip of cards and a list of rows longer than the screen, the lower part of the list under an opaque bar, and a
/// button below.
class ScrolledKit : public WithScreenReader<AppTest> {
protected:
    void SetUp() override
    {
        WithScreenReader<AppTest>::SetUp();
        phone->Show(R"(Item {
            anchors.fill: parent
            SideScroller {
                width: parent.width
                Repeater { model: 12; Pressable { width: 300; height: 300; text: "Card " + (index + 1) } }
            }
            ScrollList {
                id: list
                y: 460
                width: parent.width
                height: 1140
                bottomMargin: 300
                model: 60
                delegate: Pressable { width: ListView.view.width; height: 150; text: "Row " + (index + 1) }
            }
            Rectangle { y: 1300; width: parent.width; height: 300; ScreenReader.opaque: true }
            Pressable { y: 1600; text: "Done" }
        })");
        phone->Wait(0.5);
    }

    /// Scrolls from `name` that way to the end, and gives every name heard on the way and the number of scrolls.
    std::pair<QSet<QString>, int> ScrollToTheEnd(const QString& name,
                                                 const std::function<void(QAccessibleInterface*)>& scroll)
    {
        const QStringList first = Reachable();
        QSet<QString> heard(first.begin(), first.end());
        QAccessibleInterface* node = NodeNamed(Tree(), name);
        int scrolls = 0;
        for (; node && scrolls < 60; ++scrolls) {
            const QStringList before = Reachable();
            scroll(node);
            phone->Wait(0.25);
            node = QAccessible::queryAccessibleInterface(ScreenReader::Focused());
            const QStringList now = Reachable();
            if (now == before)
                break;
            heard.unite(QSet<QString>(now.begin(), now.end()));
        }
        return {heard, scrolls};
    }
};

TEST_F(ScrolledKit, EachScrollMovesByWhatShowsAndSkipsNothing)
{
    ASSERT_THAT(Reachable(), AllOf(Contains("Card 1"), Not(Contains("Card 12")), Not(Contains("Row 12"))));
    const auto [cards, sideways] =
        ScrollToTheEnd("Card 1", [](QAccessibleInterface* node) { node->actionInterface()->doAction("Scroll Right"); });
    const auto [rows, down] =
        ScrollToTheEnd("Row 1", [](QAccessibleInterface* node) { node->actionInterface()->doAction("Scroll Down"); });
    for (int card = 1; card <= 12; ++card)
        EXPECT_TRUE(cards.contains(QString("Card %1").arg(card))) << card;
    for (int row = 1; row <= 60; ++row)
        EXPECT_TRUE(rows.contains(QString("Row %1").arg(row))) << row;
    // 12 cards of 300 and their gaps in a strip 1080 wide; 60 rows of 150 and the bar's 300 to go past, 840 at a time.
    EXPECT_LE(sideways, 4);
    EXPECT_EQ(down, 10);
}

TEST_F(ScrolledKit, ThePageAndArrowKeysScrollWhereTheScreenReaderIs)
{
    const auto [cards, sideways] = ScrollToTheEnd("Card 1", [this](QAccessibleInterface* node) {
        node->actionInterface()->doAction(QAccessibleActionInterface::setFocusAction());
        phone->Press(Qt::Key_PageDown);
    });
    EXPECT_TRUE(cards.contains("Card 12")) << "a view that scrolls only sideways by the page key";
    const auto [rows, down] = ScrollToTheEnd("Row 1", [this](QAccessibleInterface* node) {
        node->actionInterface()->doAction(QAccessibleActionInterface::setFocusAction());
        phone->Press(Qt::Key_Down);
    });
    EXPECT_TRUE(rows.contains("Row 60"));
    const QAccessibleInterface* last = QAccessible::queryAccessibleInterface(ScreenReader::Focused());
    ASSERT_TRUE(last);
    phone->Press(Qt::Key_Down);
    phone->Wait(0.25);
    EXPECT_EQ(Focused(), "Row 60") << "at the end, the screen reader hears what lies there";
}

TEST_F(ScrolledKit, APageKeyOutsideAnyViewScrollsTheLargest)
{
    NodeNamed(Tree(), "Done")->actionInterface()->doAction(QAccessibleActionInterface::setFocusAction());
    phone->Press(Qt::Key_PageDown);
    phone->Wait(0.25);
    EXPECT_THAT(Reachable(), AllOf(Contains("Card 1"), Not(Contains("Row 1")), Contains("Row 7")));
}

TEST_F(ScrolledKit, ANodeThatTakesTheFocusComesWhollyIntoSight)
{
    const auto wholly = [this](const QString& name, const QRectF& shown) {
        const QRectF rect = Accessibility::SceneRect(phone->Labelled(name));
        return shown.contains(rect.adjusted(2, 2, -2, -2));
    };
    const QRectF screen = Accessibility::SceneRect(phone->Window().contentItem());
    // Row 6 lies partly under the bar, and Card 4 partly off the screen's right.
    const QRectF aboveTheBar(screen.topLeft(), QPointF(screen.right(), screen.top() + 1300 * screen.width() / 1080));
    ASSERT_FALSE(wholly("Row 6", aboveTheBar));
    NodeNamed(Tree(), "Row 6")->actionInterface()->doAction(QAccessibleActionInterface::setFocusAction());
    phone->Wait(0.25);
    EXPECT_TRUE(wholly("Row 6", aboveTheBar));
    EXPECT_EQ(Focused(), "Row 6");

    ASSERT_FALSE(wholly("Card 4", screen));
    NodeNamed(Tree(), "Card 1")->actionInterface()->doAction(QAccessibleActionInterface::setFocusAction());
    for (int tab = 0; tab < 3; ++tab) {
        phone->Press(Qt::Key_Tab);
        phone->Wait(0.25);
    }
    EXPECT_TRUE(wholly("Card 4", screen)) << "the keys' focus brings it in too";
}

} // namespace Zintu::Test

namespace Zintu::Test {

class ScrolledUnder : public WithScreenReader<AccountsTest> {};

TEST_F(ScrolledUnder, TheTabBarANodeHeardBeforeDoesNothingWhenPressed)
{
    Put("users/" + Config::UserID, {{"categories", "mystery"}});
    phone->Open("MenuScene");
    phone->Wait(4);
    NodeNamed(Tree(), "Library")->actionInterface()->doAction("Scroll Down");
    phone->Wait(0.5);

    // The lowest caption heard of a card above the third of the four tabs, Profile.
    const QRectF bar = Accessibility::SceneRect(phone->Find<ScreenMenu>());
    const QRectF tab(bar.left() + bar.width() / 2, bar.top() + bar.height() / 4, bar.width() / 4, bar.height() / 2);
    QAccessibleInterface* caption = nullptr;
    QRectF rect;
    const std::function<void(QAccessibleInterface*)> visit = [&](QAccessibleInterface* node) {
        const auto* item = qobject_cast<QQuickItem*>(node->object());
        if (item && node->text(QAccessible::Name).endsWith(" Episodes") && Accessibility::InAView(item)) {
            const QRectF at = Accessibility::SceneRect(item);
            if (at.center().x() > tab.left() && at.center().x() < tab.right() && (!caption || at.top() > rect.top())) {
                caption = node;
                rect = at;
            }
        }
        for (int index = 0; index < node->childCount(); ++index) {
            if (QAccessibleInterface* child = node->child(index))
                visit(child);
        }
    };
    visit(Tree());
    ASSERT_TRUE(caption);
    ASSERT_LT(rect.height(), bar.height());

    // The page is pulled down until the caption lies under the tab bar.
    QQuickItem* page = nullptr;
    for (QQuickItem* item = qobject_cast<QQuickItem*>(caption->object()); item; item = item->parentItem()) {
        if (item->inherits("QQuickFlickable"))
            page = item;
    }
    ASSERT_TRUE(page);
    const qreal scale = Accessibility::SceneRect(page).height() / page->height();
    auto* item = qobject_cast<QQuickItem*>(caption->object());
    // The page's layout follows as it moves, so it is pulled again by what that took.
    for (int pull = 0; pull < 3 && !tab.contains(Accessibility::SceneRect(item).center()); ++pull) {
        const qreal distance = tab.center().y() - Accessibility::SceneRect(item).center().y();
        page->setProperty("contentY", page->property("contentY").toReal() - distance / scale);
        phone->Wait(0.5);
    }
    ASSERT_TRUE(tab.contains(Accessibility::SceneRect(item).center()));
    ASSERT_TRUE(caption->state().invisible) << "no longer listed";

    const QStringList before = Reachable();
    caption->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    phone->Wait(1);
    EXPECT_EQ(Reachable(), before) << "neither the tab under it nor the card";
}

using UnseenKeys = WithScreenReader<SampleTest>;

TEST_F(UnseenKeys, PressNothingThatDrawsNoFocus)
{
    Put("users/" + Config::UserID, {{"categories", "mystery"}});
    phone->Open("MenuScene");
    phone->Wait(5);
    // The arrows scroll, and leave the keys on what the screen reader was moved to, which draws no focus.
    for (int press = 0; press < 4; ++press) {
        phone->Press(Qt::Key_Down);
        phone->Wait(0.5);
    }
    ASSERT_TRUE(ScreenReader::Focused());
    ASSERT_TRUE(ScreenReader::Focused()->hasActiveFocus());
    phone->Press(Qt::Key_Space);
    phone->Wait(2);
    EXPECT_FALSE(phone->Shows("Written by")) << "a cover opened";
}

} // namespace Zintu::Test
