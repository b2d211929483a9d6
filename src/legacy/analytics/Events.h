/*
 * Declares the calls by which the app reports logins, reading and page visits. A title goes in as
 * plain text, and the helpers at the top turn titles, seconds and percentages into the few forms
 * that events use. Apart from `OnStart`, everything is static, so C++ callers need no instance.
 * None of the functions is invokable, so QML can create the element but not call them.
 */
#pragma once

#include "platform/runtime/SceneComponent.h"

namespace Zintu::Legacy {

/// The older generation's analytics, whose start also starts its authentication. Offline, an event is dropped.
class Events : public Zintu::SceneComponent {
    Q_OBJECT
    QML_ELEMENT

public:
    // These texts are inline statics, so all sources share one copy. They are built before `main`,
    // in no fixed order between sources, so another static initialiser must not read them.
    static inline const QString login_type_email = QStringLiteral("email");
    static inline const QString login_type_google = QStringLiteral("google");
    static inline const QString login_type_apple = QStringLiteral("apple");
    static inline const QString login_status_login = QStringLiteral("login");
    static inline const QString login_status_register = QStringLiteral("register");
    static inline const QString login_status_autoLogin = QStringLiteral("auto_login");
    static inline const QString login_status_logout = QStringLiteral("logout");

    /// Makes a title fit to be part of an event's name.
    static QString ToEvent(QString text);
    static QString BookEvent(const QString& name);
    static QString EpisodeEvent(const QString& name);
    static QString StoryEvent(const QString& name);
    // Chapters and stories share one form, so a change to `StoryEvent` changes both.
    static QString ChapterEvent(const QString& name) { return StoryEvent(name); }
    /// To the nearest 20 seconds, and at least 10.
    static int GetTimeEvent(double seconds);
    /// To the nearest 10, from 10 to 100.
    static int GetTapPercentEvent(int percent);

    static void EpisodeStartEvent(const QString& book, const QString& chapter);
    static void EpisodeResumeEvent(const QString& book, const QString& chapter);
    static void EpisodeCompleteEvent(const QString& book, const QString& chapter);
    static void EpisodeSessionEvent(const QString& book, const QString& chapter, double seconds);
    static void EpisodeTapsEvent(const QString& book, const QString& chapter, int percent);
    static void HeartEvent(const QString& book, const QString& chapter);
    static void ShareEvent(const QString& book, const QString& chapter);
    static void CommentEvent(const QString& book, const QString& chapter);
    static void ImpressionEvent(const QString& book);
    static void PageViewEvent(const QString& book);
    // The status comes first and the type second. Both are plain strings, so swapped arguments
    // still compile.
    static void AccountEvent(const QString& loginStatus, const QString& loginType);

protected:
    void OnStart() override;

private:
    static void SendAppFlyerCompleteEvent(const QString& book, const QString& chapter);
};

} // namespace Zintu::Legacy
