/*
 * Loads the QML window, handing it the dialogs and the safe-area insets, and on the way out closes
 * the stage, hides the window and waits a bounded time for pending work.
 */
#include "app/Application.h"

#include "platform/runtime/Stage.h"
#include "platform/services/Device.h"
#include "platform/services/Dialogs.h"
#include "platform/services/Services.h"

namespace Zintu {

namespace {
constexpr std::chrono::seconds longestWaitOnQuit(10);
}

Application::Application()
{
    m_engine.addImportPath("qrc:/qml");

    const QMargins insets = Services::Current().device->SafeAreaInsets();
    auto* dialogs = dynamic_cast<QObject*>(Services::Current().dialogs.get());
    QQmlComponent main(&m_engine, QUrl("qrc:/qml/Zintu/App/Main.qml"));
    m_window.reset(qobject_cast<QQuickWindow*>(main.createWithInitialProperties(
        {{"dialogs", QVariant::fromValue(dialogs)}, {"safeTop", insets.top()}, {"safeBottom", insets.bottom()}})));
    // Null has two causes: the QML failed to load, or its root is not a QQuickWindow. In the
    // second case errorString may be empty.
    if (!m_window)
        qFatal("The window does not load: %s", qPrintable(main.errorString()));
    m_window->show();
}

Application::~Application()
{
    // The window and the engine still exist here, since members are destroyed only after this
    // body.
    Stage::Current().Close();
    m_window->hide();
    if (!PendingWork::Finish(longestWaitOnQuit))
        qWarning() << "Quitting before every request was answered.";
}

} // namespace Zintu
