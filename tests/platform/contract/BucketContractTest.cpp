/*
 * Checks that the file store keeps, replaces and deletes files by path, and that failed or refused
 * calls leave the local disk alone. Each test starts with a signed-up user, and the helpers wait
 * for each answer before returning.
 */
#include "platform/contract/ContractTest.h"
#include "platform/services/Bucket.h"
#include "platform/services/Support.h"

#include <QFile>

namespace Zintu::Test {

using Code = Error::Code;

class BucketContract : public ContractTest {
protected:
    void SetUp() override
    {
        ContractTest::SetUp();
        SignUp();
    }

    static Bucket& Files() { return *Services::Current().bucket; }

    Result<> Upload(const QString& path, const QByteArray& content)
    {
        return Await([&](auto answer) { Files().Upload(TempFile("upload", content), path, answer); });
    }
    static Result<> Download(const QString& path, const QString& file)
    {
        return Await([&](auto answer) { Files().Download(path, file, answer); });
    }
    static Result<ObjectMetadata> Metadata(const QString& path)
    {
        return Await<ObjectMetadata>([&](auto answer) { Files().GetMetadata(path, answer); });
    }
    static Result<> Delete(const QString& path)
    {
        return Await([&](auto answer) { Files().Delete(path, answer); });
    }
};

TEST_P(BucketContract, StoresReplacesAndDeletesAFile)
{
    // The name holds a space, a non-ASCII letter and characters with a meaning in URLs, which must
    // all be escaped on the way.
    const QString path = CoversEveryCorner() ? "users/a/profile_é 100%#?.png" : "users/a/profile_é 100#?.png";
    // The length is given because the content starts with a zero byte, where a C string would end.
    // The other bytes would show any conversion of text or line ends.
    const QByteArray content("\0\xff\r\n", 4);
    ValueOf(Upload(path, "old"));
    const ObjectMetadata old = ValueOf(Metadata(path));

    ValueOf(Upload(path, content));
    ValueOf(Download(path, TempPath("new/folders/copy")));
    EXPECT_EQ(ValueOf(ReadWholeFile(TempPath("new/folders/copy"))), content);
    EXPECT_EQ(ValueOf(Metadata(path)).size, content.size());
    // The comparison is strict, so two uploads in a row need different times.
    EXPECT_GT(ValueOf(Metadata(path)).updated, old.updated);

    ValueOf(Delete(path));
    EXPECT_EQ(CodeOf(Metadata(path)), Code::NotFound);
    EXPECT_EQ(CodeOf(Delete(path)), Code::NotFound);
}

TEST_P(BucketContract, AFailedDownloadLeavesTheLocalCopyAlone)
{
    ValueOf(Upload("folder/file", "new"));
    const QString copy = TempFile("copy", "old");

    EXPECT_EQ(CodeOf(Download("missing", copy)), Code::NotFound);
    // "folder" is only the beginning of a stored path, not a file.
    EXPECT_EQ(CodeOf(Download("folder", copy)), Code::NotFound);
    SetOnline(false);
    EXPECT_EQ(CodeOf(Download("folder/file", copy)), Code::Unavailable);
    // A download that emptied its target before it had the content would fail here.
    EXPECT_EQ(ValueOf(ReadWholeFile(copy)), "old");
}

TEST_P(BucketContract, NoPathLeavesTheBucket)
{
    ValueOf(Upload("a/b", "inside"));
    // The second and third paths climb out of the bucket: "a/../../" enters a, returns to the root
    // and goes one above it. The last two resemble the stored "a/b" but must not be tidied into
    // it.
    for (const QString path : {"", "../accounts.sqlite", "a/../../accounts.sqlite", "/a/b", "a//b"}) {
        SCOPED_TRACE(path.toStdString());
        EXPECT_EQ(CodeOf(Download(path, TempPath("copy"))), Code::NotFound);
        EXPECT_EQ(CodeOf(Upload(path, "x")), Code::NotFound);
        EXPECT_EQ(CodeOf(Delete(path)), Code::NotFound);
    }
    EXPECT_FALSE(QFile::exists(TempPath("copy")));
}

RUN_ON_EVERY_BACKEND(BucketContract);

} // namespace Zintu::Test
