#pragma once

#include "platform/runtime/Preferences.h"

#include <QStringList>

namespace Zintu {

/// What outlives a scene: the reading position, the flags of this run and the user's settings.
class AppState {
public:
    /// Gives every static, those of `Config` too, the value that it has when the app starts.
    static void Reset();

    // The reading position, which a screen hands to the reader.
    static inline QString currentStoryID;
    static inline QString currentSeasonID;
    static inline QString currentEpisodeID;
    static inline QString currentStoryName;
    static inline QString currentEpisodeName;
    static inline int blockIndex;
    static inline double progress;      ///< The episode's fill when it was opened, 0 to 1.
    static inline double storyProgress; ///< The story's fill, 0 to 1; 0 means never started.
    static inline bool isBackFromReadingScreen;

    // The user.
    static inline const QString testingID = QStringLiteral("0000");
    static inline bool IsLoggedIn;
    static inline bool IsNewUser; ///< The menu opens on the genre picker, once.
    static inline int age;
    static inline QStringList mystories; ///< The stories that the signed-in creator made.

    /// Whether the user has an account and the auth service agrees.
    static bool IsSignedIn();
    /// The user id of a guest.
    static QString GetID();

    // The new-user funnel.
    static inline bool newuser;
    static inline bool isOrganicUser;
    static inline int episodeCountForNewUser;

    // The target of the last link or push message, parked for the screen that opens it.
    static inline bool isAppOpenByAppflyer;
    static inline QString storyID;
    static inline QString seasonID;
    static inline QString episodeID;
    static inline int isLoaded; ///< How many links have been handled.
    static inline QString deepPath;
    static inline QString deepPathLeftToReader; ///< The home screen has routed it, and must not do so again.

    // This device's push token, and whether the user's document has it.
    static inline QString Token;
    static inline bool tokenUpdated;

    // The settings. `Preferences::changed` names one of these keys when its setting changes.
    static inline const QString DarkModeKey = QStringLiteral("dark");
    static inline const QString BrightnessKey = QStringLiteral("brightness");
    static inline const QString AutoPlayNextEpisodeKey = QStringLiteral("autoplay");
    static inline const QString AutoTapKey = QStringLiteral("autotap");
    static inline const QString FontSizeKey = QStringLiteral("font");
    static inline const QString MusicKey = QStringLiteral("music");
    static inline const QString SoundKey = QStringLiteral("sound");
    static inline const QString VolumeKey = QStringLiteral("volume");
    static inline const QString WifiOnlyKey = QStringLiteral("wifi");
    static inline const QString HDQualityKey = QStringLiteral("hd");
    static inline const QString SmartDownlaodKey = QStringLiteral("smart");

    static bool DarkMode() { return GetFlag(DarkModeKey, true); }
    static void SetDarkMode(bool on) { SetFlag(DarkModeKey, on); }
    static double Brightness() { return Preferences::Current().GetFloat(BrightnessKey, 1); }
    static void SetBrightness(double brightness) { Preferences::Current().SetFloat(BrightnessKey, brightness); }
    static bool AutoPlayNextEpisode() { return GetFlag(AutoPlayNextEpisodeKey, false); }
    static void SetAutoPlayNextEpisode(bool on) { SetFlag(AutoPlayNextEpisodeKey, on); }
    static bool AutoTap() { return GetFlag(AutoTapKey, true); }
    static void SetAutoTap(bool on) { SetFlag(AutoTapKey, on); }
    static int FontSize() { return Preferences::Current().GetInt(FontSizeKey, 50); }
    static void SetFontSize(int points) { Preferences::Current().SetInt(FontSizeKey, points); }
    static bool Music() { return GetFlag(MusicKey, true); }
    static void SetMusic(bool on) { SetFlag(MusicKey, on); }
    static bool Sound() { return GetFlag(SoundKey, true); }
    static void SetSound(bool on) { SetFlag(SoundKey, on); }
    static double Volume() { return Preferences::Current().GetFloat(VolumeKey, 1); }
    static void SetVolume(double volume) { Preferences::Current().SetFloat(VolumeKey, volume); }
    static bool WifiOnly() { return GetFlag(WifiOnlyKey, false); }
    static void SetWifiOnly(bool on) { SetFlag(WifiOnlyKey, on); }
    static bool HDQuality() { return GetFlag(HDQualityKey, true); }
    static void SetHDQuality(bool on) { SetFlag(HDQualityKey, on); }
    static bool SmartDownlaod() { return GetFlag(SmartDownlaodKey, true); }
    static void SetSmartDownlaod(bool on) { SetFlag(SmartDownlaodKey, on); }

    /// The step of the text size slider that stands for `size`.
    static int GetFontSizeSliderValue(int size);
    static int GetFontSizeOfSliderValue(double step);

    static QString GetEmail();
    static void SetEmail(const QString& email);
    /// Forgets the e-mail address.
    static void DeletePrefsData();

private:
    static bool GetFlag(const QString& key, bool fallback) { return Preferences::Current().GetInt(key, fallback) == 1; }
    static void SetFlag(const QString& key, bool on) { Preferences::Current().SetInt(key, on); }
};

} // namespace Zintu
