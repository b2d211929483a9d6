#pragma once

#include "app/Options.h"

#include <QProcess>
#include <QTemporaryDir>

namespace Zintu::Test {

/// Makes the options name the tests' Firebase project, wherever the environment says that it is.
void UseFirebaseProject(Options& options);

/// `portOf` is asked for "auth", "firestore", "storage" and "functions".
void PointEmulatorVariablesAt(const std::function<int(const QString& service)>& portOf);
void ClearEmulatorVariables();

/// Empty Firebase servers on loopback, which the environment points at for as long as this lives.
/// Throws when they do not start, so that no test is ever skipped for want of them.
class FirebaseServers {
public:
    /// `latency` is added to each of Firestore's answers.
    explicit FirebaseServers(std::chrono::milliseconds latency = {});
    ~FirebaseServers();

    /// Uploads a catalogue's documents and files, as whoever runs a project would.
    void Fill(const QString& catalogueFolder);
    /// How many requests Firestore has had since this was last asked.
    int TakeRequestCount();

private:
    QByteArray Command(const QByteArray& line);
    QByteArray AwaitLine(const QByteArray& start);

    QTemporaryDir m_home;
    QProcess m_process;
};

} // namespace Zintu::Test
