/*
 * Checks what a user's activity feed shows, whom a post or a reply notifies, and what a failed or
 * late answer from the server leaves behind. Comments are put straight into the store or sent
 * through the compose bar, and the results are read from the labels, the stored documents, the
 * alerts and the recorded notifications. SetUp() signs in first, and the tests know that user as
 * "me".
 */
#include "community/CommunityTest.h"
#include "community/feed/ActivityFeedView.h"

namespace Zintu::Test {

using testing::ElementsAre;
using testing::IsEmpty;

class ActivityFeedTest : public CommunityTest {
protected:
    // The bar is tied to the feed by its id, so what Send() posts goes to the feed of the owner
    // given here. Opening again shows a new scene.
    void Open(const QByteArray& owner)
    {
        phone->Show("AppScene { ActivityFeedView { id: feed; userID: '" + owner +
                    "' } ComposeBar { list: feed; anchors.bottom: parent.bottom } }");
    }

    void SetUp() override
    {
        CommunityTest::SetUp();
        SignIn();
    }
};

// The second comment is stored without a parent field and must not show. The three spaces pick out
// the labels that join an author's name to a text.
TEST_F(ActivityFeedTest, ShowsWholeNamesAndOnlyWhatHasAParentField)
{
    const QString name(30, 'x');
    Put("users/long", {{"first_name", name}});
    PutComment("users/ann/activity_feeds/a", "long", "post");
    PutComment("users/ann/activity_feeds/b", "bob", "no parent", std::nullopt);
    Open("ann");
    EXPECT_THAT(phone->Labels().filter("   "), ElementsAre(name + "   post"));
}

// All three posts are stored, yet only one notifies: "me" is the poster's own feed, and "bob" has
// no token to send to.
TEST_F(ActivityFeedTest, APostNotifiesAnOwnerWhoIsSomeoneElseAndHasAToken)
{
    for (const char* owner : {"me", "bob", "ann"}) {
        Open(owner);
        Send("hello");
        EXPECT_EQ(List(QString("users/%1/activity_feeds").arg(owner)).size(), 1);
    }
    EXPECT_THAT(Notifications(),
                ElementsAre(Notification("Activity Feeds", "You have received comment in activity feeds", "ann",
                                         {"ann-token"}, "ActivityFeed/ann")));
}

// Two replies go out, one with only the poster's own thread in the feed, and a single notification
// is expected. The owner's token is not in it.
TEST_F(ActivityFeedTest, AReplyNotifiesTheThreadsOtherAuthorsAndNotTheOwner)
{
    for (const char* author : {"me", "bob"}) {
        PutComment(QString("users/ann/activity_feeds/") + author, author, "post");
        Open("ann");
        phone->Find<ActivityFeedView>()->commentsList[0]->Reply();
        Send("answer");
    }
    EXPECT_THAT(Notifications(), ElementsAre(Notification("Activity Feeds", "You have received reply in activity feeds",
                                                          "me", {}, "ActivityFeed/ann")));
}

TEST_F(ActivityFeedTest, AFailedPostIsTakenBackAndNotifiesNobody)
{
    Open("ann");
    // Set after the feed has opened, so that it is the post that fails.
    faults.Fail(Op::Add);
    Send("lost");
    EXPECT_TRUE(phone->Shows("No posts yet"));
    EXPECT_THAT(Alerts(), ElementsAre(IsFailure()));
    EXPECT_THAT(Notifications(), IsEmpty());
}

TEST_F(ActivityFeedTest, APostThatTheServerListsLateJoinsTheFeed)
{
    PutComment("users/ann/activity_feeds/a", "bob", "first");
    Open("ann");
    auto* feed = phone->Find<ActivityFeedView>();
    CommentView* first = feed->commentsList.value(0);

    PutComment("users/ann/activity_feeds/b", "me", "second");
    AnswerLate();
    EXPECT_THAT(phone->Labels().filter("   "), ElementsAre("Mia   second", "Bob   first"));
    // The same view object has to move from the first place to the second: the late post is put in
    // above it, and the list is not built anew.
    EXPECT_EQ(feed->commentsList.value(1), first);
}

TEST_F(ActivityFeedTest, AReportNamesTheOwnerWhoeverWroteThePost)
{
    PutComment("users/ann/activity_feeds/a", "bob", "rude");
    Open("ann");
    phone->Tap("Report");
    EXPECT_THAT(Alerts(), ElementsAre("Reported: Comment reported successfully"));
    // The post is by "bob", but creator_id holds "ann", whose feed it is in; review_id is the
    // comment's own document id.
    EXPECT_EQ(List("reported_activityfeeds").value(0).fields,
              (DocumentMap{{"reporter_id", "me"}, {"review_id", "a"}, {"creator_id", "ann"}}));
}

} // namespace Zintu::Test
