#pragma once

#include "platform/services/Dialogs.h"

#include <QObject>
#include <QQmlEngine>
#include <QUrl>
#include <QVariant>

#include <deque>
#include <optional>

namespace Zintu {

/// An account that the local chooser offers in place of Google's or Apple's.
struct LocalAccount {
    QString name;
    QString email;
};

/// What one dialog shows.
struct DialogRequest {
    Q_GADGET
    QML_ANONYMOUS
    Q_PROPERTY(QString kind MEMBER kind)
    Q_PROPERTY(QString title MEMBER title)
    Q_PROPERTY(QString message MEMBER message)
    Q_PROPERTY(QStringList buttons MEMBER buttons)
    Q_PROPERTY(QVariantList accounts MEMBER accounts)
    Q_PROPERTY(QString heard READ Heard)

public:
    /// The message as a screen reader hears it: each web address as the site it leads to, not letter by letter.
    QString Heard() const;

    QString kind; ///< "alert", "share", "gallery" or "account"; "" when there is no dialog.
    QString title;
    QString message;
    QStringList buttons;
    QVariantList accounts; ///< Maps of "name" and "email".

    bool operator==(const DialogRequest&) const = default;
};

/// The queue of the system's dialogs. A view shows the `current` one, and ends it by one of the invokables.
class DesktopDialogs : public QObject, public Dialogs {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The app makes the one queue of dialogs.")
    Q_PROPERTY(Zintu::DialogRequest current READ Current NOTIFY currentChanged)
    Q_PROPERTY(QString folder MEMBER m_folder NOTIFY folderChanged) ///< The one that the gallery shows.
    Q_PROPERTY(QUrl folderUrl READ FolderUrl NOTIFY folderChanged)

public:
    void Ask(const QString& title, const QString& message, const QStringList& buttons,
             std::function<void(int)> pressed) override;
    /// Copies the text, and shows it.
    void Share(const QString& title, const QString& text) override;
    /// Copies the text together with the file, and shows where the file is.
    void ShareFile(const QString& title, const QString& text, const QString& file) override;
    void PickImage(const QString& title, std::function<void(const QString&)> picked) override;
    /// `chosen` receives one of `known`, a new account, or none when the user closes the chooser.
    void ChooseAccount(const QString& provider, const QList<LocalAccount>& known,
                       std::function<void(const std::optional<LocalAccount>&)> chosen);

    DialogRequest Current() const { return m_queue.empty() ? DialogRequest() : m_queue.front().request; }
    QUrl FolderUrl() const { return QUrl::fromLocalFile(m_folder); }

    Q_INVOKABLE void Press(int button);
    /// Goes from the gallery's folder to another, or picks a file. A path that leads nowhere does nothing.
    Q_INVOKABLE void Browse(const QString& path);
    void Pick(const QUrl& file);
    Q_INVOKABLE bool CanChoose(const QString& email) const;
    Q_INVOKABLE void Choose(const QString& name, const QString& email);
    /// Closes the dialog without a choice. An alert that offers a choice stays.
    Q_INVOKABLE void Dismiss();

signals:
    void requested(const Zintu::DialogRequest& request);
    void currentChanged();
    void folderChanged();

private:
    struct Entry {
        DialogRequest request;
        std::function<void(const QVariant&)> done; ///< Receives nothing when the dialog was dismissed.
    };

    void Enqueue(Entry entry);
    void Finish(const QString& kind, const QVariant& choice);

    std::deque<Entry> m_queue;
    QString m_folder;
};

} // namespace Zintu
