#include "accounts/AccountsTest.h"
#include "support/ScreenReading.h"

#include <QAccessible>

namespace Zintu::Test {

using namespace testing;

namespace {

/// A form with password fields, the way a reader reaches it.
struct PasswordForm {
    const char* name;
    QString scene;
    QStringList open;
    QStringList fields; // Its password fields, in order.
};

void PrintTo(const PasswordForm& form, std::ostream* out)
{
    *out << form.name;
}

} // namespace

class PasswordsUnsaid : public WithScreenReader<AccountsTest>, public WithParamInterface<PasswordForm> {};

TEST_P(PasswordsUnsaid, AFieldIsNamedOnceAndGivesOnlyDots)
{
    const QString secret = "never-say-me";
    phone->Open(GetParam().scene);
    phone->Wait(1);
    Walk(GetParam().open);
    for (const QString& field : GetParam().fields) {
        phone->Tap(field);
        phone->Type(secret);
    }
    phone->Wait(0.5);

    for (const QString& said : Said())
        EXPECT_THAT(said.toStdString(), Not(HasSubstr(secret.toStdString())));
    for (const QString& field : GetParam().fields) {
        EXPECT_EQ(Reachable().count(field), 1) << field.toStdString() << ": no labels besides the field's own name";
        QAccessibleInterface* node = NodeNamed(Tree(), field);
        ASSERT_TRUE(node) << field.toStdString();
        EXPECT_EQ(node->role(), QAccessible::EditableText);
        EXPECT_TRUE(node->state().passwordEdit);
        EXPECT_EQ(node->text(QAccessible::Value), QString(secret.size(), QChar(u'●')));
        ASSERT_TRUE(node->textInterface());
        EXPECT_EQ(node->textInterface()->characterCount(), secret.size());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Forms, PasswordsUnsaid,
    Values(PasswordForm{"LogIn", "LoginScene", {"Log in"}, {"Password"}},
           PasswordForm{"SignUp", "LoginScene", {"Sign up with e-mail"}, {"Password", "Confirm password"}},
           PasswordForm{"OlderLogIn", "OlderScene", {"Log in"}, {"Password"}},
           PasswordForm{"OlderSignUp", "OlderScene", {"Sign up with e-mail"}, {"Password", "Confirm password"}}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace Zintu::Test
