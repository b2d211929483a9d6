/*
 * Parses command lines as the program would and checks the resulting options, or the message with
 * which a bad one is refused. The first test restarts the device with options and looks at the
 * services that received them, while the others call ParseOptions directly and read its Result.
 * Links go one step further: an accepted one is turned into a LinkTarget, so that the tests cover
 * the place it opens and not just its acceptance.
 */
#include "accounts/messaging/LinkTarget.h"
#include "support/DeviceTest.h"

namespace Zintu::Test {

using OptionsTest = DeviceTest;

TEST_F(OptionsTest, ReachTheServices)
{
    // Taken before the restart, so that the later comparisons show the id surviving new options
    // and changing only for another device.
    const QString id = ThisDevice().UniqueId();
    Restart({"--platform", "ios", "--offline", "--config", TempFile("config.json", R"({"storeTitle": "Ours"})")});

    EXPECT_EQ(ThisDevice().GetPlatform(), Platform::Ios);
    EXPECT_FALSE(IsOnlineByLastProbe());
    EXPECT_EQ(Services::Current().settings.storeTitle, "Ours");
    // The config file sets storeTitle alone, so a key it leaves out has to keep the value of a
    // default Settings.
    EXPECT_EQ(Services::Current().settings.bucketUrl, Settings().bucketUrl);
    EXPECT_EQ(ThisDevice().UniqueId(), id);

    RestartAs("second");
    EXPECT_NE(ThisDevice().UniqueId(), id);
}

TEST_F(OptionsTest, TheBackendIsInTheDataFolderUnlessItIsAFirebaseProject)
{
    const QString config =
        TempFile("c.json", R"({"firebase": {"projectId": "p", "apiKey": "k", "storageBucket": "b"}})");
    // The folder is given with a trailing slash, and the backend path derived from it must still
    // have a single slash before "backend".
    const Options parsed = ValueOf(ParseOptions({"--data-dir", "/some/where/", "--config", config}));

    EXPECT_EQ(parsed.backendDir, "/some/where/backend");
    // The binding goes by the order in which the fields are declared. The joined "pkb" therefore
    // shows each JSON key reaching its own field: a swap of two would give another order.
    const auto& [projectId, apiKey, storageBucket] = parsed.settings.firebase;
    EXPECT_EQ(projectId + apiKey + storageBucket, "pkb");
}

TEST_F(OptionsTest, TheHelpGivesTheDefaultsThatAreTaken)
{
    const Options taken = ValueOf(ParseOptions({}));
    // Simplifying turns line breaks and runs of spaces into single spaces, so the checks below
    // don't depend on where the help wraps its lines.
    const std::string help = ValueOf(ParseOptions({"--help"})).help.simplified().toStdString();

    EXPECT_THAT(help, testing::HasSubstr(("--data-dir <DIR> All that this device keeps. Two folders are two devices. "
                                          "Default: " +
                                          taken.dataDir + '.')
                                             .toStdString()));
    EXPECT_EQ(taken.platform, Platform::Desktop);
    EXPECT_THAT(help, testing::HasSubstr("editor. Default: desktop."));
}

TEST_F(OptionsTest, ABadOneIsNamed)
{
    int files = 0;
    // The counter gives each config file a name of its own. The table below is built in full
    // before any case is parsed, so a shared name would leave all cases reading the last file
    // written.
    const auto config = [&](const QByteArray& json) {
        return QStringList{"--config", TempFile(QString::number(++files), json)};
    };
    // Complete and valid by itself, so the cases that add --catalogue or --backend to it are
    // refused for the combination.
    const QStringList firebase = config(R"({"firebase": {"projectId": "p", "apiKey": "k", "storageBucket": "b"}})");
    // Each case pairs the arguments with a piece of text that the refusal must contain, which is
    // how a reader learns which argument or key was wrong.
    const std::pair<QStringList, const char*> cases[] = {
        {{"--colour"}, "colour"},
        {{"--backend"}, "--backend"},
        {{"--data-dir", ""}, "--data-dir"},
        {{"--data-dir", TempFile("file", "")}, "is not a folder"},
        {{"--catalogue", TempPath("nowhere")}, "--catalogue"},
        {{"--platform", "tv"}, "\"tv\" is not one of"},
        {{"--scene", "../Main"}, "--scene"},
        {{"--push", "[1]"}, "--push"},
        {{"--push", R"({"deep_path": "Reviews/fox"})"}, "--push: deep_path \"Reviews/fox\" is none of"},
        {{"--push", R"({"deep_path": "BlockReviews/fox/s1/e1"})"}, "BlockReviews/fox/s1/e1\" is none of"},
        {{"--push", R"({"deep_path": "StoryReviews/"})"}, "StoryReviews/\" is none of"},
        {{"--push", R"({"deep_path": "ActivityFeed/ann/.."})"}, "ActivityFeed/ann/..\" is none of"},
        {{"--push", R"({"deeplink_story": 7})"}, "\"deeplink_story\" is not a text"},
        {{"--push", R"({"deeplink_story": ".."})"}, "deeplink_story \"..\" is not a story id"},
        {firebase + QStringList{"--catalogue", TempPath(".")}, "--catalogue: "},
        {firebase + QStringList{"--backend", TempPath("b")}, "--backend: "},
        {{"https://example.com/zntu/e30"}, "is not a link that Zintu opens"},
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
        // An argument that is wrongly taken yields "accepted", which contains none of the expected
        // pieces, so the case fails without asking a successful result for its failure.
        EXPECT_THAT(parsed.Ok() ? "accepted" : parsed.Failure().message.toStdString(), testing::HasSubstr(named));
    }
}

TEST_F(OptionsTest, APushIsTakenWithAPlaceThatTheAppOpens)
{
    for (const QString path : {"", "ActivityFeed/ann", "StoryReviews/fox", "BlockReviews/fox/s1/e1/b3"}) {
        const QString data = QString(R"({"deep_path": "%1", "deeplink_story": "fox", "title": "Hi"})").arg(path);
        const Result<Options> parsed = ParseOptions({"--push", data});
        ASSERT_TRUE(parsed.Ok()) << parsed.Failure().message.toStdString();
        EXPECT_EQ(parsed.Value().push->value("deep_path"), path);
    }
}

TEST_F(OptionsTest, ALinkOpensOnlyInAFormThatTheAppMakes)
{
    const auto invite = [](const LinkParameters& parameters) { return MakeInviteLink("zntu", parameters); };
    // What the shared story links have in common. Adding a season and an episode to it gives the
    // link to one episode.
    const LinkParameters shared{
        {"channel", "app_share"}, {"story", "fox"}, {"shared_by", "ann"}, {"is_retargeting", "true"}};
    const QString sharedEpisode = invite(shared + LinkParameters{{"season", "s1"}, {"episode", "e2"}});
    // The expected text is story, season and episode joined by spaces, so a link to a story alone
    // reads "fox" followed by two spaces. A season without an episode, a block after the episode
    // and an id such as ".." or "a/b" are all refused.
    const std::pair<QString, QString> cases[] = {
        {"zintu://open/story/fox", "fox  "},
        {"zintu://open/story/fox/season/s1/episode/e2", "fox s1 e2"},
        {"  zintu://OPEN/story/fox  ", "fox  "},
        {invite(shared), "fox  "},
        {"Read Now\n" + sharedEpisode + "?af_force_deeplink=true&af_dp=zintu://", "fox s1 e2"},
        {"zintu://x", "refused"},
        {"zintu://open/stroy/fox/sesaon/s1/epsiode/e2", "refused"},
        {"zintu://open/story/fox/season/s1", "refused"},
        {"zintu://open/story/fox/season/s1/episode/", "refused"},
        {"zintu://open/story/fox/season/s1/episode/e2/block/b3", "refused"},
        {"zintu://open/story/..", "refused"},
        {"zintu://open/story", "refused"},
        {"zintu://story/fox", "refused"},
        {"zintu:open/story/fox", "refused"},
        {invite({{"channel", "app_share"}, {"shared_by", "ann"}}), "refused"},
        {invite({{"story", ""}}), "refused"},
        {invite({{"story", "fox"}, {"season", "a/b"}, {"episode", "e2"}}), "refused"},
    };
    for (const auto& [link, target] : cases) {
        const Result<Options> parsed = ParseOptions({link});
        QString found = "refused";
        if (parsed.Ok()) {
            const IncomingLink& opened = parsed.Value().link.value();
            // An invite carries its target as named parameters, while a zintu: link carries it as
            // a path, so each has its own way to a LinkTarget.
            const LinkTarget to = opened.isInvite ? LinkTarget::FromParameters(opened.data)
                                                  : LinkTarget::FromPath(opened.data["path"].toString());
            found = QStringList{to.storyID, to.seasonID, to.episodeID}.join(' ');
        } else {
            // The message quotes the link without the spaces around it, hence the trimmed text
            // here.
            EXPECT_THAT(parsed.Failure().message.toStdString(), testing::HasSubstr(link.trimmed().toStdString()));
        }
        EXPECT_EQ(found, target) << link.toStdString();
    }
}

} // namespace Zintu::Test
