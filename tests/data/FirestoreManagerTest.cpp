/*
 * Checks the calls of the Firestore manager against a fake backend: what they write, what they
 * answer and whether they fail aloud. Documents are put in place, a call is made, and its reply is
 * awaited through Heard, which yields an empty optional when none came. Failures that have their
 * own callback are counted in the fixture. Faults are set by kind of request and path, and stay
 * until their count is used up or they are cleared.
 */
#include "data/FirestoreManager.h"

#include "config/Config.h"
#include "config/Fields.h"
#include "support/DeviceTest.h"
#include "support/Heard.h"

namespace Zintu::Test {

namespace {

using Store = FirestoreManager;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

// Keeps the order of the list, which the test of season order relies on. Throws if there was no
// reply, so a silent call cannot look like an empty list.
QStringList Ids(const std::optional<DocumentList>& list)
{
    QStringList ids;
    for (const DocumentMap& document : list.value())
        ids.append(Fields::Id(document));
    return ids;
}

class FirestoreManagerTest : public DeviceTest {
protected:
    // Calls such as FollowUser take only the other user's id, so the current user has to be known
    // beforehand.
    void OnStart() override { Config::UserID = "me"; }

    int failures = 0;
    const Notice countFailure = [this] { ++failures; };
};

} // namespace

TEST_F(FirestoreManagerTest, AWriteCreatesOrChangesButNeverOverwrites)
{
    // The document does not exist yet, so the increment starts from nothing and gives 1. The
    // second call makes it 2 and adds the name beside it.
    Store::UpdateDocument({{"users", FieldValue::Increment(1)}}, "story_categories/g");
    Store::UpdateDocument({{"users", FieldValue::Increment(1)}, {"name", "Noir"}}, "story_categories/g");
    const DocumentMap expected{{"users", 2}, {"name", "Noir"}};
    EXPECT_EQ(Read("story_categories/g"), expected);

    faults.Fail(Op::Writes).Times(1);
    EXPECT_EQ(Heard<bool>([](auto done) { Store::UpdateDocument({{"users", 9}}, "story_categories/g", done); }), false);
    EXPECT_EQ(Read("story_categories/g"), expected);
}

TEST_F(FirestoreManagerTest, AnIdThatWouldChangeThePathFailsWithoutARequest)
{
    // Put into a path, an id with a slash would name another document: "a/seasons/b" as a story
    // would lead to a season.
    for (const QString id : {"", ".", "..", "a/seasons/b", "a/"}) {
        failures = 0;
        Store::GetStoryData(id, {}, countFailure);
        Store::GetEpisodesOfSeason("a", id, {}, countFailure);
        Store::GetEpisodeProgress(id, "a", "b", "c", {}, countFailure);
        // The three calls above have already returned here. Their failures arrive while the
        // FollowUser call below is awaited, which is why the count is 3 only after it.
        EXPECT_EQ(failures, 0) << "A failure comes later, like any answer.";
        Store::UpdateStoryLikes("me", id, 1);
        Store::SubscribeToPath(id, "stories/a/subscribers");
        Store::DeleteUser(id);
        EXPECT_EQ(Heard<bool>([&](auto done) { Store::FollowUser(id, done); }), false);
        EXPECT_EQ(failures, 3);
    }
    EXPECT_THAT(faults.Targets(), IsEmpty());
}

TEST_F(FirestoreManagerTest, AReadThatDeliversNothingSaysSo)
{
    // Each of these four reads fails for a different reason: no document, a document with an id
    // field of its own, a version that is not a number, and a request that fails.
    Put("stories/odd", {{"id", "own"}});
    Put("app_version/editor", {{"published", "soon"}});
    faults.Fail(Op::Reads, "users/*");

    EXPECT_FALSE(Heard<DocumentMap>([&](auto reply) { Store::GetStoryData("missing", reply, countFailure); }));
    EXPECT_FALSE(Heard<DocumentMap>([&](auto reply) { Store::GetStoryData("odd", reply, countFailure); }));
    EXPECT_FALSE(Heard<bool>([&](auto reply) { Store::CheckForUpdate(reply, countFailure); }));
    EXPECT_FALSE(Heard<DocumentList>([&](auto reply) { Store::GetUserStories("me", reply, countFailure); }));
    EXPECT_EQ(failures, 4);

    // The fault on the users' paths is still set, yet this read answers with an empty list instead
    // of staying silent.
    EXPECT_EQ(Heard<DocumentList>([](auto reply) { Store::GetUserEpisodes("me", "a", "b", reply); }), DocumentList());
}

TEST_F(FirestoreManagerTest, ReadsTheCatalogue)
{
    // By id, "late" would come before "z-early"; only sorting by index gives the order expected
    // below.
    Put("stories/a/seasons/late", {{"index", 2}});
    Put("stories/a/seasons/z-early", {{"index", 1}});
    Put("stories/a/seasons/late/episodes/e", {{"name", "Fog"}});

    EXPECT_THAT(Ids(Heard<DocumentList>([](auto reply) { Store::GetSeasonsOfStory("a", reply); })),
                ElementsAre("z-early", "late"));
    EXPECT_EQ(Heard<MaybeDocument>([](auto reply) { Store::GetEpisodeDetail("a", "late", "e", reply); }).value(),
              (DocumentMap{{"name", "Fog"}}));
    // A missing category still gets an answer, with a default name or a weight of 0.
    EXPECT_EQ(Heard<QString>([](auto reply) { Store::GetCategoryName("missing", reply); }), "story");
    EXPECT_EQ(Heard<int>([](auto reply) { Store::GetCategoryWeight("me", "missing", reply); }), 0);
}

TEST_F(FirestoreManagerTest, AsksForAnUpdateOnlyWhenANewerVersionIsPublished)
{
    Restart({"--platform", "android"});
    const auto needsUpdate = [] { return Heard<bool>([](auto reply) { Store::CheckForUpdate(reply); }); };
    // Nothing is published yet, which counts as no update. Then 23 is not newer than the running
    // version and 24 is, and the number may also be stored as text.
    EXPECT_EQ(needsUpdate(), false);
    Put("app_version/android", {{"published", 23}});
    EXPECT_EQ(needsUpdate(), false);
    Put("app_version/android", {{"published", "24"}});
    EXPECT_EQ(needsUpdate(), true);
}

TEST_F(FirestoreManagerTest, RoundsProgressWithHalvesToEven)
{
    // Both values are exact in binary, so they are true ties: 12.5 hundredths go down to the even
    // 12, 37.5 up to the even 38. Rounding halves up would give 0.13 for the first.
    EXPECT_EQ(Store::RoundProgress(0.125), 0.12);
    EXPECT_EQ(Store::RoundProgress(0.375), 0.38);
}

TEST_F(FirestoreManagerTest, AnEpisodeLikeMovesBothCountersAndKeepsTheProgress)
{
    Put("stories/a", {{"likes", 5}});
    // This episode has no likes field, so its counter starts from nothing and ends at 1, while the
    // story's goes from 5 to 6.
    Put("stories/a/seasons/s/episodes/e");
    Put("users/me/stories/a/seasons/s/episodes/e", {{"progress", 0.5}});
    Store::UpdateEpisodeLikes("me", "a", "s", "e", 1);
    Store::UpdateViewsCount("missing");

    EXPECT_EQ(Read("stories/a")["likes"], 6);
    EXPECT_EQ(Read("stories/a/seasons/s/episodes/e")["likes"], 1);
    EXPECT_EQ(Read("users/me/stories/a/seasons/s/episodes/e"), (DocumentMap{{"progress", 0.5}, {"likes", 1}}));
    EXPECT_FALSE(Exists("stories/missing")) << "A counter never makes a catalogue document.";
}

TEST_F(FirestoreManagerTest, AFailedReadIsNotAMissingUser)
{
    using enum Store::Existence;
    const auto check = [] { return Heard<Store::Existence>([](auto reply) { Store::CheckUserExist("me", reply); }); };
    const auto skip = [] { return Heard<bool>([](auto done) { Store::AddSkippedUser("me", done); }); };

    // One failure for the check and one for the skip. AddSkippedUser has to know that the user is
    // missing before it writes, so an unknown answer makes it report false.
    faults.Fail(Op::Reads).Times(2);
    EXPECT_EQ(check(), Unknown);
    EXPECT_EQ(skip(), false);
    // Now the read works and the write fails. That the next check says Missing shows that nothing
    // was left behind.
    faults.Fail(Op::Writes).Times(1);
    EXPECT_EQ(skip(), false);
    EXPECT_EQ(check(), Missing);

    EXPECT_EQ(skip(), true);
    EXPECT_EQ(Read("users/me"), (DocumentMap{{"first_name", ""},
                                             {"last_name", ""},
                                             {"user_type", "user"},
                                             {"login_type", "skip"},
                                             {"platform", "editor"},
                                             {"first_open", clock.Now()}}));
    EXPECT_EQ(check(), Exists);
    // The user exists by now, so a second skip is refused and the document stays as it is.
    EXPECT_EQ(skip(), false);
}

TEST_F(FirestoreManagerTest, AFollowReachesTheOtherUserOnlyAfterMyOwnList)
{
    Put("users/me");
    Put("users/ada");
    const auto follow = [] { return Heard<bool>([](auto done) { Store::FollowUser("ada", done); }); };

    // My own list is written first. When that fails, the other user's document stays empty, so
    // nobody gains a follower whose own list does not say so.
    faults.Fail(Op::Writes, "users/me").Times(1);
    EXPECT_EQ(follow(), false);
    EXPECT_EQ(Read("users/ada"), DocumentMap());

    EXPECT_EQ(follow(), true);
    EXPECT_EQ(Read("users/me")["following"], QVariantList{"ada"});
    EXPECT_EQ(Read("users/ada")["followers"], QVariantList{"me"});
    Store::UnfollowUser("ada");
    // Unfollowing leaves an empty list, not a document without the field.
    EXPECT_EQ(Read("users/ada")["followers"], QVariantList());
}

TEST_F(FirestoreManagerTest, ReportsAndReviewsTellTheirRealOutcome)
{
    Put("stories/a");
    for (const bool works : {false, true}) {
        faults.Clear();
        if (!works)
            faults.Fail(Op::Add);
        EXPECT_EQ(Heard<bool>([](auto done) { Store::ReportComment("me", "ada", "a", "c", "Rude", done); }), works);
        EXPECT_EQ(Heard<bool>([](auto done) { Store::ReportActivityFeed("me", "c", "ada", done); }), works);
        EXPECT_EQ(Heard<bool>([](auto done) { Store::AddComment("a", "Lovely", done); }), works);
        // This call has no separate sign of failure: it replies with the word "error" in place of
        // an id.
        EXPECT_EQ(Heard<QString>([](auto reply) { Store::AddCommentWithPath("stories/b/reviews", {}, reply); }) !=
                      "error",
                  works);
    }
    // The loop commented on this story twice, and only the comment that was stored is counted.
    EXPECT_EQ(Read("stories/a")["reviews"], 1);
    EXPECT_EQ(
        List("reported_reviews").value(0).fields,
        (DocumentMap{
            {"reporter_id", "me"}, {"reported_id", "ada"}, {"story_id", "a"}, {"review_id", "c"}, {"review", "Rude"}}));
}

TEST_F(FirestoreManagerTest, FindsEachOtherParticipantOfAThreadOnce)
{
    int number = 0;
    // Four replies to one thread: a repeated author, the asker, and one whose user document is
    // never made. With the thread's own author, ben, that leaves ada once and ben.
    for (const QString author : {"ada", "me", "ada", "gone"})
        Put("stories/a/reviews/r" + QString::number(++number), {{"user_id", author}, {"parent_id", "top"}});
    Put("stories/a/reviews/top", {{"user_id", "ben"}, {"parent_id", ""}});
    Put("stories/a/reviews/alone", {{"user_id", "me"}, {"parent_id", ""}});
    for (const QString user : {"ada", "ben", "me"})
        Put("users/" + user);
    const auto participants = [this](const QString& thread) {
        return Heard<DocumentList>([&](auto reply) {
            Store::GetListOfUsersFromComment("stories/a/reviews", thread, "me", reply, countFailure);
        });
    };

    EXPECT_THAT(Ids(participants("top")), UnorderedElementsAre("ada", "ben"));
    // The asker is the only one in this thread. That gives neither a reply nor a failure, as the
    // final count of 1 confirms.
    EXPECT_FALSE(participants("alone"));
    // A user who cannot be read is unlike one who is gone: the whole answer fails instead of
    // coming back one name short.
    faults.Fail(Op::Get, "users/ada");
    EXPECT_FALSE(participants("top"));
    EXPECT_EQ(failures, 1);
}

} // namespace Zintu::Test
