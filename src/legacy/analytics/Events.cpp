/*
 * Turns what the reader does into analytics events. Most chapter actions go out twice, once under
 * a name made from the book and once as the common in-app event with the device's id; `LogChapter`
 * and `LogView` build such pairs. Names pass through `ToEvent` and are cut to a fixed length, and
 * times and percentages are rounded to coarse steps. `OnStart` also starts the account manager,
 * whose sign-ins come back here as account events.
 */
#include "legacy/analytics/Events.h"

#include "config/AppState.h"
#include "legacy/account/AccountManager.h"
#include "legacy/hub/Manager.h"
#include "platform/services/Analytics.h"
#include "platform/services/Attribution.h"
#include "platform/services/Device.h"
#include "platform/services/Services.h"

namespace Zintu::Legacy {

namespace {

constexpr int longestName = 40;
const QString eventName = "inapp_event";
const QString id_key = "id";
const QString story_name_key = "story_name";
const QString chapter_status_key = "chapter_status";
const QString chapter_end_action_key = "chapter_end_action";
const QString complete = "complete";

/// A remainder of exactly half a step rounds down.
int RoundTo(int step, int value)
{
    // With a step of 20, 30 gives 39 / 20 * 20 = 20, while 31 gives 40. The division must come
    // before the multiplication, since it drops the remainder.
    return (value + step / 2 - 1) / step * step;
}

void Log(const QString& name, const QVariantMap& parameters)
{
    // An event raised while offline is dropped here, not kept for later.
    if (IsOnlineByLastProbe())
        Services::Current().analytics->LogEvent(name, parameters);
}

QString DeviceId()
{
    return Services::Current().device->UniqueId();
}

QVariantMap ChapterValues(const QString& book, const QString& chapter, const QString& key, const QVariant& value)
{
    return {{id_key, DeviceId()},
            {story_name_key, Events::StoryEvent(book)},
            {"chapter_name", Events::ChapterEvent(chapter)},
            {key, value}};
}

/// Sends the book's own event and the in-app event, which carry the same value unless `inBook` gives another.
void LogChapter(const QString& book, const QString& chapter, const QString& key, const QVariant& value,
                const QVariant& inBook = {})
{
    // The chapter is the parameter's name here, but a value in the in-app event. A like, for
    // instance, is sent as "heart" under the book and as "like" in the other.
    Log(Events::BookEvent(book), {{Events::EpisodeEvent(chapter), inBook.isValid() ? inBook : value}});
    Log(eventName, ChapterValues(book, chapter, key, value));
}

void LogView(const QString& book, const QString& view)
{
    Log(Events::BookEvent(book), {{view, 1}});
    Log(eventName, {{id_key, DeviceId()}, {story_name_key, Events::StoryEvent(book)}, {"story_view", view}});
}

} // namespace

void Events::OnStart()
{
    Services::Current().analytics->SetCollectionEnabled(true);
    // Offline too, so that a remembered user reaches the saved catalogue.
    AccountManager::Instance()->InitializeFirebase();
}

QString Events::ToEvent(QString text)
{
    // Digits go first, since removing them can bare a space at either end: "Chapter 12" becomes
    // "chapter_" and then "chapter". Chapters that differ only in their number therefore share a
    // name. One underscore at most is taken from each end, so "3 - Home" gives "__home".
    text.removeIf([](QChar character) { return character.isDigit(); });
    text = text.toLower().replace(' ', '_').replace('-', '_');
    if (text.startsWith('_'))
        text.remove(0, 1);
    if (text.size() > 1 && text.endsWith('_'))
        text.chop(1);
    return text;
}

QString Events::BookEvent(const QString& name)
{
    // The prefix counts towards the 40 characters, so 35 are left for the book, and 32 for a
    // chapter after "episode_".
    return ToEvent(name).prepend("book_").left(longestName);
}

QString Events::EpisodeEvent(const QString& name)
{
    return ToEvent(name).prepend("episode_").left(longestName);
}

QString Events::StoryEvent(const QString& name)
{
    return ToEvent(name).left(longestName);
}

int Events::GetTimeEvent(double seconds)
{
    // Fractions of a second are cut off first. Up to 10 seconds the rounding gives 0, which is
    // raised to 10; 11 seconds already give 20.
    return std::max(RoundTo(20, int(seconds)), 10);
}

int Events::GetTapPercentEvent(int percent)
{
    // 55 gives 50 and 56 gives 60. No taps at all still count as 10, and anything above 100 as
    // 100.
    return std::clamp(RoundTo(10, percent), 10, 100);
}

void Events::EpisodeStartEvent(const QString& book, const QString& chapter)
{
    LogChapter(book, chapter, chapter_status_key, "start");
}

void Events::EpisodeResumeEvent(const QString& book, const QString& chapter)
{
    LogChapter(book, chapter, chapter_status_key, "resume");
}

void Events::EpisodeCompleteEvent(const QString& book, const QString& chapter)
{
    LogChapter(book, chapter, chapter_status_key, complete);
    SendAppFlyerCompleteEvent(book, chapter);
}

void Events::SendAppFlyerCompleteEvent(const QString& book, const QString& chapter)
{
    // The number comes from the hub and not from `chapter`, so this must run before the hub moves
    // on to the next chapter. Index 0 is chapter 1, and only chapters 1 and 3 are sent to
    // attribution.
    const int number = Manager::Instance()->currentChapterIndex + 1;
    if (IsOnlineByLastProbe() && (number == 1 || number == 3))
        Services::Current().attribution->SendEvent(eventName,
                                                   ChapterValues(book, chapter, chapter_status_key, complete));
}

void Events::EpisodeSessionEvent(const QString& book, const QString& chapter, double seconds)
{
    LogChapter(book, chapter, "chapter_time", GetTimeEvent(seconds));
}

void Events::EpisodeTapsEvent(const QString& book, const QString& chapter, int percent)
{
    // Progress goes into the in-app event alone; the book's own event gets none.
    Log(eventName, ChapterValues(book, chapter, "chapter_progress", GetTapPercentEvent(percent)));
}

void Events::HeartEvent(const QString& book, const QString& chapter)
{
    LogChapter(book, chapter, chapter_end_action_key, "like", "heart");
}

void Events::ShareEvent(const QString& book, const QString& chapter)
{
    LogChapter(book, chapter, chapter_end_action_key, "share");
}

void Events::CommentEvent(const QString& book, const QString& chapter)
{
    LogChapter(book, chapter, chapter_end_action_key, "comment");
}

void Events::ImpressionEvent(const QString& book)
{
    LogView(book, "browser_impression");
}

void Events::PageViewEvent(const QString& book)
{
    LogView(book, "detail_page_view");
}

void Events::AccountEvent(const QString& loginStatus, const QString& loginType)
{
    // The address is the one stored at this moment, so a caller reporting a sign-in has to store
    // the new one first.
    Log(eventName, {{id_key, DeviceId()},
                    {"email", AppState::GetEmail()},
                    {"login_status", loginStatus},
                    {"login_type", loginType}});
}

} // namespace Zintu::Legacy
