/*
 * Drives the storage manager through loads, uploads and deletions, and checks both the replies and
 * which requests went out. Files are put on the backend, loaded through callbacks, then looked up
 * in the manager's caches or on disk. The shared faults object fails, holds and records requests,
 * so a test can tell a cached answer from a downloaded one. Its record has to be forgotten before
 * a count that should start at zero.
 */
#include "config/Config.h"
#include "core/storage/StorageTest.h"
#include "support/Heard.h"

#include <QSignalSpy>

namespace Zintu::Test {

namespace {

using MaybeFile = StorageManager::MaybeFile;
using testing::IsEmpty;

class StorageManagerTest : public StorageTest {
protected:
    static MaybeFile Load(const QString& path)
    {
        // The outer optional says whether a reply came, the inner one whether it brought a file.
        // Unwrapping the outer one throws, so silence cannot pass for a missing file.
        return Heard<MaybeFile>([&](auto reply) { Storage().LoadFile(false, path, reply); }).value();
    }

    static QColor ColorOf(const QString& path)
    {
        return Load(path) ? Storage().textureCacheDictionary[path].pixelColor(0, 0) : QColor();
    }

    std::optional<QString> Upload(const QColor& color)
    {
        // The file name is the same for each colour, so each upload lands on the same stored name.
        const QString file = TempFile("me.png", Png(color));
        return Heard<std::optional<QString>>([&](auto reply) { StorageManager::UploadFile(file, "profile", reply); })
            .value();
    }
};

} // namespace

TEST_F(StorageManagerTest, DownloadsAFileAgainOnlyWhenItChanged)
{
    PutFile("words.txt", "old");
    EXPECT_EQ(Load("words.txt"), "old");
    Restart();
    faults.ForgetRequests();
    EXPECT_EQ(Load("words.txt"), "old");
    EXPECT_EQ(Downloads(), 0);

    PutFile("words.txt", "new");
    // Without metadata the change goes unnoticed and the old copy answers. Once the change is
    // known, a failed download gives nothing rather than the old text.
    faults.Fail(Op::Metadata).Times(1);
    EXPECT_EQ(Load("words.txt"), "old");
    faults.Fail(Op::Download).Times(1);
    EXPECT_EQ(Load("words.txt"), std::nullopt);
    EXPECT_EQ(Load("words.txt"), "new") << "A failed download must not have stored the new stamp.";
}

TEST_F(StorageManagerTest, OfflineTheLocalCopyServes)
{
    PutFile("seen.txt", "seen");
    PutFile("unseen.txt", "unseen");
    Load("seen.txt");

    SetOnline(false);
    EXPECT_EQ(Load("seen.txt"), "seen");
    EXPECT_EQ(Load("unseen.txt"), std::nullopt);
    SetOnline(true);
    EXPECT_EQ(Load("unseen.txt"), "unseen");
}

TEST_F(StorageManagerTest, LoadsOfOnePathShareOneFlightAndAnnounceItsArrivalOnce)
{
    const QMap<QString, QByteArray> files{
        {"a.png", Png(Qt::red)}, {"a.gif", RedGreenBlueGif()}, {"a.mp3", "sound"}, {"a.mp4", "video"}};
    const QSignalSpy arrivals(&Storage(), &StorageManager::arrived);
    int answers = 0;
    // The files lie under HD/ and are asked for by bare name with true as first argument; the
    // caches below use the full HD/ path as key.
    for (const auto& [name, content] : files.asKeyValueRange())
        PutFile("HD/" + name, content);
    for (const QString& name : files.keys() + QStringList{"missing.png"}) {
        for (int asker = 0; asker < 3; ++asker)
            Storage().LoadFile(
                true, name, [&](const MaybeFile&) { ++answers; }, [&] { ++answers; });
    }
    Settle();

    // Five names with three askers each make 15 answers, one callback per asker. The missing file
    // costs a download too, but does not arrive, hence 5 downloads and 4 arrivals.
    EXPECT_EQ(answers, 15);
    EXPECT_EQ(Downloads(), 5);
    EXPECT_EQ(arrivals.size(), 4);
    EXPECT_EQ(Storage().gifCacheDictionary["HD/a.gif"].size(), 3);
    EXPECT_EQ(QFile(Storage().audioCacheDictionary["HD/a.mp3"]).size(), 5);
    EXPECT_EQ(Storage().videoCacheDictionary["HD/a.mp4"], options.dataDir + "/HD/a.mp4");

    Storage().CleanTextureCache();
    faults.ForgetRequests();
    EXPECT_TRUE(Storage().gifCacheDictionary.isEmpty());
    EXPECT_EQ(ColorOf("HD/a.png"), Qt::red);
    EXPECT_THAT(faults.Targets(), IsEmpty());
}

TEST_F(StorageManagerTest, APathThatLeavesTheMirrorFailsLikeAMissingFile)
{
    const QString secret = TempFile("devices/secret.txt", "secret");
    for (const bool online : {true, false}) {
        SetOnline(online);
        // The second path goes two folders down and three up, so it ends one above its start. The
        // others try a line break between the dots, a backslash and an absolute path.
        for (const QString& path :
             QStringList{"../secret.txt", "users/a/../../../secret.txt", ".\n./secret.txt", "..\\secret.txt", secret}) {
            EXPECT_EQ(Load(path), std::nullopt) << path.toStdString();
            StorageManager::DeleteFile(path);
        }
    }
    for (const QString& url : QStringList{"file://" + secret, "qrc:/a.png", "ftp://127.0.0.1/a.png", secret})
        EXPECT_FALSE(Heard<QImage>([&](auto reply) { StorageManager::LoadLiveFileFromURL(url, reply); }));

    EXPECT_THAT(faults.Targets(), IsEmpty());
    EXPECT_TRUE(QFile::exists(secret));
}

TEST_F(StorageManagerTest, ADamagedOrAbsurdPictureFailsLikeAMissingOne)
{
    // Forty bytes cover the PNG signature (8) and header chunk (25), so the size is readable but
    // the pixels are not.
    PutFile("cut.png", Png(Qt::red).left(40));
    PutFile("text.gif", "no picture");
    // Bytes 6 to 9 of a GIF hold its width and height, low byte first: 0x7fff each, or 32767 by
    // 32767 pixels.
    PutFile("huge.gif", RedGreenBlueGif().replace(6, 4, "\xff\x7f\xff\x7f"));
    for (const char* path : {"cut.png", "text.gif", "huge.gif"})
        EXPECT_EQ(Load(path), std::nullopt) << path;
    EXPECT_TRUE(Storage().textureCacheDictionary.isEmpty() && Storage().gifCacheDictionary.isEmpty());
}

TEST_F(StorageManagerTest, AnUploadReplacesWhatIsCachedOrLoadingUnderItsName)
{
    const QString stored = "users/" + Config::UserID + "/profile_me.png";
    EXPECT_EQ(Upload(Qt::red), "profile_me.png");
    EXPECT_EQ(ColorOf(stored), Qt::red);
    Upload(Qt::green);
    EXPECT_EQ(ColorOf(stored), Qt::green);

    Upload(Qt::red);
    // The download of the red picture is held while blue replaces it, so the late answer must not
    // bring red back.
    faults.Hold(Op::Download);
    Storage().LoadFile(false, stored);
    Settle();
    Upload(Qt::blue);
    faults.Release();
    EXPECT_EQ(ColorOf(stored), Qt::blue);

    faults.Fail(Op::Upload);
    EXPECT_EQ(Upload(Qt::red), std::nullopt);
    StorageManager::DeleteFile(stored);
    EXPECT_EQ(FindFile(stored), std::nullopt);
    EXPECT_EQ(ColorOf(stored), QColor());
}

TEST_F(StorageManagerTest, ALoadEndsWithItsSceneAndAnUploadDoesNot)
{
    PutFile("a.png", Png(Qt::red));
    faults.Hold(Op::Files);
    bool uploaded = false;
    // This callback belongs to the scene that ends below, so running it at all fails the test.
    Storage().LoadFile(false, "a.png", [](const MaybeFile&) { ADD_FAILURE(); });
    StorageManager::UploadFile(TempFile("me.png", "x"), "profile",
                               [&](const auto& name) { uploaded = name.has_value(); });
    Settle();
    NextScene();
    faults.Release();
    EXPECT_TRUE(uploaded);
}

} // namespace Zintu::Test
