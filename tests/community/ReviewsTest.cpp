/*
 * Opens a story's reviews from its cover and checks writing, replying, reporting and the way to
 * the account screen. `Open` stores one review by bob, shows the cover, taps through to the list
 * and sets `menu`. The last test shows a single review row by itself and needs neither.
 */
#include "community/CommunityTest.h"
#include "community/reviews/ReviewsMenu.h"
#include "discovery/cover/StoryCoverMenu.h"

#include <QSignalSpy>

namespace Zintu::Test {

using testing::ElementsAre;

class ReviewsTest : public CommunityTest {
protected:
    void Open(bool isReadscreen = false)
    {
        PutComment("stories/s1/reviews/a", "bob", "Lovely");
        Put("stories/s1/seasons/se1", {{"index", 0}, {"name", "Season 1"}});
        phone->Show(QByteArray("AppScene { StoryPages { isReadscreen: ") + (isReadscreen ? "true" : "false") + " } }");
        StoryCoverMenu::Open({{"id", "s1"}, {"name", "Skerrow"}}, 0);
        phone->Tap("Reviews (1)");
        phone->Wait(1);
        menu = phone->Find<ReviewsMenu>();
    }

    ReviewsMenu* menu = nullptr;
};

TEST_F(ReviewsTest, AReviewIsWrittenShownOnTopAndCounted)
{
    SignIn();
    Open();
    Send("Mine");

    EXPECT_THAT(phone->Labels().filter("   "), ElementsAre("Mia   Mine", "Bob   Lovely"));
    EXPECT_TRUE(phone->Shows("Reviews (2)"));
    EXPECT_FALSE(phone->Shows("Send"));
    // The stored count began at 0 and rises by this post alone, while the label counts the listed
    // reviews, bob's included.
    EXPECT_EQ(Read("stories/s1").value("reviews"), 1);
}

TEST_F(ReviewsTest, TheInputComesBackWithTheTextOfAFailedReply)
{
    SignIn();
    Open();
    faults.Fail(Op::Add).Times(1);
    phone->Tap("Reply");
    Send("Agreed");
    phone->Tap("OK");
    // Nothing is typed again: the input still holds the text and the target, so the second request
    // has the same parent.
    phone->Tap("Send");
    EXPECT_EQ(faults.Requests(Op::Add).value(1).data.value("parent_id"), "a");
    EXPECT_TRUE(phone->Shows("Mia   Agreed"));
}

TEST_F(ReviewsTest, ThePagesActionsReturnOnlyAMomentAfterTheWritingEnds)
{
    SignIn();
    Open();
    phone->Tap("Reply");
    phone->Tap("Stop writing");
    EXPECT_FALSE(menu->commentsHandler->isReplying);
    phone->Wait(0.3);
    // Writing starts again before the page's actions are back. The return that the first ending
    // set off must not bring them up over the new input.
    phone->Tap("Write a comment");
    phone->Wait(1);
    EXPECT_FALSE(phone->Shows("Share"));

    phone->Press(Qt::Key_Escape);
    phone->Wait(0.4);
    EXPECT_TRUE(phone->Shows("Share"));
}

TEST_F(ReviewsTest, AGuestCanGoToTheAccountScreenFromEitherCover)
{
    phone->Open("LoginScene"); // As at launch, the one time that it sends a returning guest on.
    phone->Wait(1);
    for (const bool isReadscreen : {true, false}) {
        Open(isReadscreen);
        phone->Tap("Reply");
        phone->Tap("Cancel");
        EXPECT_FALSE(menu->isComposing);
        phone->Tap("Write a comment");
        EXPECT_EQ(Alerts().last(), "Login: Login required to use this feature");
        SystemDialogs().Press(1);
        phone->Wait(1);
        EXPECT_EQ(phone->SceneName(), "LoginScene");
    }
}

TEST_F(ReviewsTest, ASimpleRowLeadsToOtherAuthorsAndReports)
{
    auto* row = FindAll<ReviewItem>(phone->Show("Item { anchors.fill: parent; ReviewItem {} }")).first();
    const QSignalSpy selected(row, &ReviewItem::userSelected);
    for (const auto& [author, name] : {std::pair{"me", "Mia  (Me)"}, std::pair{"ann", "Ann Lee"}}) {
        // The user's own name leads nowhere, so two taps give one signal, for ann. The row keeps
        // her data, which the report below relies on.
        row->SetData({{"id", "a"}, {"user_id", author}, {"text", "Lovely"}});
        row->LoadUser();
        phone->Tap(name);
    }
    EXPECT_THAT(selected, ElementsAre(QVariantList{"ann"}));

    phone->Tap("More");
    phone->Tap("Report");
    EXPECT_EQ(List("reported_reviews").value(0).fields.value("reported_id"), "ann");
    EXPECT_FALSE(row->submenu);

    // The new document has no last name, and the label keeps the space that comes before it:
    // "Annie ".
    Put("users/ann", {{"first_name", "Annie"}});
    AnswerLate();
    EXPECT_TRUE(phone->Shows("Annie "));
}

} // namespace Zintu::Test
