/*
 * Queues dialog requests and shows the front one until it is answered. Each request wraps its
 * typed callback in one that takes a QVariant, and goes through Enqueue. The view's answers all
 * end in Finish, which removes the front entry and then calls it back. An invalid QVariant stands
 * for a dismissal, and each wrapper turns it into its own empty value.
 */
#include "platform/desktop/DesktopDialogs.h"

#include "platform/services/Support.h"

#include <QClipboard>
#include <QDir>
#include <QGuiApplication>
#include <QMimeData>
#include <QRegularExpression>
#include <QStandardPaths>

#include <algorithm>

namespace Zintu {

QString DialogRequest::Heard() const
{
    // The group stops at the first slash, question mark, hash or space, so it holds the site
    // alone; the rest of the address is matched too, and so is not spoken.
    static const QRegularExpression address(QStringLiteral(R"(\bhttps?://([^/?#\s]+)\S*)"));
    return QString(message).replace(address, QStringLiteral("a link to \\1"));
}

void DesktopDialogs::Ask(const QString& title, const QString& message, const QStringList& buttons,
                         std::function<void(int)> pressed)
{
    Entry entry{{"alert", title, message, buttons}};
    // Dismissing an alert passes an invalid variant, which toInt makes 0, the same as pressing the
    // first button. Without a callback `done` stays empty, which Enqueue looks at.
    if (pressed)
        entry.done = [pressed = std::move(pressed)](const QVariant& button) { pressed(button.toInt()); };
    Enqueue(std::move(entry));
}

void DesktopDialogs::Share(const QString& title, const QString& text)
{
    QGuiApplication::clipboard()->setText(text);
    Enqueue({{"share", title, text}});
}

void DesktopDialogs::ShareFile(const QString& title, const QString& text, const QString& file)
{
    auto* copied = new QMimeData;
    copied->setText(text);
    copied->setUrls({QUrl::fromLocalFile(file)});
    QGuiApplication::clipboard()->setMimeData(copied);
    Enqueue({{"share", title, text + "\n\n" + file}});
}

void DesktopDialogs::PickImage(const QString& title, std::function<void(const QString&)> picked)
{
    // Set only once, so the next pick opens in the folder that was browsed last.
    if (m_folder.isEmpty()) {
        const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
        m_folder = QFileInfo(pictures).isDir() ? pictures : QDir::homePath();
    }
    Enqueue({{"gallery", title}, [picked = std::move(picked)](const QVariant& file) { picked(file.toString()); }});
}

void DesktopDialogs::ChooseAccount(const QString& provider, const QList<LocalAccount>& known,
                                   std::function<void(const std::optional<LocalAccount>&)> chosen)
{
    DialogRequest request{
        "account", "Local account chooser",
        QString("This stands in for %1 on this computer. Nothing is sent to %1, and no password is needed.")
            .arg(provider)};
    for (const LocalAccount& account : known)
        request.accounts.append(QVariantMap{{"name", account.name}, {"email", account.email}});
    Enqueue({request, [chosen = std::move(chosen)](const QVariant& account) {
                 chosen(account.isValid() ? std::optional(account.value<LocalAccount>()) : std::nullopt);
             }});
}

void DesktopDialogs::Press(int button)
{
    Finish("alert", button);
}

void DesktopDialogs::Browse(const QString& path)
{
    const QFileInfo target(QDir(m_folder), path);
    if (target.isFile()) {
        Pick(QUrl::fromLocalFile(target.absoluteFilePath()));
    } else if (target.isDir()) {
        // The canonical path resolves "..": going up from "/a/b" stores "/a", not "/a/b/..".
        m_folder = target.canonicalFilePath();
        emit folderChanged();
    }
}

void DesktopDialogs::Pick(const QUrl& file)
{
    Finish("gallery", file.toLocalFile());
}

bool DesktopDialogs::CanChoose(const QString& email) const
{
    return IsEmailAddress(email.trimmed());
}

void DesktopDialogs::Choose(const QString& name, const QString& email)
{
    // The lower-cased address is what LocalProvider files the account under, so typing it in other
    // capitals finds the same account.
    if (CanChoose(email))
        Finish("account", QVariant::fromValue(LocalAccount{name.trimmed(), email.trimmed().toLower()}));
}

void DesktopDialogs::Dismiss()
{
    // Only alerts carry buttons, so the other kinds can always be closed. With an empty queue the
    // kind is "", and Finish returns at once.
    if (const DialogRequest request = Current(); request.buttons.size() < 2)
        Finish(request.kind, {});
}

void DesktopDialogs::Enqueue(Entry entry)
{
    // Sent before the check for duplicates, so listeners hear of a request even when it is not
    // queued.
    emit requested(entry.request);

    // When ten requests fail for one reason, the user is told once.
    const auto isSame = [&](const Entry& waiting) { return waiting.request == entry.request; };
    // A request with a callback is never dropped, as its caller waits for an answer of its own.
    if (!entry.done && std::ranges::any_of(m_queue, isSame))
        return;

    m_queue.push_back(std::move(entry));
    // Only a first entry changes what is current; later ones wait their turn without a signal.
    if (m_queue.size() == 1)
        emit currentChanged();
}

void DesktopDialogs::Finish(const QString& kind, const QVariant& choice)
{
    // An answer meant for one kind of dialog cannot end one of another kind that has since come to
    // the front.
    if (m_queue.empty() || m_queue.front().request.kind != kind)
        return;
    // Taken out before the entry goes, and called last, so a callback that asks for another dialog
    // finds this one already gone.
    const auto done = std::move(m_queue.front().done);
    m_queue.pop_front();
    emit currentChanged();
    if (done)
        done(choice);
}

} // namespace Zintu
