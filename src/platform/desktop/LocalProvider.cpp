/*
 * Keeps one provider's accounts in a JSON file and signs in through the account dialog. Choose
 * adds a new account and marks it as signed in, while SignOut and Forget undo that; each change is
 * saved at once. Being signed in is just an address, which counts only while the list of names has
 * it.
 */
#include "platform/desktop/LocalProvider.h"

#include "platform/services/Support.h"

namespace Zintu {

LocalProvider::LocalProvider(const QString& name, const QString& dataFolder, std::shared_ptr<DesktopDialogs> dialogs)
    : m_name(name), m_file(dataFolder + '/' + name.toLower() + "-accounts.json"), m_dialogs(std::move(dialogs))
{
    const QJsonObject state = LoadState(m_file);
    const QJsonObject names = state["names"].toObject();
    for (const QString& email : names.keys())
        m_names.insert(email, names[email].toString());
    m_signedIn = state["signedIn"].toString();
}

void LocalProvider::Choose(Answer<Choice> answer)
{
    if (!IsOffered())
        return AnswerLater(std::move(answer), Error{Error::Code::Unavailable, m_name + " sign-in needs a phone."});

    QList<LocalAccount> known;
    for (const auto& [email, name] : m_names.asKeyValueRange())
        known.append({name, email});
    m_dialogs->ChooseAccount(m_name, known, [this, answer](const std::optional<LocalAccount>& account) {
        if (!account)
            return answer(Error{Error::Code::Cancelled, "The sign-in was cancelled."});
        // Must be read before the insert below, after which every address would be known.
        const bool isFirst = !m_names.contains(account->email);
        if (isFirst)
            m_names.insert(account->email, account->name);
        m_signedIn = account->email;
        Save();
        // The address is in the list by now, so SignedIn has a value. It carries the saved name:
        // an account saved as "Ann" and typed again as "Bob" answers as "Ann".
        answer(Choice{*SignedIn(), isFirst});
    });
}

QString LocalProvider::TokenOf(const LocalAccount& account, const QString& nonce) const
{
    // The provider's name in front keeps one address at Google and at Apple two different
    // subjects.
    QJsonObject claims{{"sub", m_name + ':' + account.email}, {"email", account.email}, {"name", account.name}};
    if (!nonce.isEmpty())
        claims.insert("nonce", nonce);
    return QString::fromUtf8(QJsonDocument(claims).toJson(QJsonDocument::Compact));
}

std::optional<LocalAccount> LocalProvider::SignedIn() const
{
    if (!m_names.contains(m_signedIn))
        return std::nullopt;
    return LocalAccount{m_names[m_signedIn], m_signedIn};
}

void LocalProvider::SignOut()
{
    m_signedIn.clear();
    Save();
}

void LocalProvider::Forget()
{
    // Has to come before SignOut, which clears the address needed here. Choosing that account
    // again then counts as the first time.
    m_names.remove(m_signedIn);
    SignOut();
}

void LocalProvider::Save() const
{
    QJsonObject names;
    for (const auto& [email, name] : m_names.asKeyValueRange())
        names.insert(email, name);
    SaveState(m_file, {{"names", names}, {"signedIn", m_signedIn}});
}

} // namespace Zintu
