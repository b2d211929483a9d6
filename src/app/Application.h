#pragma once

#include <QQmlEngine>
#include <QQuickWindow>

#include <memory>

namespace Zintu {

/// The app's window with the stage in it. The clock, the preferences and the services must outlive it.
class Application {
public:
    Application();
    /// Leaves the scene as a user would, and waits for the writes that are under way.
    ~Application();
    Q_DISABLE_COPY_MOVE(Application)

    QQmlEngine& Engine() { return m_engine; }
    QQuickWindow& Window() { return *m_window; }

private:
    QQmlEngine m_engine;
    std::unique_ptr<QQuickWindow> m_window;
};

} // namespace Zintu
