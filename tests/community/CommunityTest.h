#pragma once

#include "config/AppState.h"
#include "config/Config.h"
#include "support/AppTest.h"

namespace Zintu::Test {

MATCHER(IsFailure, "is an alert titled \"Failed\"")
{
    return arg.startsWith("Failed: ");
}

/// A test among a few users, in which "me" is the current one and a guest until `SignIn`.
class CommunityTest : public AppTest {
protected:
    void SetUp() override
    {
        AppTest::SetUp();
        Config::UserID = "me";
        AppState::currentStoryID = "s1";
        AppState::currentSeasonID = "se1";
        AppState::currentEpisodeID = "e1";
        AppState::currentStoryName = "Skerrow";
        Put("stories/s1", {{"name", "Skerrow"}, {"reviews", 0}, {"creator", "ann"}, {"status", "publish"}});
        Put("users/me", {{"first_name", "Mia"}, {"token", "my-token"}});
        Put("users/ann",
            {{"first_name", "Ann"}, {"last_name", "Lee"}, {"token", "ann-token"}, {"user_type", "creator"}});
        Put("users/bob", {{"first_name", "Bob"}});
    }

    void SignIn()
    {
        SignUp();
        AppState::IsLoggedIn = true;
    }

    /// Stores a comment that is newer than all before it.
    void PutComment(const QString& path, const QString& author, const QString& text,
                    const std::optional<QString>& parent = "")
    {
        DocumentMap comment{{"user_id", author}, {"text", text}, {"time", clock.Now().addSecs(++m_comments - 3600)}};
        if (parent)
            comment["parent_id"] = *parent;
        Put(path, comment);
    }

    /// As the server does that answers, after a silence, otherwise than the device's copy did.
    void AnswerLate()
    {
        emit Services::Current().documents->answeredLate();
        phone->Wait(1);
    }

    void Send(const QString& text)
    {
        // The field, named for what it writes.
        const QStringList replying = phone->Labels().filter(QRegularExpression("^Reply to .+$"));
        phone->Tap(replying.isEmpty() ? "Write a comment" : replying.first());
        phone->Type(text);
        phone->Tap("Send");
        phone->Wait(0.5);
    }

    /// The arguments of the calls of "sendNotification".
    QList<QVariantMap> Notifications() const
    {
        QList<QVariantMap> sent;
        for (const Request& request : faults.Requests(Op::Call, "sendNotification"))
            sent.append(request.data);
        return sent;
    }

    static QVariantMap Notification(const QString& title, const QString& text, const QString& userId,
                                    const QStringList& tokens, const QString& path)
    {
        return {{"title", title}, {"text", text}, {"userId", userId}, {"tokens", tokens}, {"deep_path", path}};
    }

private:
    int m_comments = 0;
};

} // namespace Zintu::Test
