/*
 * Checks the merge of a guest's documents into an account, and the deletion of the guest. Each
 * test plants the same guest tree, runs the copy with faults or rival writes in its way, and
 * compares the account's documents with what either side had. The merge may be repeated after a
 * failure or a success, so several tests run it twice. Progress is the delicate part, since a
 * story's total has to match the gains of its episodes.
 */
#include "data/FirestoreManager.h"
#include "support/DeviceTest.h"
#include "support/Heard.h"

namespace Zintu::Test {

namespace {

/// A guest's documents, by what follows the user's path.
const QMap<QString, DocumentMap> guestDocuments{
    {"", {{"first_name", ""}, {"user_type", "user"}, {"following_stories", QVariantList{"a"}}}},
    {"/stories/a", {{"progress", 1.5}, {"time", QDateTime::fromSecsSinceEpoch(1000, Qt::UTC)}}},
    {"/stories/a/seasons/untimed", {}},
    {"/stories/a/seasons/untimed/episodes/e1", {{"progress", 1.0}, {"index", 19}}},
    {"/stories/a/seasons/untimed/episodes/e2", {{"progress", 0.5}, {"index", 9}}},
    {"/stories/a/seasons/only-liked/episodes/e1", {{"likes", 1}}},
    {"/stories/b", {{"likes", 1}}},
};

class FirestoreMergeTest : public DeviceTest {
protected:
    void AddGuest(const QString& guest)
    {
        // The guest has an episode in this season but no document for the season itself, and a
        // Firestore query does not return a document that exists only as a parent. The catalogue
        // is where the season can be found by name.
        Put("stories/a/seasons/only-liked");
        for (const auto& [path, fields] : guestDocuments.asKeyValueRange())
            Put("users/" + guest + path, fields);
        Put(Reaction(guest), {{"user_id", guest}});
        Put("users/" + guest + "/reactions/r", {{"reaction", Reaction(guest)}});
        // Points to a reaction that does not exist. The merge has to succeed all the same and
        // clear this reference too.
        Put("users/" + guest + "/reactions/stale", {{"reaction", Reaction("deleted")}});
        Put("users/" + guest + "/categories/g", {{"views", 3}});
    }

    static QString Reaction(const QString& id)
    {
        // The id is the guest's, so guests of one test do not share a reaction.
        return "stories/a/seasons/s/episodes/e/scenes/c/blocks/b/reactions/" + id;
    }

    static std::optional<bool> Merge(const QString& guest, const QString& account)
    {
        return Heard<bool>([&](auto done) { FirestoreManager::CopyData(guest, account, done); });
    }

    // Holds only for an account that had nothing before, since the fields are compared exactly.
    // The reaction stays at its path and changes its owner, and the guest's references to it are
    // gone.
    void ExpectMerged(const QString& guest, const QString& account)
    {
        for (const auto& [path, fields] : guestDocuments.asKeyValueRange())
            EXPECT_EQ(Find("users/" + account + path), fields) << path.toStdString();
        EXPECT_EQ(Read(Reaction(guest))["user_id"], account);
        EXPECT_TRUE(List("users/" + guest + "/reactions").isEmpty());
    }
};

} // namespace

TEST_F(FirestoreMergeTest, AnswersOnlyOnceEveryCopyIsDone)
{
    AddGuest("guest");
    // Whatever this adds to the guest's document must not turn up in the account, whose fields are
    // compared exactly below.
    FirestoreManager::UpdateUserBrazeStatus("guest");
    // Holds a single write deep in the tree. An answer within the 60 seconds below would mean that
    // the merge had not waited for it.
    faults.Hold(Op::Writes, "users/account/*/e2");
    std::optional<bool> outcome;
    FirestoreManager::CopyData("guest", "account", [&](bool copied) { outcome = copied; });
    clock.Advance(60);
    EXPECT_EQ(outcome, std::nullopt);

    faults.Release();
    EXPECT_EQ(outcome, true);
    ExpectMerged("guest", "account");
    // A guest without any documents leaves nothing to copy, which counts as success.
    EXPECT_EQ(Merge("nobody", "account"), true);
}

TEST_F(FirestoreMergeTest, LosesNothingWhicheverRequestFails)
{
    AddGuest("guest");
    ASSERT_EQ(Merge("guest", "account"), true);
    // An undisturbed merge tells how many requests there are to fail. The loop then fails the
    // first, the second and so on, one in each round.
    const int requests = int(faults.Requests().size());

    for (int failing = 0; failing < requests; ++failing) {
        SCOPED_TRACE(failing);
        // Each round has its own guest and account, so nothing copied earlier can hide a loss.
        const QString guest = "guest" + QString::number(failing);
        const QString account = "account" + QString::number(failing);
        AddGuest(guest);
        faults.Fail().After(failing).Times(1);
        EXPECT_EQ(Merge(guest, account), false);

        faults.Clear();
        EXPECT_EQ(Merge(guest, account), true);
        // The guest goes before the comparison, so the account has to stand on its own.
        FirestoreManager::DeleteUser(guest);
        ExpectMerged(guest, account);
    }
}

TEST_F(FirestoreMergeTest, ASecondRunKeepsWhatEitherSideGainedSinceTheFirst)
{
    const QString episodes = "/stories/a/seasons/untimed/episodes/";
    AddGuest("guest");
    // The guest's empty name must not replace "Ada", the missing user type is filled in, and the
    // followed stories are joined with the account's own first.
    Put("users/account", {{"first_name", "Ada"}, {"following_stories", QVariantList{"b"}}});
    Put("users/account" + episodes + "e1", {{"progress", 0.25}, {"index", 4}});
    Put("users/account" + episodes + "e2", {{"progress", 0.75}, {"index", 14}});

    EXPECT_EQ(Merge("guest", "account"), true);
    EXPECT_EQ(
        Read("users/account"),
        (DocumentMap{{"first_name", "Ada"}, {"user_type", "user"}, {"following_stories", QVariantList{"b", "a"}}}));
    // The guest is further in e1 (1.0 against 0.25) and the account in e2 (0.75 against 0.5), so
    // each episode takes its index from a different side.
    EXPECT_EQ(Read("users/account" + episodes + "e1")["index"], 19);
    EXPECT_EQ(Read("users/account" + episodes + "e2")["index"], 14);
}

TEST_F(FirestoreMergeTest, TheStorysTotalGainsWhatEachCopiedEpisodeGainsOnce)
{
    const QString untimed = "/stories/a/seasons/untimed/episodes/";
    const struct {
        QMap<QString, double> account; ///< Places before the merge, with the story's total as their sum.
        double total;
    } cases[] = {
        {{}, 1.5},
        {{{"/stories/a/seasons/other/episodes/e3", 1.0}}, 2.5},
        {{{untimed + "e1", 0.25}, {untimed + "e2", 0.75}}, 1.75},
    };
    int number = 0;
    // In the last case e1 rises from 0.25 to 1.0 and e2 stays at 0.75, above the guest's 0.5. The
    // total of 1.0 gains 0.75 and becomes 1.75.
    for (const auto& [places, total] : cases) {
        const QString account = "account" + QString::number(++number);
        SCOPED_TRACE(account.toStdString());
        AddGuest("guest");
        double sum = 0;
        for (const auto& [path, progress] : places.asKeyValueRange()) {
            Put("users/" + account + path, {{"progress", progress}, {"index", 1}});
            sum += progress;
        }
        if (!places.isEmpty())
            Put("users/" + account + "/stories/a", {{"progress", sum}});

        // The second run finds each episode already raised, so it must add nothing to the total.
        for (int run = 0; run < 2; ++run) {
            EXPECT_EQ(Merge("guest", account), true);
            EXPECT_DOUBLE_EQ(Read("users/" + account + "/stories/a")["progress"].toDouble(), total);
        }
    }
}

TEST_F(FirestoreMergeTest, WhatAnotherDeviceReadsDuringTheMergeIsNotLowered)
{
    const QString e2 = "users/account/stories/a/seasons/untimed/episodes/e2";
    AddGuest("guest");
    faults.Hold(Op::Get, e2); // The merge has read the account's record, and not yet written it.
    std::optional<bool> outcome;
    FirestoreManager::CopyData("guest", "account", [&](bool copied) { outcome = copied; });
    Settle();
    // The other device gets further than the guest's 0.5 at index 9. A merge that trusted its
    // earlier read would now write the lower place over this one.
    Put(e2, {{"progress", 0.75}, {"index", 14}});

    faults.Release();
    Settle();
    EXPECT_EQ(outcome, true);
    EXPECT_EQ(Read(e2), (DocumentMap{{"progress", 0.75}, {"index", 14}}));
}

TEST_F(FirestoreMergeTest, DeletionTakesTheReadingTreeAndTheWeightsAndLeavesTheReactions)
{
    AddGuest("guest");
    FirestoreManager::DeleteUser("guest");
    // The empty key stands for the guest's own document, so that is checked along with the tree
    // below it.
    for (const QString& path : guestDocuments.keys() + QStringList{"/categories/g"})
        EXPECT_FALSE(Exists("users/guest" + path)) << path.toStdString();
    EXPECT_TRUE(Exists("users/guest/reactions/r"));
}

} // namespace Zintu::Test
