/*
 * Checks how a folder of JSON documents, bucket files and accounts becomes a new backend. The
 * fixture hands its good catalogue to the device, so that path is tested through the running
 * services. FillAnother fills a second folder directly, which lets the tests for bad catalogues
 * and for interrupted fillings look at the result and at the files on disk.
 */
#include "platform/embedded/FillBackend.h"
#include "support/DeviceTest.h"

#include <QDir>

namespace Zintu::Test {

using testing::AllOf;
using testing::HasSubstr;

class CatalogueTest : public DeviceTest {
protected:
    QString CatalogueFolder() override
    {
        TempFile("good/documents/a.json", R"({"stories/a": {"n": 1, "x": 0.5, "none": null,
                                                            "at": [{"$time": "2026-01-31T13:00:00+01:00"}]}})");
        TempFile("good/bucket/HD/a b.txt", "text");
        TempFile("good/accounts.json", R"([{"uid": "ann", "email": "ann@example.com", "password": "password"}])");
        return TempPath("good");
    }

    Result<> FillAnother(const QString& catalogue)
    {
        return FillBackend({TempPath("another")}, TempPath(catalogue), PasswordCost::Cheapest);
    }
};

TEST_F(CatalogueTest, FillsANewBackendAndLeavesAFilledOneAlone)
{
    // 13:00 at an offset of +01:00 is 12:00 UTC, so the time stamp must be converted and not just
    // read.
    const QDateTime noon({2026, 1, 31}, {12, 0}, Qt::UTC);
    EXPECT_EQ(Read("stories/a"), (DocumentMap{{"n", 1}, {"x", 0.5}, {"none", {}}, {"at", QVariantList{noon}}}));
    // The map comparison above accepts the int 1 for the stored number, so the stored type needs a
    // check of its own.
    EXPECT_STREQ(Read("stories/a")["n"].typeName(), "qlonglong");
    EXPECT_EQ(FindFile("HD/a b.txt"), "text");
    const auto signIn = [](auto answer) { Services::Current().auth->SignIn("ann@example.com", "password", answer); };
    EXPECT_EQ(ValueOf(Await<AuthUser>(signIn)).uid, "ann");

    // A second filling would bring this document back at the restart.
    Remove("stories/a");
    Restart();
    EXPECT_FALSE(Exists("stories/a"));
}

TEST_F(CatalogueTest, ABadOneIsRefusedWithTheFileAndTheReasonBeforeAnythingIsWritten)
{
    // Each case adds one bad file to an otherwise good catalogue. Among them are a day that does
    // not exist (30 February), a time without an offset, a list directly inside a list, and two
    // addresses that differ only in case, where the second account gets the blame.
    const struct {
        const char* file;
        const char* content;
        const char* reason;
    } cases[] = {
        {"documents/b.json", "{\n\"stories/b\": {,}}", "broken JSON at line 2"},
        {"documents/b.json", "[]", "must hold an object"},
        {"documents/b.json", R"({"stories/b/seasons": {}})", "even number of segments"},
        {"documents/b.json", R"({"stories/..": {}})", "not a document path"},
        {"documents/b.json", R"({"stories/a": {}})", "in an earlier file"},
        {"documents/b.json", R"({"stories/b": 1})", "not an object"},
        {"documents/b.json", R"({"stories/b": {"at": {"$time": "2026-02-30T12:00:00Z"}}})", "not a time stamp"},
        {"documents/b.json", R"({"stories/b": {"at": [{"$time": "2026-01-31T12:00:00"}]}})", "not a time stamp"},
        {"documents/b.json", R"({"stories/b": {"grid": [[1]]}})", "\"grid\" cannot be stored"},
        {"documents/b.json", R"({"stories/b": {"id": "c"}})", "field named \"id\""},
        {"accounts.json", R"([{"uid": "a", "email": "a@b.c"}])", "password"},
        {"accounts.json", R"([{"uid": "a", "email": "a@b.c", "password": "password"},
                              {"uid": "b", "email": "A@b.c", "password": "password"}])",
         "account 2"},
    };
    for (const auto& [file, content, reason] : cases) {
        SCOPED_TRACE(content);
        // This file sorts before b.json, which makes it the "earlier file" in the case that
        // defines stories/a twice.
        TempFile("bad/documents/a.json", R"({"stories/a": {}})");
        const QString path = TempFile(QString("bad/") + file, content);

        const Result<> filled = FillAnother("bad");
        ASSERT_FALSE(filled.Ok());
        EXPECT_THAT(filled.Failure().message.toStdString(), AllOf(HasSubstr(file), HasSubstr(reason)));
        // This also keeps the cases apart, as each one must start without a backend.
        EXPECT_FALSE(QFile::exists(TempPath("another")));
        // A b.json left behind would still be there in the accounts.json cases, which could then
        // fail for its reason instead of their own.
        QFile::remove(path);
    }
}

TEST_F(CatalogueTest, AFillingThatWasCutShortIsDoneAgain)
{
    TempFile("another/.filling/documents.sqlite", "half a database");
    TempFile("another/bucket/HD/a b.txt", "moved in already");

    ValueOf(FillAnother("good"));
    // Hidden entries are listed too, so a .filling folder left behind would fail the comparison.
    EXPECT_EQ(QDir(TempPath("another")).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              (QStringList{"accounts.sqlite", "bucket", "documents.sqlite"}));
}

} // namespace Zintu::Test
