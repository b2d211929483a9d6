#pragma once

#include <QStringList>

#include <functional>

namespace Zintu {

/// The system's own dialogs. They stand above every scene, and outlive the scene that opened them.
class Dialogs {
public:
    virtual ~Dialogs() = default;

    /// An alert with one button, "OK".
    void Alert(const QString& title, const QString& message) { Ask(title, message, {"OK"}, {}); }
    /// An alert with the given buttons. `pressed`, if any, receives the position of the chosen one, from 0.
    virtual void Ask(const QString& title, const QString& message, const QStringList& buttons,
                     std::function<void(int)> pressed) = 0;

    virtual void Share(const QString& title, const QString& text) = 0;
    virtual void ShareFile(const QString& title, const QString& text, const QString& file) = 0;
    /// Opens the gallery. `picked` receives the picture's local path, or "" when the user chose none.
    virtual void PickImage(const QString& title, std::function<void(const QString&)> picked) = 0;
};

} // namespace Zintu
