/*
 * Checks that several processes can write to one backend without losing a write. An environment
 * variable decides the role: a process that has it set only counts up a document and prints a line
 * for each finished write, while the parent starts such processes, waits for or kills them, and
 * then opens their backend to compare the total.
 */
#include "support/DeviceTest.h"

#include <QCoreApplication>
#include <QProcess>

#include <iostream>

namespace Zintu::Test {

/// Each of these tests runs itself again in other processes, where it plays a writer on the same backend.
class SharedBackendTest : public DeviceTest {
protected:
    static constexpr const char* backendVariable = "ZINTU_TEST_SHARED_BACKEND";
    static constexpr const char* acknowledgement = "acknowledged\n";

    static bool IsWriter() { return qEnvironmentVariableIsSet(backendVariable); }

    void Configure(Options& options) override
    {
        // The variable wins in a writer. The parent stays on its own backend until CountAfterwards
        // sets sharedBackend, and so keeps out of the writers' way.
        options.backendDir = qEnvironmentVariable(backendVariable, sharedBackend.value_or(options.backendDir));
    }

    void StartWriter(QProcess& writer)
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(backendVariable, TempPath("shared"));
        environment.insert("TMPDIR", TempPath("devices")); // A killed writer cannot tidy up.
        writer.setProcessEnvironment(environment);
        // The filter names the running test, so the child process enters the same test body and
        // takes its writer branch.
        const QString name = testing::UnitTest::GetInstance()->current_test_info()->name();
        writer.start(QCoreApplication::applicationFilePath(), {"--gtest_filter=SharedBackendTest." + name});
    }

    static void Count(int times)
    {
        const DocumentMap step{{"count", FieldValue::Increment(1)}};
        for (int i = 0; i < times && !HasFailure(); ++i) {
            ValueOf(Await([&](auto answer) { Services::Current().documents->Merge("counters/a", step, answer); }));
            // Printed only once the write has been answered, and flushed at once, because text
            // still in the buffer would be lost when the process is killed.
            std::cout << (HasFailure() ? "" : acknowledgement) << std::flush;
        }
    }

    /// Joins the writers' backend. It is new to them, so they race to fill it too.
    int CountAfterwards()
    {
        // Must be set before the restart, as Configure reads it while the device starts.
        sharedBackend = TempPath("shared");
        Restart();
        return Read("counters/a")["count"].toInt();
    }

    std::optional<QString> sharedBackend;
};

TEST_F(SharedBackendTest, TwoProcessesLoseNoIncrement)
{
    if (IsWriter())
        return Count(500);

    QProcess writers[2];
    // Both writers are started before either is waited for, so that their writes overlap.
    for (QProcess& writer : writers)
        StartWriter(writer);
    for (QProcess& writer : writers) {
        ASSERT_TRUE(writer.waitForFinished(120'000));
        EXPECT_EQ(writer.exitCode(), 0) << writer.readAllStandardOutput().replace(acknowledgement, "").toStdString();
    }
    EXPECT_EQ(CountAfterwards(), 1000);
}

TEST_F(SharedBackendTest, AKilledWriterLosesNothingThatItAcknowledged)
{
    if (IsWriter())
        return Count(1'000'000);

    QProcess writer;
    StartWriter(writer);
    QByteArray output;
    while (output.count(acknowledgement) < 200 && writer.waitForReadyRead(60'000))
        output += writer.readAll();
    writer.kill();
    ASSERT_TRUE(writer.waitForFinished());

    // Lines printed shortly before the kill may still be in the pipe and have to be counted too.
    const int acknowledged = (output + writer.readAll()).count(acknowledgement);
    EXPECT_GE(acknowledged, 200);
    // The writer may die after a write was stored but before its line was printed. It has one
    // write under way at a time, so after 230 lines the count is 230 or 231.
    EXPECT_THAT(CountAfterwards(), testing::AnyOf(acknowledged, acknowledged + 1));
}

} // namespace Zintu::Test
