#pragma once

#include "app/Options.h"

#include <QJsonDocument>
#include <QJsonObject>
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
    /// Calls Firestore's REST API for the project as another client would, straight to the server, such as
    /// `Call(":commit", {{"writes", …}})`, and waits for the answer: its status, and its body.
    std::pair<int, QJsonDocument> Call(const QString& call, const QJsonObject& body);
    /// The same for each body, all sent at once.
    QList<std::pair<int, QJsonDocument>> CallAtOnce(const QString& call, const QList<QJsonObject>& bodies);
    /// The full name of the document at `path`.
    static QString NameOf(const QString& path);

private:
    QByteArray Command(const QByteArray& line);
    QByteArray AwaitLine(const QByteArray& start);

    QTemporaryDir m_home;
    int m_firestorePort = 0;
    QProcess m_process;
};

} // namespace Zintu::Test
