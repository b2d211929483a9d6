/*
 * Turns the command line into an Options value, or into the first refusal met. One parser is
 * described and run once, then four readers go over its result in turn, each filling its own part
 * of the same Options. A request for help returns before any reader runs. The settings file is
 * read and folders are looked at, but nothing is created.
 */
#include "app/Options.h"

#include "app/SettingsFile.h"
#include "config/Config.h"
#include "platform/services/Paths.h"

#include <QCommandLineParser>
#include <QDir>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStandardPaths>

#include <algorithm>

namespace Zintu {

namespace {

// A QMap keeps its keys sorted, so a refusal lists them as android, desktop, editor, ios.
const QMap<QString, Platform> platforms{{"desktop", Platform::Desktop},
                                        {"android", Platform::Android},
                                        {"ios", Platform::Ios},
                                        {"editor", Platform::Editor}};
// The values that --scene takes. LoginScene is the default and not among them, so naming it is
// refused.
const QStringList otherScenes{"OlderScene", "OlderMenuScene", "ToolsScene"};

Error Refusal(const QString& reason)
{
    return {Error::Code::InvalidArgument, reason};
}

Error NotOneOf(const QString& option, const QString& value, const QStringList& choices)
{
    // This form of arg fills all three places in one pass, so a value that itself holds "%3" is
    // shown as it was typed.
    return Refusal(QString("%1: \"%2\" is not one of %3").arg(option, value, choices.join(", ")));
}

QString DefaultDataDir()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}

void Describe(QCommandLineParser& parser)
{
    parser.setApplicationDescription("Zintu: stories, tap by tap.");
    parser.addOptions({
        {{"h", "help"}, "Shows this help."},
        {"data-dir", "All that this device keeps. Two folders are two devices. Default: " + DefaultDataDir() + '.',
         "DIR"},
        {"backend", "The embedded backend, which devices may share. Default: DATA/backend.", "DIR"},
        {"catalogue", "Fills a new embedded backend. Default: the sample.", "DIR"},
        {"config", "Deployment settings, as JSON.", "FILE"},
        {"platform", "Whose behaviour to follow: desktop, android, ios or editor. Default: desktop.", "NAME",
         "desktop"},
        {"scene", "Starts in another scene: " + otherScenes.join(", ") + '.', "NAME"},
        {"offline", "The network counts as unreachable."},
        {"push",
         "Starts as if from a push message with this data, a JSON object. Read from it: deep_path, which once "
         "signed in opens ActivityFeed/USER, StoryReviews/STORY or BlockReviews/STORY/SEASON/EPISODE/BLOCK; and "
         "deeplink_story, a story to open.",
         "JSON"},
    });
    parser.addPositionalArgument("link", "An invite link, or zintu://open/story/ID[/season/ID/episode/ID].", "[link]");
}

Result<> ReadFolders(const QCommandLineParser& parser, Options& options)
{
    for (const QString name : {"data-dir", "backend", "catalogue"}) {
        const QFileInfo folder(parser.value(name));
        // A data folder or backend may be new, so a missing path passes, while an existing file in
        // its place is refused. A catalogue is only read, so it must be there. An empty value is
        // refused for all three, because QDir would take it for the working directory.
        const bool mustExist = name == "catalogue" || folder.exists();
        if (parser.isSet(name) && (folder.filePath().isEmpty() || (mustExist && !folder.isDir())))
            return Refusal(QString("--%1: \"%2\" is not a folder").arg(name, folder.filePath()));
    }
    const auto folder = [&](const QString& name, const QString& fallback) {
        return QDir(parser.isSet(name) ? parser.value(name) : fallback).absolutePath();
    };
    // The data folder is settled first, because the backend's default lies in it: --data-dir
    // /tmp/a alone gives /tmp/a/backend. Relative paths become absolute here, so a later change of
    // the working directory does not move them.
    options.dataDir = folder("data-dir", DefaultDataDir());
    options.backendDir = folder("backend", options.dataDir + "/backend");
    options.catalogueDir = folder("catalogue", ZINTU_SAMPLE_DIR);
    return {};
}

Result<> ReadBehaviour(const QCommandLineParser& parser, Options& options)
{
    // When the option is absent, value() gives the default declared in Describe, so no isSet is
    // needed.
    if (!platforms.contains(parser.value("platform")))
        return NotOneOf("--platform", parser.value("platform"), platforms.keys());
    options.platform = platforms[parser.value("platform")];

    if (parser.isSet("scene")) {
        options.scene = parser.value("scene");
        if (!otherScenes.contains(options.scene))
            return NotOneOf("--scene", options.scene, otherScenes);
    }
    options.offline = parser.isSet("offline");
    return {};
}

Result<> ReadConfig(const QCommandLineParser& parser, Options& options)
{
    if (!parser.isSet("config"))
        return {};
    const Result<Settings> settings = ReadSettingsFile(parser.value("config"));
    if (!settings.Ok())
        return Refusal("--config: " + settings.Failure().message);
    options.settings = settings.Value();
    // Either would be left unused, and so would leave its user wondering.
    for (const QString name : {"backend", "catalogue"}) {
        if (parser.isSet(name) && !options.settings.firebase.projectId.isEmpty())
            return Refusal(QString("--%1: %2 makes the backend a Firebase project, and an embedded backend is neither "
                                   "read nor filled: leave out one of them")
                               .arg(name, parser.value("config")));
    }
    return {};
}

/// What is wrong with push data that the app would otherwise take without a word, if anything.
std::optional<QString> PushFault(const QJsonObject& data)
{
    for (const QString& key : data.keys()) {
        // The reads below use toString, which gives "" for anything but a string. Without this
        // check {"deeplink_story": 5} would pass as if no story were named.
        if (!data[key].isString())
            return QString("\"%1\" is not a text, as all the data of a push message is").arg(key);
    }
    if (const QString story = data["deeplink_story"].toString(); !story.isEmpty() && !IsValidId(story))
        return QString("deeplink_story \"%1\" is not a story id").arg(story);
    const QString path = data[Config::DeepPath].toString();
    // Each prefix with the number of ids that must follow it:
    // BlockReviews/STORY/SEASON/EPISODE/BLOCK leaves four parts.
    const std::pair<QString, qsizetype> places[] = {
        {Config::ActivityFeedPath, 1}, {Config::StoryReviewsPath, 1}, {Config::BlockReviewsPath, 4}};
    for (const auto& [place, ids] : places) {
        // An empty part counts too, so a trailing slash after StoryReviews/STORY makes two parts
        // where one is wanted, and the path is refused. The split also runs when the prefix does
        // not match, but its result then decides nothing.
        const QStringList parts = path.mid(place.size()).split('/');
        if (path.startsWith(place) && parts.size() == ids && std::ranges::all_of(parts, IsValidId))
            return std::nullopt;
    }
    // An absent or empty path is no fault: the push just opens no place.
    if (path.isEmpty())
        return std::nullopt;
    return QString("deep_path \"%1\" is none of ActivityFeed/USER, StoryReviews/STORY and "
                   "BlockReviews/STORY/SEASON/EPISODE/BLOCK")
        .arg(path);
}

Result<> ReadEntry(const QCommandLineParser& parser, Options& options)
{
    if (parser.isSet("push")) {
        const QJsonDocument data = QJsonDocument::fromJson(parser.value("push").toUtf8());
        if (!data.isObject())
            return Refusal("--push: the data is not a JSON object");
        if (const std::optional<QString> fault = PushFault(data.object()))
            return Refusal("--push: " + *fault);
        options.push = data.object().toVariantMap();
    }
    for (const QString& text : parser.positionalArguments()) {
        // The link is set only by an earlier turn of this loop, as a text that ParseLink cannot
        // read ends it. A second argument is thus refused before it is even parsed.
        if (options.link)
            return Refusal(QString("\"%1\" is one link too many").arg(text));
        options.link = ParseLink(text);
        if (!options.link)
            return Refusal(QString("\"%1\" is not a link that Zintu opens: an invite link, or "
                                   "zintu://open/story/ID[/season/ID/episode/ID]")
                               .arg(text));
    }
    return {};
}

} // namespace

Result<Options> ParseOptions(const QStringList& arguments)
{
    QCommandLineParser parser;
    Describe(parser);
    // The parser skips the first entry as the program's name, so one is put in front. Unlike
    // process(), parse() neither prints nor exits, which leaves both to the caller. An unknown
    // option is refused even when --help stands beside it.
    if (!parser.parse(QStringList("zintu") + arguments))
        return Refusal(parser.errorText());
    // Without a QCoreApplication, helpText calls the program <executable_name>, so the real name
    // is put in.
    if (parser.isSet("help"))
        return Options{.help = parser.helpText().replace("<executable_name>", "zintu")};

    Options options;
    // No reader uses what another has set, so their order only decides which of several mistakes
    // is reported: a bad folder comes before bad push data.
    for (const auto read : {ReadFolders, ReadBehaviour, ReadConfig, ReadEntry}) {
        if (const Result<> outcome = read(parser, options); !outcome.Ok())
            return outcome.Failure();
    }
    return options;
}

} // namespace Zintu
