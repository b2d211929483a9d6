/*
 * Runs the Firebase emulators as a child process and talks to it in lines over its standard
 * streams. The constructor blocks until the servers report their ports, then publishes these in
 * environment variables for the app to read. Commands go through the process's input, while Call
 * and CallAtOnce post to Firestore over HTTP.
 */
#include "support/FirebaseServers.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QNetworkReply>

namespace Zintu::Test {

namespace {

// Limits each wait for further output, not a command as a whole, so a server that keeps printing
// can take longer.
constexpr int longestWaitMilliseconds = 120'000;

/// What the servers call each service, and the variable in which the app looks for it.
constexpr std::pair<const char*, const char*> variables[] = {{"auth", "FIREBASE_AUTH_EMULATOR_HOST"},
                                                             {"firestore", "FIRESTORE_EMULATOR_HOST"},
                                                             {"storage", "FIREBASE_STORAGE_EMULATOR_HOST"},
                                                             {"functions", "FUNCTIONS_EMULATOR_HOST"}};

} // namespace

void UseFirebaseProject(Options& options)
{
    // The project name must match the one in the addresses that CallAtOnce and NameOf build.
    options.settings.firebase = {"demo-app", "any-key", "demo-app.appspot.com"};
}

void PointEmulatorVariablesAt(const std::function<int(const QString&)>& portOf)
{
    for (const auto& [service, variable] : variables)
        qputenv(variable, "127.0.0.1:" + QByteArray::number(portOf(service)));
}

void ClearEmulatorVariables()
{
    for (const auto& [service, variable] : variables)
        qunsetenv(variable);
}

FirebaseServers::FirebaseServers(std::chrono::milliseconds latency)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Keeps the servers' settings and temporary files out of the user's own folders.
    for (const char* folder : {"HOME", "XDG_CONFIG_HOME", "TMPDIR"})
        environment.insert(folder, m_home.path());
    environment.insert("FIRESTORE_LATENCY", QString::number(latency.count()));
    m_process.setProcessEnvironment(environment);
    // Error output joins the lines that AwaitLine reads, and so ends up in its exception.
    m_process.setProcessChannelMode(QProcess::MergedChannels);
    const QString folder = QCoreApplication::applicationDirPath() + "/../build-servers";
    m_process.start(folder + "/node_modules/node", {folder + "/servers.js"});

    // Also catches a process that did not start, as the wait then fails and throws. No variable
    // has been set by then, which matters because the destructor does not run after a throw here.
    const QJsonDocument ports = QJsonDocument::fromJson(AwaitLine("READY "));
    PointEmulatorVariablesAt([&](const QString& service) { return ports[service].toInt(); });
    m_firestorePort = ports["firestore"].toInt();
}

FirebaseServers::~FirebaseServers()
{
    ClearEmulatorVariables();
    m_process.kill();
    m_process.waitForFinished();
}

void FirebaseServers::Fill(const QString& catalogueFolder)
{
    Command("fill " + catalogueFolder.toUtf8());
}

int FirebaseServers::TakeRequestCount()
{
    return Command("count").toInt();
}

std::pair<int, QJsonDocument> FirebaseServers::Call(const QString& call, const QJsonObject& body)
{
    return CallAtOnce(call, {body}).first();
}

// Posts the bodies together, without waiting in between, and returns the answers in the order of
// `bodies`, whichever finishes first. There must be at least one body, since the last reply to
// finish is what ends the loop. `call` is appended directly to "documents", so it brings its own
// separator, as in ":commit".
QList<std::pair<int, QJsonDocument>> FirebaseServers::CallAtOnce(const QString& call, const QList<QJsonObject>& bodies)
{
    QNetworkAccessManager network;
    QNetworkRequest request(QUrl(QString("http://127.0.0.1:%1/v1/projects/demo-app/databases/(default)/documents%2")
                                     .arg(m_firestorePort)
                                     .arg(call)));
    request.setHeader(QNetworkRequest::ContentTypeHeader, "application/json");
    QEventLoop loop;
    QList<QNetworkReply*> replies;
    int unanswered = int(bodies.size());
    for (const QJsonObject& body : bodies) {
        replies.append(network.post(request, QJsonDocument(body).toJson()));
        QObject::connect(replies.last(), &QNetworkReply::finished, &loop, [&] {
            if (--unanswered == 0)
                loop.quit();
        });
    }
    loop.exec();
    QList<std::pair<int, QJsonDocument>> answers;
    for (QNetworkReply* reply : replies) {
        // Without an HTTP response the attribute is empty and the status reads 0.
        answers.append({reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(),
                        QJsonDocument::fromJson(reply->readAll())});
        reply->deleteLater();
    }
    return answers;
}

// The resource name that request bodies use for a document, without the host and version of the
// address.
QString FirebaseServers::NameOf(const QString& path)
{
    return "projects/demo-app/databases/(default)/documents/" + path;
}

QByteArray FirebaseServers::Command(const QByteArray& line)
{
    m_process.write(line + '\n');
    return AwaitLine("DONE ");
}

// Returns what follows `start`, so "DONE 12" yields "12". Other lines are skipped but kept for the
// exception's message.
QByteArray FirebaseServers::AwaitLine(const QByteArray& start)
{
    QByteArray log;
    while (m_process.canReadLine() || m_process.waitForReadyRead(longestWaitMilliseconds)) {
        // Output may arrive in pieces. Until a line is complete this stays empty, matches nothing,
        // and the loop waits for more.
        const QByteArray line = m_process.canReadLine() ? m_process.readLine() : QByteArray();
        if (line.startsWith(start))
            return line.sliced(start.size()).trimmed();
        log += line;
    }
    throw std::runtime_error("The Firebase servers failed; ./test installs them. " + log.toStdString());
}

} // namespace Zintu::Test
