#pragma once

#include "config/Vocabulary.h"

#include <QColor>
#include <QDateTime>
#include <QObject>
#include <QSizeF>
#include <QVariant>

namespace Zintu {

/// The app's vocabulary, who the current user is, and the small helpers that every screen uses.
class Config : public Vocabulary {
    Q_GADGET

public:
    enum class FileType { NONE, IMAGE, GIF, VIDEO, TXT, AUDIO };
    enum class IconType { ICON, RECT, RECT2X, COVER };
    enum class UserType { ADMIN, CREATOR, USER };
    enum class Quality { HD, SD };
    Q_ENUM(FileType)
    Q_ENUM(IconType)
    Q_ENUM(UserType)

    static constexpr int CurrentAndroidAppVerison = 23;
    static constexpr int CurrentiOSAppVerison = 82;
    static constexpr int CurrentEditorAppVerison = 1;

    static constexpr QColor MainColor{255, 115, 0};
    static constexpr int CoverPageWeight = 1;
    static constexpr int StoryCompleteWeight = 20;
    static constexpr Quality Selected_Quality = Quality::HD;

    // The current user. `AppState::Reset` gives these their start values.
    static inline QString UserID; ///< The account's id, or the device's for a guest.
    static inline QString UserName;
    static inline QString profileImageLink;
    static inline UserType userType = UserType::USER;
    static inline QString userTypeString;

    static void SetUserType(const QString& text);
    /// Whether a user of this type may see a story of this status.
    static bool isAccessable(const QString& status, UserType type, const QString& storyID);
    static QString GetFirstName(const QString& fullName);
    static QString GetLastName(const QString& fullName);

    // Files.
    static FileType GetFileType(const QString& path);
    static bool IsImageFile(const QString& extension);
    static bool IsGifFile(const QString& extension);
    static bool IsVideoFile(const QString& extension);
    static bool IsAudioFile(const QString& extension);
    static bool IsTextFile(const QString& extension);
    static bool isLoop(const QString& url);
    static QString GetIconName(IconType iconType);
    static QString GetBucketPath();
    static QString GetCurrentQualityPath(const QString& path);
    static QString GetFilePath(const QString& path);

    // The platform.
    static inline QSizeF CanvasSize{0, 0}; ///< Kept current by the window.
    /// In pixels on Android, in canvas units on iOS, and 0 elsewhere.
    static int KeyboardHeight();
    static QString GetPlatformString();
    static int GetCurrentAppVerions();
    static QString GetLink();
    static void OpenAppMarket();
    /// Whether the sign-in screens offer Google's button (Android) and Apple's (iOS): only on that platform, and only
    /// where something can answer it, so that no button is left that does nothing.
    static bool OffersGoogleSignIn();
    static bool OffersAppleSignIn();

    // Texts. A text that is listed gives one element for each character.
    static QStringList ToStringList(const QVariant& value);
    static QStringList ToStringArray(const QVariant& value) { return ToStringList(value); }
    static QString DictionaryToString(const QVariantMap& map);
    static QString DictionaryToString(const QMap<QString, QString>& map);
    /// A text that is no number comes back unchanged.
    static QString GetNumberWithComma(const QString& text);
    static QString CleanString(const QString& text);

    /// Turns the markup of a message into rich text, by the four steps that follow.
    static QString ApplyDecoration(const QString& text);
    static QString Coloring(QString text);
    static QString Bold(QString text);
    static QString Italic(QString text);
    static QString LineBreak(QString text);

    // Dates.
    static QString TimeAgo(const QDateTime& time);
    /// The day that a text such as "5-3-1999" names; invalid when it names none.
    static QDate ParseDob(const QString& dateText);
    /// 0 for a text that is no date, and for a date in the future.
    static int GetAgeFromDob(const QString& dateText);

    // Bits.
    static int GetTotalBinaryNumbers(int n);
    static QString ToBinary(int n);
    static int GetIndexOfFirstBitFromRight(const QString& digits);
};

} // namespace Zintu
