/*
 * Gives the app's global state its start values and converts between font sizes and slider steps.
 * `Reset` reads the settings and the device, so `Services` has to be in place before it runs. It
 * leaves the stored `Preferences` alone, so settings such as dark mode survive it.
 */
#include "config/AppState.h"

#include "config/Config.h"
#include "platform/services/Auth.h"
#include "platform/services/Device.h"
#include "platform/services/Services.h"

namespace Zintu {

namespace {

constexpr int SmallestFontSize = 30;
constexpr int FontSizeStep = 10;

} // namespace

void AppState::Reset()
{
    // Starts out as a guest; an account's id replaces this later, so a `Reset` after that would
    // undo it.
    Config::UserID = GetID();
    Config::UserName = "Zintu";
    Config::profileImageLink.clear();
    Config::SetUserType(Config::UserType_User);
    Config::CanvasSize = {0, 0};

    const Settings& settings = Services::Current().settings;
    currentStoryID = settings.firstStoryId;
    currentSeasonID = settings.firstSeasonId;
    currentEpisodeID = settings.firstEpisodeId;
    currentStoryName = currentEpisodeName = "";
    blockIndex = 0;
    progress = storyProgress = 0;
    isBackFromReadingScreen = false;

    IsLoggedIn = IsNewUser = false;
    age = 0;
    mystories.clear();

    newuser = false;
    isOrganicUser = true;
    episodeCountForNewUser = 1;

    isAppOpenByAppflyer = false;
    storyID = seasonID = episodeID = deepPath = deepPathLeftToReader = "";
    isLoaded = 0;

    Token = "";
    tokenUpdated = false;
}

bool AppState::IsSignedIn()
{
    // The flag alone is not enough: callers dereference `CurrentUser()` once this returns true.
    return IsLoggedIn && Services::Current().auth->CurrentUser();
}

QString AppState::GetID()
{
    const Device& device = *Services::Current().device;
    return device.IsEditor() ? testingID : device.UniqueId();
}

int AppState::GetFontSizeSliderValue(int size)
{
    // Size 50 is step (50 - 30) / 10 = 2. Sizes between two steps go to the lower one, so 57 is
    // step 2 as well.
    return (size - SmallestFontSize) / FontSizeStep;
}

int AppState::GetFontSizeOfSliderValue(double step)
{
    // The fraction of a step is cut off before scaling: 2.9 counts as 2 and gives 50.
    return int(step) * FontSizeStep + SmallestFontSize;
}

QString AppState::GetEmail()
{
    return Preferences::Current().GetString(Config::Email);
}

void AppState::SetEmail(const QString& email)
{
    Preferences::Current().SetString(Config::Email, email);
}

void AppState::DeletePrefsData()
{
    Preferences::Current().DeleteKey(Config::Email);
}

} // namespace Zintu
