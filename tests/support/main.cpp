#include "platform/runtime/Allocator.h"

#include <QGuiApplication>
#include <QStorageInfo>

#include <gmock/gmock.h>

namespace {

QtMessageHandler defaultHandler = nullptr;

/// A warning from the QML engine or from Qt Quick fails the test that caused it.
void FailOnQmlWarning(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    const bool isProblem = type != QtDebugMsg && type != QtInfoMsg;
    const bool isFromQml = message.contains(".qml:") || message.startsWith("QQml") || message.startsWith("QQuick");
    if (isProblem && isFromQml)
        ADD_FAILURE() << message.toStdString();
    else
        defaultHandler(type, context, message);
}

/// Waiting for a disk to sync would be most of a test's time.
void KeepTemporaryFilesInMemory()
{
    constexpr qint64 enough = qint64(2) << 30;
    if (qEnvironmentVariableIsEmpty("TMPDIR") && QStorageInfo("/dev/shm").bytesAvailable() > enough)
        qputenv("TMPDIR", "/dev/shm");
}

} // namespace

/// Leaks inside libraries that the tests cannot free: the option dictionaries that Qt 6.4's FFmpeg media backend
/// leaves behind as it opens files, what the streaming library that FFmpeg loads now and then keeps from its start,
/// and the copy of a press that a Quick Controls text field keeps when it goes before the release comes. Here rather
/// than in the environment, so that they hold however the tests are run.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libavutil.so\n"
           "leak:libsrt-gnutls.so\n"
           "leak:libQt6QuickTemplates2.so\n";
}

int main(int argc, char** argv)
{
    Zintu::ReturnLargeBlocksAtOnce(); // As the app does, so that what is measured of memory is the app's.
    testing::InitGoogleMock(&argc, argv);
    KeepTemporaryFilesInMemory();
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_QUICK_BACKEND", "software");
    qputenv("QT_MEDIA_BACKEND", "ffmpeg");
    const QGuiApplication application(argc, argv);
    defaultHandler = qInstallMessageHandler(FailOnQmlWarning);
    return RUN_ALL_TESTS();
}
