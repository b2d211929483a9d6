/*
 * Runs the account service through sign-up, sign-in, refusals, deletion and provider sign-in, then
 * searches the log and the files on disk for secrets. The helpers wait for the service's callbacks
 * and return plain results, so each call in a test ends before the next begins. A restart as
 * another device starts with nobody signed in, while the accounts stay at the backend, and most
 * checks rest on that difference.
 */
#include "platform/contract/ContractTest.h"
#include "platform/services/SignInProviders.h"

#include <QCryptographicHash>
#include <QDirIterator>
#include <QSignalSpy>

namespace Zintu::Test {

using Code = Error::Code;

/// Keeps what is logged while it lives, and passes it on.
class LogRecorder {
public:
    // qInstallMessageHandler returns the handler it replaces, which is kept both for passing
    // messages on and for putting it back.
    LogRecorder() : m_previous(qInstallMessageHandler(Record)) { current = this; }
    ~LogRecorder()
    {
        // The old handler goes back before current is cleared, because Record dereferences current
        // without a check.
        qInstallMessageHandler(m_previous);
        current = nullptr;
    }
    Q_DISABLE_COPY_MOVE(LogRecorder)

    QString text;

private:
    // Qt takes a plain function as handler, so this is static and finds its recorder through
    // current. Only one recorder may therefore live at a time.
    static void Record(QtMsgType type, const QMessageLogContext& context, const QString& message)
    {
        current->text += message + '\n';
        current->m_previous(type, context, message);
    }

    static inline LogRecorder* current = nullptr;
    QtMessageHandler m_previous;
};

class AccountContract : public ContractTest {
protected:
    // Asks for the current services on each call, so a call after a restart reaches the service
    // that is current then.
    static Auth& Accounts() { return *Services::Current().auth; }

    static Result<AuthUser> Create(const QString& email, const QString& password)
    {
        return Await<AuthUser>([&](auto answer) { Accounts().CreateUser(email, password, answer); });
    }
    static Result<AuthUser> SignIn(const QString& email, const QString& password)
    {
        return Await<AuthUser>([&](auto answer) { Accounts().SignIn(email, password, answer); });
    }
    static Result<AuthUser> SignIn(const Credential& credential)
    {
        return Await<AuthUser>([&](auto answer) { Accounts().SignInWithCredential(credential, answer); });
    }

    // SignIn only starts the request, and Choose then answers the dialog as the user would. The
    // callback fills user by reference, so it must have run by the time Choose returns.
    Credential GoogleCredential(const QString& email)
    {
        GoogleUser user;
        Services::Current().google->SignIn({.requestIdToken = true}, [&](const auto& got) { user = ValueOf(got); });
        SystemDialogs().Choose("Ann Lee", email);
        return {Credential::Provider::Google, user.idToken};
    }

    // Apple is given the hex SHA-256 of the nonce, while the credential carries the nonce itself.
    // Whoever checks the token can hash the one and compare it with the other.
    Credential AppleCredential(const QString& email, const QByteArray& nonce)
    {
        AppleIdCredential apple;
        Services::Current().apple->SignIn(QCryptographicHash::hash(nonce, QCryptographicHash::Sha256).toHex(),
                                          [&](const auto& got) { apple = ValueOf(got); });
        SystemDialogs().Choose("Ann Lee", email);
        return {Credential::Provider::Apple, apple.identityToken, apple.authorizationCode, nonce};
    }
};

TEST_P(AccountContract, AnAccountSignsInOnAnotherDeviceAndIsRememberedThereUntilItSignsOut)
{
    const AuthUser ann = ValueOf(Create("ann@example.com", "pässword"));
    RestartAs("second");
    EXPECT_FALSE(Accounts().CurrentUser());

    // The spy is made after the restart, so that it watches the service that handles this sign-in.
    const QSignalSpy changes(&Accounts(), &Auth::stateChanged);
    // The address matches whatever its case, and the whole user must equal the one created on the
    // first device.
    EXPECT_EQ(ValueOf(SignIn("Ann@Example.com", "pässword")), ann);
    EXPECT_EQ(changes.size(), 1);

    // The remembered user has to come from the device itself here, whereas a new sign-in needs the
    // backend and fails.
    Restart({"--offline"});
    EXPECT_EQ(Accounts().CurrentUser(), ann);
    EXPECT_EQ(CodeOf(SignIn("ann@example.com", "pässword")), Code::Unavailable);
    // Signing out while offline must last, so the user is still gone once the app is back online.
    Accounts().SignOut();
    Restart();
    EXPECT_FALSE(Accounts().CurrentUser());
}

TEST_P(AccountContract, ARefusalSaysWhyAndLeavesTheUserSignedIn)
{
    const AuthUser ann = ValueOf(Create("ann@example.com", "password"));

    EXPECT_EQ(CodeOf(Create("ANN@example.com", "another")), Code::AlreadyExists);
    EXPECT_EQ(CodeOf(Create("bob", "password")), Code::InvalidArgument);
    // Five characters are too few for a password.
    EXPECT_EQ(CodeOf(Create("bob@example.com", "12345")), Code::InvalidArgument);
    EXPECT_EQ(CodeOf(SignIn("ann@example.com", "Password")), Code::Denied);
    EXPECT_EQ(CodeOf(SignIn("bob@example.com", "password")), Code::NotFound);
    EXPECT_EQ(Accounts().CurrentUser(), ann);
}

TEST_P(AccountContract, ADeletedAccountIsSignedOutAndGone)
{
    const auto remove = [](auto answer) { Accounts().DeleteCurrentUser(answer); };
    const auto reset = [](auto answer) { Accounts().SendPasswordResetEmail("ann@example.com", answer); };
    ValueOf(Create("ann@example.com", "password"));
    // The reset works while the account exists, so the NotFound below comes from the deletion.
    ValueOf(Await(reset));

    ValueOf(Await(remove));
    EXPECT_FALSE(Accounts().CurrentUser());
    EXPECT_EQ(CodeOf(SignIn("ann@example.com", "password")), Code::NotFound);
    EXPECT_EQ(CodeOf(Await(reset)), Code::NotFound);
    // With nobody signed in there is no account to delete, which counts as Denied.
    EXPECT_EQ(CodeOf(Await(remove)), Code::Denied);
}

TEST_P(AccountContract, AProvidersAccountIsTheSameOnEveryDevice)
{
    const AuthUser google = ValueOf(SignIn(GoogleCredential("ann@example.com")));
    const AuthUser apple = ValueOf(SignIn(AppleCredential("lee@example.com", "first nonce")));
    EXPECT_EQ(google.displayName, "Ann Lee");
    EXPECT_NE(google.uid, apple.uid);

    RestartAs("second");
    EXPECT_EQ(ValueOf(SignIn(GoogleCredential("ann@example.com"))), google);
    // Another nonce gives another hash, yet the account must stay the same.
    EXPECT_EQ(ValueOf(SignIn(AppleCredential("lee@example.com", "second nonce"))), apple);
    // An account made through a provider has no password, and an empty one must not open it.
    EXPECT_FALSE(SignIn("ann@example.com", "").Ok());
    EXPECT_FALSE(SignIn(Credential{.idToken = "nonsense"}).Ok());
}

TEST_P(AccountContract, NoFileOrLogHoldsASecretAndOnlyItsOwnerReadsTheRememberedUser)
{
    const LogRecorder log;
    const Credential google = GoogleCredential("lee@example.com");
    ValueOf(SignIn(google));
    const AuthUser ann = ValueOf(Create("ann@example.com", "plain-to-see"));
    // The wrong password contains the right one, so a single search finds either of them in the
    // log.
    EXPECT_FALSE(SignIn("ann@example.com", "plain-to-see-not").Ok());
    RestartAs("second");
    ValueOf(SignIn("ann@example.com", "plain-to-see"));

    // Every JSON web token, such as Firebase's id and refresh tokens, begins with "eyJ".
    for (const QString& secret : {QString("plain-to-see"), google.idToken, QString("eyJ")})
        EXPECT_FALSE(log.text.contains(secret)) << secret.toStdString() << " in\n" << log.text.toStdString();

    // Counts the device files that mention Ann's uid. She signs in on two devices and never signs
    // out, so two are expected, and the count also proves that the permission check below did run.
    int remembering = 0;
    for (QDirIterator files(TempPath("."), QDir::Files, QDirIterator::Subdirectories); files.hasNext();) {
        QFile file(files.next());
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray content = file.readAll();
        EXPECT_FALSE(content.contains("plain-to-see")) << file.fileName().toStdString();
        if (file.fileName().contains("/devices/") && content.contains(ann.uid.toUtf8())) {
            ++remembering;
            // Fails if either bit is set: mode 0600 passes, 0640 does not.
            EXPECT_FALSE(file.permissions().testAnyFlags(QFile::ReadGroup | QFile::ReadOther));
        }
    }
    EXPECT_EQ(remembering, 2);
}

RUN_ON_EVERY_BACKEND(AccountContract);

} // namespace Zintu::Test
