/*
 * Holds the fixed texts from which `EventsManager` builds event names, parameter names and values.
 * They are inherited, so its methods use them unqualified. The texts go out as they stand, so
 * changing one changes what the analytics services receive, while renaming a constant does not.
 */
#pragma once

#include <QString>

namespace Zintu {

/// The words that analytics events are made of. `EventsManager` inherits them.
struct EventVocabulary {
    // Events and their parameters.
    static inline const QString eventName = QStringLiteral("inapp_event");
    // Besides being a constant of this struct, this is the key of the user's id in the event that
    // `ReportNthEpisode` sends to the attribution service.
    static inline const QString id_key = QStringLiteral("user_id");
    static inline const QString story_name_key = QStringLiteral("story_name");
    static inline const QString story_view_key = QStringLiteral("story_view");
    static inline const QString chapter_name_key = QStringLiteral("chapter_name");
    static inline const QString chapter_status_key = QStringLiteral("chapter_status");
    static inline const QString chapter_time_key = QStringLiteral("chapter_time");
    static inline const QString chapter_progress_key = QStringLiteral("chapter_progress");
    static inline const QString chapter_end_action_key = QStringLiteral("chapter_end_action");
    // This and the next one serve as parameter names under an event named after the story, each
    // with the value 1.
    static inline const QString browser_impression = QStringLiteral("browser_impression");
    static inline const QString detail_page_view = QStringLiteral("detail_page_view");

    // What happened to an episode.
    static inline const QString start = QStringLiteral("start");
    // The words of this group that `EventsManager` sends for an episode are values: the story
    // names the event and the episode names the parameter. `share` is also a parameter name, in
    // `ShareStoryEvent`.
    static inline const QString resume = QStringLiteral("resume");
    static inline const QString complete = QStringLiteral("complete");
    static inline const QString like = QStringLiteral("like");
    static inline const QString share = QStringLiteral("share");
    static inline const QString comment = QStringLiteral("comment");

    // Signing in.
    static inline const QString email_key = QStringLiteral("email");
    static inline const QString login_status_key = QStringLiteral("login_status");
    static inline const QString login_type_key = QStringLiteral("login_type");
    static inline const QString login_status_login = QStringLiteral("login");
    static inline const QString login_status_register = QStringLiteral("register");
    static inline const QString login_status_autoLogin = QStringLiteral("auto_login");
    static inline const QString login_status_logout = QStringLiteral("logout");
    // The same text as `email_key`, but there it names a parameter and here a way to sign in. The
    // two can change independently.
    static inline const QString login_type_email = QStringLiteral("email");
    static inline const QString login_type_google = QStringLiteral("google");
    static inline const QString login_type_apple = QStringLiteral("apple");

    // The new-user funnel.
    static inline const QString nux_start = QStringLiteral("start");
    static inline const QString nux_complete = QStringLiteral("complete");
    static inline const QString nux_continue = QStringLiteral("continue");
    // As a `regStatus` of `NUXRegisterEvent` these three become part of an event name: "skip"
    // gives "registration_skip". The text equals that of `start` and `nux_start`, so only the
    // event around it tells them apart.
    static inline const QString nux_reg_start = QStringLiteral("start");
    static inline const QString nux_reg_success = QStringLiteral("success");
    static inline const QString nux_reg_skip = QStringLiteral("skip");
    static inline const QString nux_bounce_home = QStringLiteral("home");
    static inline const QString nux_bounce_nextepisode = QStringLiteral("next_episode");
    static inline const QString nux_bounce_nextstory = QStringLiteral("next_story");
};

} // namespace Zintu
