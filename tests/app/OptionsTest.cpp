#include "support/DeviceTest.h"

namespace Zintu::Test {

using OptionsTest = DeviceTest;

TEST_F(OptionsTest, ReachTheServices)
{
    const QString id = ThisDevice().UniqueId();
    Restart({"--platform", "ios", "--offline", "--config", TempFile("config.json", R"({"storeTitle": "Ours"})")});

    EXPECT_EQ(ThisDevice().GetPlatform(), Platform::Ios);
    EXPECT_FALSE(IsOnline());
    EXPECT_EQ(Services::Current().settings.storeTitle, "Ours");
    EXPECT_EQ(Services::Current().settings.bucketUrl, Settings().bucketUrl);
    EXPECT_EQ(ThisDevice().UniqueId(), id);

    RestartAs("second");
    EXPECT_NE(ThisDevice().UniqueId(), id);
}

TEST_F(OptionsTest, TheBackendIsInTheDataFolderUnlessItIsAFirebaseProject)
{
    const QString config =
        TempFile("c.json", R"({"firebase": {"projectId": "p", "apiKey": "k", "storageBucket": "b"}})");
    const Options parsed = ValueOf(ParseOptions({"--data-dir", "/some/where/", "--config", config}));

    EXPECT_EQ(parsed.backendDir, "/some/where/backend");
    const auto& [projectId, apiKey, storageBucket] = parsed.settings.firebase;
    EXPECT_EQ(projectId + apiKey + storageBucket, "pkb");
}

TEST_F(OptionsTest, ABadOneIsNamed)
{
    int files = 0;
    const auto config = [&](const QByteArray& json) {
        return QStringList{"--config", TempFile(QString::number(++files), json)};
    };
    const std::pair<QStringList, const char*> cases[] = {
        {{"--colour"}, "colour"},
        {{"--backend"}, "--backend"},
        {{"--data-dir", ""}, "--data-dir"},
        {{"--data-dir", TempFile("file", "")}, "is not a folder"},
        {{"--catalogue", TempPath("nowhere")}, "--catalogue"},
        {{"--platform", "tv"}, "\"tv\" is not one of"},
        {{"--scene", "../Main"}, "--scene"},
        {{"--push", "[1]"}, "--push"},
        {{"https://example.com/zntu/e30"}, "example.com"},
        {{"zintu://open/story/a", "zintu://open/story/b"}, "story/b"},
        {{"--config", TempPath("nowhere")}, "no such file"},
        {{"--config", TempPath(".")}, "is a folder"},
        {config("{"), "broken JSON"},
        {config(R"({"storeTitel": ""})"), "storeTitel"},
        {config(R"({"storeTitle": 1})"), "must be a text"},
        {config(R"({"bucketUrl": "file:///"})"), "bucketUrl"},
        {config(R"({"firebase": {"projectId": "p", "storageBucket": "b"}})"), "firebase.apiKey"},
    };
    for (const auto& [arguments, named] : cases) {
        const Result<Options> parsed = ParseOptions(arguments);
        EXPECT_THAT(parsed.Ok() ? "accepted" : parsed.Failure().message.toStdString(), testing::HasSubstr(named));
    }
}

} // namespace Zintu::Test
