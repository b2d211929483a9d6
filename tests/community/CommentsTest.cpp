/*
 * Runs a comments screen over the test's document store and compares what a reader sees with what
 * is stored and requested. A test stores its comments, calls `Open`, which fills `list`, acts
 * through taps or straight on the handler, and then checks rows, alerts, notifications or
 * documents. Failures, held answers and answers out of order come from `faults`, so a fault has to
 * be set before the action it is to hit.
 */
#include "community/CommunityTest.h"
#include "community/comments/CommentsScreen.h"
#include "core/manager/AppManager.h"

namespace Zintu::Test {

using testing::ElementsAre;
using testing::IsEmpty;
using Type = CommentsHandler::CommentType;

class CommentsTest : public CommunityTest {
protected:
    // The kind, block and path are set before the screen turns visible, since showing it starts
    // the load. A further call builds a new scene and finds `list` anew, so pointers into the
    // earlier scene must not be kept.
    void Open(Type type = Type::BLOCKS)
    {
        phone->Show("AppScene { CommentsScreen {} }");
        list = phone->Find<CommentsHandler>();
        list->commentType = type;
        list->blockId = "b1";
        list->loadPath = "talk";
        phone->Find<CommentsScreen>()->setVisible(true);
        phone->Wait(0);
    }

    // A row reads as the author's name, three spaces and the text. A comment whose author has no
    // name is left out too, as its label is the text alone.
    QStringList Rows() { return phone->Labels().filter("   "); }
    void Dismiss() { phone->Tap("OK"); }

    CommentsHandler* list = nullptr;
};

// The threads are n, a and b, whether `parent_id` is absent or empty, which makes 3. Replies are
// not counted, and r3, whose parent does not exist, is not shown either. The newest thread, b,
// comes first, with its author's 30 letters cut to 24.
TEST_F(CommentsTest, ShowsThreadsNewestFirstWithTheirRepliesOldestFirst)
{
    Put("users/long", {{"first_name", QString(30, 'x')}, {"last_name", ""}});
    Put("users/nameless", {{"first_name", ""}, {"last_name", ""}});
    PutComment("talk/n", "nameless", "unsigned", std::nullopt);
    PutComment("talk/a", "ann", "old", std::nullopt);
    PutComment("talk/r1", "bob", "first reply", "a");
    PutComment("talk/b", "long", "new");
    PutComment("talk/r2", "me", "second reply", "a");
    PutComment("talk/r3", "bob", "orphan", "gone");
    Open();

    const QString cut = QString(24, 'x') + "   new";
    EXPECT_TRUE(phone->Shows("Comments (3)"));
    EXPECT_EQ(phone->Labelled("unsigned")->property("markup").toString(), "unsigned");
    EXPECT_THAT(Rows(), ElementsAre(cut, "Ann Lee   old"));
    phone->Tap("View replies");
    EXPECT_THAT(Rows(), ElementsAre(cut, "Ann Lee   old", "Bob   first reply", "Mia   second reply"));
    phone->Tap("Hide replies");
    phone->Wait(1);
    EXPECT_EQ(Rows().size(), 2);
}

// Of 101 documents the newest 100 are read: the reply, 98 fillers and "far down". The oldest falls
// out and leaves its reply without a thread, so 98 + 1 = 99 threads.
TEST_F(CommentsTest, ReadsAHundredDocumentsAndLoadsOnlyThePicturesInView)
{
    Put("users/bob", {{"first_name", "Bob"}, {"profile", "bob.png"}});
    PutComment("talk/oldest", "ann", "too old");
    PutComment("talk/far", "bob", "far down");
    for (int i = 0; i < 98; ++i)
        PutComment(QString("talk/%1").arg(i), "ann", "filler");
    PutComment("talk/reply", "ann", "to the oldest", "oldest");
    Open();
    phone->Wait(0.25);

    int threads = 0;
    list->LoadAndGetCount([&](int count) { threads = count; });
    EXPECT_FALSE(phone->Shows("too old"));
    EXPECT_EQ(threads, 99);
    EXPECT_THAT(faults.Targets(Op::Files), IsEmpty());
    phone->Tap("far down");
    phone->Wait(0.25);
    EXPECT_THAT(faults.Targets(Op::Files), testing::Contains("users/bob/bob.png"));
}

TEST_F(CommentsTest, ShowsWhatUsersWroteLiterally)
{
    const QString hostile = R"(<img src="http://127.0.0.1:9/x"><b>hi)";
    Put("users/me", {{"first_name", "<size=400>Mia"}});
    SignIn();
    Open();
    Send(hostile);

    EXPECT_THAT(Rows(), ElementsAre("<size=400>Mia   " + hostile));
    // The label is found by what it reads as, while its `text` property must not hold the raw tag,
    // which could be taken as markup and fetch the image.
    EXPECT_FALSE(phone->Labelled(hostile)->property("text").toString().contains("<img"));
    EXPECT_THAT(faults.Targets(Op::Web | Op::Files), IsEmpty());
}

TEST_F(CommentsTest, PostsCleanTextAndRefusesBlankOrBadText)
{
    SignIn();
    Open();
    AppManager::Instance()->BadWords = "drat";
    // Both texts stay in the input, but blank text is refused silently, hence one alert for two
    // tries.
    for (const QString text : {" \n ", "oh drat"}) {
        list->commentInput = text;
        list->Submit();
        EXPECT_EQ(list->commentInput.value(), text);
    }
    EXPECT_THAT(Alerts(), ElementsAre("Failed: Your comment has some bad words"));

    list->commentInput = " two\nlines ";
    list->Submit();
    Settle();
    ASSERT_EQ(List("talk").size(), 1);
    // The ends are trimmed and the line break becomes a space. A new thread has an empty
    // `parent_id` and notifies nobody.
    EXPECT_EQ(List("talk")[0].fields,
              (DocumentMap{{"user_id", "me"}, {"text", "two lines"}, {"time", clock.Now()}, {"parent_id", ""}}));
    EXPECT_THAT(Notifications(), IsEmpty());
}

// The rounds share one store, so the review count carries over and STORY comes last: the count
// reads 0, 0, then 1.
TEST_F(CommentsTest, AReplyNotifiesAndCountsByTheKindOfList)
{
    const struct {
        Type type;
        QList<QVariantMap> sent;
        int reviews;
    } cases[] = {
        {Type::EPISODE, {}, 0},
        {Type::BLOCKS,
         {Notification("Comments", "You received a reply in epsiode comments", "me", {"ann-token"},
                       "BlockReviews/s1/se1/e1/b1")},
         0},
        {Type::STORY,
         {Notification("Skerrow Reviews", "You received a reply in reviews", "me", {"ann-token"}, "StoryReviews/s1")},
         1},
    };
    PutComment("talk/a", "ann", "thread");
    PutComment("talk/r", "bob", "reply", "a");
    SignIn();
    for (const auto& [type, sent, reviews] : cases) {
        faults.ForgetRequests();
        Open(type);
        phone->Tap("View replies");
        phone->Wait(0.5);
        phone->Tap("Reply"); // That of the last reply.
        Send("mine");

        EXPECT_EQ(Rows().last(), "Mia   mine");
        // The button belonged to a reply, yet the parent is the thread, so replies stay one level
        // deep. The notice likewise goes to ann, who wrote the thread.
        EXPECT_EQ(faults.Requests(Op::Add).value(0).data.value("parent_id"), "a");
        EXPECT_EQ(Notifications(), sent);
        EXPECT_EQ(Read("stories/s1").value("reviews"), reviews);
    }
}

// The fault has no limit, so it hits both the thread and the reply. The row goes, the text returns
// to the input, and a reply keeps its target, as the field's label shows.
TEST_F(CommentsTest, AFailedPostIsTakenBack)
{
    PutComment("talk/a", "ann", "thread");
    SignIn();
    Open(Type::STORY);
    faults.Fail(Op::Add);
    for (const bool isReply : {false, true}) {
        list->OnEditFinish();
        if (isReply)
            phone->Tap("Reply");
        Send("lost");
        Dismiss();

        EXPECT_THAT(Rows(), ElementsAre("Ann Lee   thread"));
        EXPECT_FALSE(phone->Shows("Replies"));
        EXPECT_EQ(phone->Labelled(isReply ? "Reply to Ann Lee" : "Write a comment")->property("text"), "lost");
    }
    EXPECT_THAT(Alerts(), ElementsAre(IsFailure(), IsFailure()));
    EXPECT_EQ(Read("stories/s1").value("reviews"), 0);
}

TEST_F(CommentsTest, AReplyWaitsForItsThreadsIdEvenAfterTheSceneHasGone)
{
    SignIn();
    Open();
    faults.Hold(Op::Add);
    Send("thread");
    phone->Tap("Reply");
    Send("reply");
    // Only the thread has reached the store. The reply needs the thread's id as its parent, so it
    // is not sent until the first add is answered.
    ASSERT_EQ(List("talk").size(), 1);
    const QString threadID = List("talk")[0].id;

    phone->Show("Item {}");
    faults.Release();
    EXPECT_EQ(faults.Requests(Op::Add).value(1).data.value("parent_id"), threadID);
}

TEST_F(CommentsTest, AWaitingReplyFailsWithItsThread)
{
    SignIn();
    Open();
    // The single failure must take both down: a reply sent by itself would succeed and be stored.
    // `Submit` is called directly because `Send` waits half a second, in which the thread's
    // failure could arrive before the reply is written.
    faults.Fail(Op::Add).Times(1);
    list->commentInput = "thread";
    list->Submit();
    list->commentsList[0]->Reply();
    list->commentInput = "reply";
    list->Submit();

    EXPECT_THAT(Rows(), IsEmpty());
    EXPECT_THAT(List("talk"), IsEmpty());
    EXPECT_EQ(list->commentInput.value(), "thread reply");
    EXPECT_EQ(Alerts().size(), 1);
}

TEST_F(CommentsTest, AReloadKeepsTheReplyTargetAndAnotherPathDropsLateAnswers)
{
    PutComment("talk/a", "ann", "here");
    PutComment("other/b", "bob", "there");
    SignIn();
    Open();
    phone->Tap("Reply");
    list->Load();
    Settle();
    EXPECT_EQ(list->parentComment, list->commentsList[0]);

    faults.Hold(Op::Query);
    list->Load();
    list->loadPath = "other";
    list->Load();
    EXPECT_THAT(Rows(), IsEmpty());
    // The answer for "other" arrives first and the one for "talk" last, so a list that took
    // whatever came last would show the wrong comments. The reply target belonged to the old path
    // and is dropped with it.
    faults.Release(Faults::Order::Reversed);
    EXPECT_THAT(Rows(), ElementsAre("Bob   there"));
    EXPECT_FALSE(list->isReplying);
}

TEST_F(CommentsTest, WhatTheServerSaysLateIsDrawnAroundWhatTheReaderDoes)
{
    PutComment("talk/a", "ann", "old");
    PutComment("talk/r1", "bob", "first reply", "a");
    PutComment("talk/b", "bob", "withdrawn");
    SignIn();
    Open();
    faults.Hold(Op::Add); // The posts are stored, and the store has yet to say so.
    Send("posted");
    Send("on its way");
    phone->Tap("View replies");
    // Threads run newest first, so the last is "old", the one just opened.
    CommentView* thread = list->commentsList.last();
    thread->Reply();
    list->commentInput = "half typed";

    // `Put` replaces the whole document, so the last name goes too and the row reads "Annie".
    Put("users/ann", {{"first_name", "Annie"}});
    PutComment("talk/r2", "bob", "second reply", "a");
    PutComment("talk/c", "bob", "newer");
    Remove("talk/b");
    AnswerLate();

    EXPECT_THAT(Rows(), ElementsAre("Mia   on its way", "Mia   posted", "Bob   newer", "Annie   old",
                                    "Bob   first reply", "Bob   second reply"));
    EXPECT_EQ(list->commentsList.last(), thread) << "A row stays with its comment, and stays open.";
    EXPECT_EQ(list->parentComment, thread);
    EXPECT_EQ(list->commentInput.value(), "half typed");
    EXPECT_TRUE(phone->Shows("Comments (4)"));

    // The two posts are already drawn, so their own answers must add no second row: four threads
    // and two replies stay 6.
    faults.Release();
    EXPECT_EQ(Rows().size(), 6);
}

TEST_F(CommentsTest, AFailedLoadOffersAnotherTry)
{
    PutComment("talk/a", "ann", "here");
    faults.Fail(Op::Query).Times(1);
    Open();
    phone->Tap("Try again");
    EXPECT_THAT(Rows(), ElementsAre("Ann Lee   here"));
}

// There is no sign-in here, so a guest can report. The second report is held to show that nothing
// is announced between sending and storing.
TEST_F(CommentsTest, AReportIsAnnouncedOnlyOnceItIsStored)
{
    PutComment("talk/a", "ann", "rude");
    Open();
    faults.Fail(Op::Add).Times(1);
    phone->Tap("Report");
    Dismiss();
    faults.Hold(Op::Add);
    phone->Tap("Report");
    EXPECT_THAT(Alerts(), ElementsAre(IsFailure()));

    faults.Release();
    EXPECT_EQ(Alerts().last(), "Reported: Review reported successfully");
    EXPECT_EQ(List("reported_reviews").value(0).fields, (DocumentMap{{"reporter_id", "me"},
                                                                     {"reported_id", "ann"},
                                                                     {"story_id", "s1"},
                                                                     {"review_id", "a"},
                                                                     {"review", "rude"}}));
}

TEST_F(CommentsTest, AGuestIsAskedToSignIn)
{
    PutComment("talk/a", "ann", "thread");
    Open();
    for (const QString button : {"Write a comment", "Reply"}) {
        phone->Tap(button);
        Dismiss();
    }
    EXPECT_EQ(Alerts(), QStringList(2, "Login: Login required to use this feature"));
    EXPECT_FALSE(phone->Shows("Send"));
}

} // namespace Zintu::Test
