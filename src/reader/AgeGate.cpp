/*
 * Decides from the story's minimum age and the stored age whether reading may go on, and asks the
 * reader for what is missing. The questions are asynchronous: `RunAgeGate` returns while a dialog
 * is open, and copies of the callbacks in its handler carry on from there. A login or a refusal
 * changes the scene and calls neither callback.
 */
#include "reader/AgeGate.h"

#include "config/Config.h"
#include "config/Fields.h"
#include "core/dates/DatePicker.h"
#include "core/dialogs/AlertPopup.h"
#include "core/loading/SceneLoadingMenu.h"
#include "core/manager/AppManager.h"
#include "data/FirestoreManager.h"
#include "platform/services/Services.h"

namespace Zintu {

namespace {

void Refuse()
{
    Alert("Age restricted", "Sorry, this story is age restricted");
    SceneLoadingMenu::Current()->LoadScene(Config::Menu_Scene);
}

/// The cover may be gone by the time a later question is asked.
void PutOver(const QPointer<EpisodeLoadingScreen>& cover, QQuickItem* dialog)
{
    if (cover)
        cover->LieBehind(dialog);
}

void Ask(const QPointer<EpisodeLoadingScreen>& cover, const QString& title, const QString& message,
         const QString& okText, const Notice& onAccepted, const Notice& onDeclined)
{
    AlertPopup* popup = AppManager::Instance()->NewAlertPopup();
    PutOver(cover, popup);
    // Button 1 accepts; any other counts as going back.
    popup->Show(title, message, okText, "Back", [=](int button) { button == 1 ? onAccepted() : onDeclined(); });
}

void AskForDateOfBirth(const QPointer<EpisodeLoadingScreen>& cover, int minimumAge, const Notice& onPassed)
{
    DatePicker* picker = AppManager::Instance()->NewDatePicker();
    PutOver(cover, picker);
    picker->Show(DatePicker::Today(), [=](QDate date) {
        const QString dob = DatePicker::ToDobText(date);
        AppState::age = Config::GetAgeFromDob(dob);
        // The new age is judged here, without another pass through the gate. The date is sent on
        // below even if the reader was refused.
        AppState::age < minimumAge ? Refuse() : onPassed();
        FirestoreManager::UpdateUserDateOfBirth(Config::UserID, dob);
    });
}

} // namespace

void RunAgeGate(const DocumentMap& storyData, const QPointer<EpisodeLoadingScreen>& cover, const Notice& onPassed,
                const Notice& onDeclined)
{
    const int minimumAge = Fields::Int(storyData, Config::MinAge).value_or(0);
    // A story without a minimum counts as 0, which an unknown age of 0 meets. With a minimum of
    // 18, a user aged 20 passes here; of those signed in, 0 leads to the date question and 15 to a
    // refusal.
    if (Config::userType != Config::UserType::USER || AppState::age >= minimumAge)
        return onPassed();

    if (!AppState::IsSignedIn()) {
        const auto logIn = [] { SceneLoadingMenu::Current()->LoadScene(Config::Login_Scene); };
        Ask(cover, "Login required", "Login and date of birth required to read this story", "Login", logIn, onDeclined);
    } else if (AppState::age == 0) {
        const auto addDate = [=] { AskForDateOfBirth(cover, minimumAge, onPassed); };
        Ask(cover, "Age required", "Add date of birth to read this story", "Add", addDate, onDeclined);
    } else {
        Refuse();
    }
}

} // namespace Zintu
