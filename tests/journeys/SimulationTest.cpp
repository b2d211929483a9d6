/*
 * Plays random sessions in the app, with the seed deciding the faults, the monkey's acts and the
 * spoiled data. `Launch` arms the faults and opens the app, `Step` does one act, and `Calm` takes
 * the faults away so that the closing checks see a settled app. One test follows the stored
 * reading progress from step to step. The other spoils the stored documents and files first, and
 * then asks that nothing fails and no loading cover stays.
 */
#include "journeys/Monkey.h"
#include "platform/embedded/DocumentCodec.h"
#include "platform/runtime/Database.h"
#include "support/AppTest.h"

#include <QDirIterator>

// A monkey uses the real scenes while answers fail, lag and overtake each other, and the network comes and goes.
// ZINTU_SEEDS=100-400 runs other seeds than the usual few.
namespace Zintu::Test {

using namespace Qt::StringLiterals;

namespace {

// The acts of one run, counted by the entries in `done`.
constexpr int steps = 150;

// A range of "100-400" runs both of its ends, because testing::Range leaves out its second bound
// and so gets 401. A single "7" is its own first and last section and runs seed 7 alone.
auto Seeds()
{
    QString range = qEnvironmentVariable("ZINTU_SEEDS");
    if (range.isEmpty())
        range = "1-6";
    return testing::Range(range.section('-', 0, 0).toUInt(), range.section('-', -1).toUInt() + 1);
}

} // namespace

class Simulation : public SampleTest, public testing::WithParamInterface<quint32> {
protected:
    // Serves for the first start and for restarts in the middle of a run. `Calm` clears the
    // faults, so they are armed anew here after the restart.
    void Launch(const QStringList& arguments)
    {
        Calm(2); // As a real quit waits for the writes under way.
        Restart(arguments);
        const quint32 seed = GetParam();
        faults.Shuffle(seed).Sometimes(0.5, seed);
        // The offsets to the seed give each kind of fault its own sequence of chances. Three in a
        // hundred of these requests fail, and one in ten writes where writes fail at all.
        faults.Fail(Op::Reads | Op::Files | Op::Accounts | Op::Call | Op::Web).Sometimes(0.03, seed + 1);
        if (FailsWrites())
            faults.Fail(Op::Writes).Sometimes(0.1, seed + 2);
        phone->Open("LoginScene");
    }

    void Calm(double seconds)
    {
        faults.Clear();
        SetOnline(true);
        phone->Wait(seconds);
    }

    void Step()
    {
        static const QStringList stories{"lighthouse", "skywhale", "tenant", "fox", "nowhere"};
        // The count of acts picks the story, so after 42 acts it is 42 % 5 = 2, the "tenant".
        if (monkey.Chance(0.02))
            Launch({"zintu://open/story/" + stories[done.size() % stories.size()]});
        // Losing the network has a chance of 2 in 100 at a step and regaining it 15 in 100, so a
        // run is not spent mostly offline.
        if (monkey.Chance(IsOnlineByLastProbe() ? 0.02 : 0.15))
            SetOnline(!IsOnlineByLastProbe());
        done.append(monkey.Act(*phone));
        // Half of the acts are followed by a moment so short that the next one can come while
        // answers are still on their way.
        phone->Wait(monkey.Chance(0.5) ? 0.03 : 1);
    }

    // Even seeds. Both the faults in `Launch` and the last check of the run go by this, so the two
    // must agree.
    static bool FailsWrites() { return GetParam() % 2 == 0; }

    /// The stored `progress` of every user's stories and episodes, by path.
    QMap<QString, double> Progress() const
    {
        // Reads the backend's file directly, so neither the faults nor the app's own copies have a
        // part in the result.
        Database backend(options.backendDir + "/documents.sqlite");
        QMap<QString, double> progress;
        // The star in GLOB also matches slashes, so one pattern finds a story's document and those
        // of the episodes below it. A document without `progress` counts as 0.
        for (const auto& row :
             backend.Execute("SELECT path, fields FROM documents WHERE path GLOB 'users/*/stories/*'"))
            progress.insert(row[0].toString(), FieldsFromText(row[1].toString())["progress"].toDouble());
        return progress;
    }

    // An episode that was not there before is compared with 0. Paths without "/episodes/", such as
    // a story's total, pass whatever their value.
    static void ExpectNoEpisodeWentDown(const QMap<QString, double>& before, const QMap<QString, double>& now)
    {
        for (const auto& [path, progress] : now.asKeyValueRange())
            EXPECT_TRUE(!path.contains("/episodes/") || progress >= before.value(path)) << path.toStdString();
    }

    // The first four parts of a path name the user's story, for its own document and its episodes
    // alike. Episodes of 1 and 0.5 add up to 1.5, the story's 1.5 is taken off, and 0 remains.
    void ExpectEachStoryIsTheSumOfItsEpisodes() const
    {
        QMap<QString, double> differences;
        const QMap<QString, double> stored = Progress();
        for (const auto& [path, progress] : stored.asKeyValueRange())
            differences[path.section('/', 0, 3)] += path.contains("/episodes/") ? progress : -progress;
        for (const auto& [story, difference] : differences.asKeyValueRange())
            EXPECT_NEAR(difference, 0, 0.011) << story.toStdString();
    }

    void ExpectNoCoverIsStuck()
    {
        // A dialog would lie over the scene, and answering one may bring up another, so this goes
        // on until none is left.
        while (!SystemDialogs().Current().kind.isEmpty()) {
            SystemDialogs().Press(0);
            SystemDialogs().Dismiss();
        }
        phone->Wait(1);
        const auto covers = Monkey::Uncovered([](const QQuickItem* item) {
            return Monkey::IsA(item, "Spinner"_L1) || Monkey::IsA(item, "Splash"_L1) ||
                   Monkey::IsA(item, "ProgressCover"_L1);
        });
        for (const QQuickItem* cover : covers)
            ADD_FAILURE() << "Stuck in " << cover->parentItem()->metaObject()->className();
    }

    /// Gives some of every document's fields a wrong type, a hostile text or no value, and damages some files.
    void SpoilTheCatalogue()
    {
        static const QVariantList values{QVariant(),
                                         "",
                                         -1,
                                         1e300,
                                         true,
                                         QVariantList{7, QVariant()},
                                         QVariantMap{{"a", 1}},
                                         QString("🐢 word ").repeated(400),
                                         "مرحبا بالعالم",
                                         "<img src=x>[b]",
                                         "../../x.png"};
        // Picks the values, while the monkey's chances pick the fields. Both start from the seed,
        // so a seed spoils the same things again.
        QRandomGenerator random(GetParam());
        Database backend(options.backendDir + "/documents.sqlite");
        // The order matters, because each row uses up random numbers; in another order the same
        // seed would spoil other fields.
        for (const auto& row : backend.Execute("SELECT path, fields FROM documents ORDER BY path")) {
            DocumentMap fields = FieldsFromText(row[1].toString());
            // `keys` returns a list of its own, so a field can be removed during the loop.
            for (const QString& name : fields.keys()) {
                if (monkey.Chance(0.04))
                    fields.remove(name);
                else if (monkey.Chance(0.12))
                    fields[name] = values[random.bounded(values.size())];
            }
            backend.Execute("UPDATE documents SET fields = ? WHERE path = ?", {FieldsToText(fields), row[0]});
        }

        QStringList files;
        for (QDirIterator all(options.backendDir + "/bucket", QDir::Files, QDirIterator::Subdirectories);
             all.hasNext();)
            files.append(all.next());
        // A directory is listed in no fixed order, and the chances below are dealt file by file.
        files.sort();
        for (const QString& file : std::as_const(files)) {
            // One file in five is cut, to nothing or to a third, so that 1000 bytes become 0 or
            // 333.
            if (monkey.Chance(0.2))
                QFile::resize(file, monkey.Chance(0.5) ? 0 : QFileInfo(file).size() / 3);
        }
    }

    /// Two seeds in three begin signed in, as a reader or as a creator.
    void Begin()
    {
        if (const QString name = QStringList{"", "reader", "creator"}[GetParam() % 3]; !name.isEmpty()) {
            // Awaited before `Launch` arms the faults, so that the sign-in is not one of the
            // requests that fail.
            Await<AuthUser>([&](auto answer) {
                Services::Current().auth->SignIn(name + "@zintu.example", "read-with-zintu", answer);
            });
        }
        Launch({});
    }

    void TearDown() override
    {
        // With the seed and the acts in the log, a failed run can be repeated through ZINTU_SEEDS.
        qInfo().noquote() << "Seed" << GetParam() << "did:" << done.join(", ");
        SampleTest::TearDown();
    }

    Monkey monkey{GetParam()};
    QStringList done;
};

TEST_P(Simulation, BreaksNothing)
{
    Begin();
    QMap<QString, double> progress = Progress();
    // Stops at the first failure, so the last act in the log is the one after which it showed.
    while (done.size() < steps && !HasFailure()) {
        Step();
        // `exchange` hands back the old map while the new one takes its place, so each step is
        // compared with the one before it.
        const QMap<QString, double> before = std::exchange(progress, Progress());
        ExpectNoEpisodeWentDown(before, progress);
    }

    Calm(15);
    ExpectNoCoverIsStuck();
    // Where writes fail, an episode may be stored without its story's total, so the sums are
    // compared for odd seeds only.
    if (!FailsWrites())
        ExpectEachStoryIsTheSumOfItsEpisodes();
}

TEST_P(Simulation, SurvivesABadCatalogue)
{
    // Comes before `Begin`, whose restart then meets the spoiled data. Progress is not compared
    // here, as its values may be spoiled as well.
    SpoilTheCatalogue();
    Begin();
    while (done.size() < steps && !HasFailure())
        Step();
    Calm(15);
    ExpectNoCoverIsStuck();
}

// Names each test after its seed rather than its place in the range.
INSTANTIATE_TEST_SUITE_P(Seed, Simulation, Seeds(), testing::PrintToStringParamName());

} // namespace Zintu::Test
