/*
 * Checks that the test servers apply commits as the other tests need: whole or not at all, bound
 * to the version that a precondition names, and each with an update time of its own. The tests
 * send raw requests and compare update times, which serve as a document's version.
 */
#include "support/FirebaseServers.h"

#include <QJsonArray>
#include <QSet>

#include <gtest/gtest.h>

// Where the tests' servers stand in for Firestore, they keep to what Firestore documents.
namespace Zintu::Test {

namespace {

// An empty precondition is left out of the request, so the write then applies whether or not the
// document exists.
QJsonObject Update(const QString& path, double value, const QJsonObject& precondition = {})
{
    const QJsonObject fields{{"value", QJsonObject{{"doubleValue", value}}}};
    QJsonObject write{{"update", QJsonObject{{"name", FirebaseServers::NameOf(path)}, {"fields", fields}}}};
    if (!precondition.isEmpty())
        write["currentDocument"] = precondition;
    return write;
}

} // namespace

class FirebaseTestServers : public testing::Test {
protected:
    /// The document's update time, or none where it is missing.
    QJsonValue UpdateTimeOf(const QString& path)
    {
        const auto [status, answer] =
            servers.Call(":batchGet", {{"documents", QJsonArray{FirebaseServers::NameOf(path)}}});
        EXPECT_EQ(status, 200);
        // A missing document has no "found" entry, and looking further into an undefined value
        // gives undefined again, not an error.
        return answer[0]["found"]["updateTime"];
    }

    FirebaseServers servers;
};

TEST_F(FirebaseTestServers, ApplyACommitWholeOrNotAtAll)
{
    ASSERT_EQ(servers.Call(":commit", {{"writes", QJsonArray{Update("places/a", 1)}}}).first, 200);
    const QJsonValue kept = UpdateTimeOf("places/a");

    // Its last write needs a document that is missing.
    const QJsonArray writes{Update("places/a", 2), Update("places/new", 2), Update("places/b", 2, {{"exists", true}})};
    // The failing write stands last, so a server that applied writes one by one would already have
    // changed the first two.
    EXPECT_NE(servers.Call(":commit", {{"writes", writes}}).first, 200);
    EXPECT_EQ(UpdateTimeOf("places/a"), kept);
    EXPECT_TRUE(UpdateTimeOf("places/new").isUndefined());
}

TEST_F(FirebaseTestServers, HoldAnUpdateTimeToTheVersionThatItNames)
{
    ASSERT_EQ(servers.Call(":commit", {{"writes", QJsonArray{Update("places/a", 1)}}}).first, 200);
    // Out of date after the next commit, which is what the third one is refused for.
    const QJsonValue first = UpdateTimeOf("places/a");
    ASSERT_EQ(servers.Call(":commit", {{"writes", QJsonArray{Update("places/a", 2)}}}).first, 200);

    const auto [status, answer] =
        servers.Call(":commit", {{"writes", QJsonArray{Update("places/a", 3, {{"updateTime", first}})}}});
    EXPECT_EQ(answer["error"]["status"], "FAILED_PRECONDITION") << status;
    // Read after the refusal. The same write with the current time must pass, which shows that
    // only the old time stood in its way.
    const QJsonValue now = UpdateTimeOf("places/a");
    EXPECT_EQ(servers.Call(":commit", {{"writes", QJsonArray{Update("places/a", 3, {{"updateTime", now}})}}}).first,
              200);
    // The time is a real one, but of another document. A missing document has no version to match
    // it.
    EXPECT_EQ(servers.Call(":commit", {{"writes", QJsonArray{Update("places/gone", 3, {{"updateTime", now}})}}})
                  .second["error"]["status"],
              "FAILED_PRECONDITION");
}

TEST_F(FirebaseTestServers, GiveEachCommitATimeOfItsOwn)
{
    // Sent at once, many reach the server within one millisecond.
    QList<QJsonObject> commits;
    for (int commit = 0; commit < 40; ++commit)
        commits.append({{"writes", QJsonArray{Update("places/a", commit)}}});
    QSet<QString> times;
    for (const auto& [status, answer] : servers.CallAtOnce(":commit", commits)) {
        EXPECT_EQ(status, 200);
        times.insert(answer["writeResults"][0]["updateTime"].toString());
    }
    // The set drops duplicates, so two commits that shared a time would leave 39 of 40.
    EXPECT_EQ(times.size(), commits.size());
}

} // namespace Zintu::Test
