#pragma once

#include "config/AppState.h"
#include "config/Config.h"
#include "support/AppTest.h"

namespace Zintu::Test {

/// A test that goes through the account screen as a person would.
class AccountsTest : public SampleTest {
protected:
    static inline const QString password = "read-with-zintu";

    /// Long enough for a chain of scene changes.
    void LetScenesLoad() { phone->Wait(0.25); }

    void Launch()
    {
        phone->Open("LoginScene");
        LetScenesLoad();
    }

    void TapAndWait(const QString& label)
    {
        phone->Tap(label);
        LetScenesLoad();
    }

    /// Fills a form from its first field on, with the Return key after each text.
    void Fill(const QString& firstField, const QStringList& texts)
    {
        phone->Tap(firstField);
        for (const QString& text : texts) {
            phone->Press(Qt::Key_A, Qt::ControlModifier);
            phone->Press(Qt::Key_Delete);
            phone->Type(text);
            phone->Press(Qt::Key_Return);
        }
        LetScenesLoad();
    }

    void LogIn(const QString& email = "reader@zintu.example")
    {
        phone->Tap("Log in");
        Fill("E-mail", {email, password});
    }

    /// Signs up as far as the name question, with no date of birth.
    void Register()
    {
        phone->Tap("Sign up with e-mail");
        Fill("E-mail", {"ada@example.com", password, password});
        DismissAlerts();
        phone->Tap("Skip");
    }

    void DismissAlerts()
    {
        while (!SystemDialogs().Current().kind.isEmpty())
            SystemDialogs().Dismiss();
    }

    static QString Me() { return "users/" + Config::UserID; }
    static QString Guest() { return "users/" + AppState::GetID(); }
};

} // namespace Zintu::Test
