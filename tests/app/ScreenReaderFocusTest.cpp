#include "accounts/AccountsTest.h"
#include "support/ScreenReading.h"

#include <QAccessible>

namespace Zintu::Test {

using namespace testing;

namespace {

/// Presses through the tree, then where the screen reader is once the screen has come to rest.
struct FocusCase {
    const char* name;
    QString scene;
    QStringList presses;
    QString focused; // Its name, or how that begins.
};

void PrintTo(const FocusCase& focusCase, std::ostream* out)
{
    *out << focusCase.name;
}

} // namespace

class FocusAfterAPress : public WithScreenReader<AccountsTest>, public WithParamInterface<FocusCase> {};

TEST_P(FocusAfterAPress, GoesWhereTheReaderLooksNext)
{
    if (GetParam().scene == "MenuScene") {
        OpenSearchedHome();
    } else {
        phone->Open(GetParam().scene);
    }
    phone->Wait(2);
    for (const QString& name : GetParam().presses) {
        PressNode(name);
        phone->Wait(1);
    }
    phone->Wait(2);
    EXPECT_THAT(Focused().toStdString(), StartsWith(GetParam().focused.toStdString()));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FocusAfterAPress,
    Values(
        // Back to what raised the cover.
        FocusCase{"ShareSheet", "MenuScene", {"Rain Check", "Share", "OK"}, "Share"},
        FocusCase{
            "GuestComment", "MenuScene", {"Rain Check", "Reviews (1)", "Write a comment", "Cancel"}, "Write a comment"},
        // Into what a press brings.
        FocusCase{"LogIn", "LoginScene", {"Log in"}, "Back"},
        FocusCase{"SignUp", "LoginScene", {"Sign up with e-mail"}, "Back"},
        FocusCase{"Reviews", "MenuScene", {"Rain Check", "Reviews (1)"}, "Priya Raman"},
        FocusCase{"Episodes", "MenuScene", {"Rain Check", "Reviews (1)", "Episodes (2)"}, "Season 1"},
        FocusCase{"ProfileSeries", "MenuScene", {"Rain Check", "Odile Ferrant", "Series"}, "Rain Check"},
        FocusCase{"ProfileActivity",
                  "MenuScene",
                  {"Rain Check", "Odile Ferrant", "Activity (1)"},
                  "Odile Ferrant   Gerald is real"},
        FocusCase{"OlderExplore", "OlderMenuScene", {"Explore"}, "Library"},
        FocusCase{"OlderTop", "OlderMenuScene", {"Top"}, "Top Stories"}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace Zintu::Test
