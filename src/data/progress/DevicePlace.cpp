/*
 * Keeps the furthest place read in an episode as a short text in the device's preferences, under a
 * key made from the user and the episode's path. Places are read through Kept(), which drops a
 * damaged record. Keep() only moves a place forward, while DropMisfit() may also lower one to suit
 * the episode as it is now. Raise() lays the kept place over a progress document, and KeptFor()
 * and Carry() find a user's records by the key's prefix, so that prefix must match what the
 * constructor builds.
 */
#include "data/progress/DevicePlace.h"

#include "config/Config.h"
#include "config/Fields.h"
#include "data/FirestoreManager.h"
#include "data/Paths.h"
#include "platform/runtime/Preferences.h"

#include <QDebug>

namespace Zintu {

EpisodePlace EpisodePlace::At(double progress, int index)
{
    return {qRound(FirestoreManager::RoundProgress(std::clamp(progress, 0.0, 1.0)) * 100), index};
}

// No blocks gives 0 instead of a division by zero, and more shown than there are gives 1.
double EpisodePlace::ChatProgress(int shown, int blocks)
{
    return shown > 0 && blocks > 0 ? std::min(double(shown) / blocks, 1.0) : 0;
}

QString EpisodePlace::MisfitIn(std::optional<int> blocks) const
{
    if (!blocks)
        return index == pageIndex ? QString() : QString("a page keeps the index %1, not %2").arg(pageIndex).arg(index);
    // The index counts from 0: among 10 blocks, index 9 still fits, and index 10 is reported as 11
    // blocks.
    if (index >= *blocks)
        return QString("the episode has %1 blocks, not %2").arg(*blocks).arg(index + 1);
    return {};
}

EpisodePlace EpisodePlace::FittedTo(std::optional<int> blocks) const
{
    // Index 4 means 5 blocks shown, which is 0.5 of 10 blocks but 0.25 once the episode has 20.
    return blocks ? At(ChatProgress(index + 1, *blocks), index) : *this;
}

namespace {

QString PrefixOf(const QString& userID)
{
    return "place:" + Paths::OfUser(userID, {});
}

QString TextOf(const EpisodePlace& place)
{
    return QString::number(place.hundredths) + ' ' + QString::number(place.index);
}

} // namespace

DevicePlace::DevicePlace(const QString& userID, const QString& storyID, const QString& seasonID,
                         const QString& episodeID)
    : m_key("place:" + Paths::OfUser(userID, Paths::Episode(storyID, seasonID, episodeID)))
{
}

std::optional<EpisodePlace> DevicePlace::Kept()
{
    Preferences& preferences = Preferences::Current();
    if (!preferences.HasKey(m_key))
        return std::nullopt;

    // As "hundredths index", the way it was written.
    const QString text = preferences.GetString(m_key);
    const QStringList parts = text.split(' ');
    bool hasHundredths = false;
    bool hasIndex = false;
    // value() gives an empty string for a part that is absent, and toInt() then clears its flag,
    // so "45" alone is refused below without reading past the list.
    const EpisodePlace place{parts.value(0).toInt(&hasHundredths), parts.value(1).toInt(&hasIndex)};
    if (parts.size() == 2 && hasHundredths && hasIndex && place.hundredths >= 0 && place.hundredths <= 100 &&
        place.index >= 0)
        return place;

    // A damaged record must neither stand for reading nor reach the backend.
    Drop("it is no place");
    return std::nullopt;
}

bool DevicePlace::DropMisfit(std::optional<int> blocks)
{
    const std::optional<EpisodePlace> kept = Kept();
    const QString misfit = kept ? kept->MisfitIn(blocks) : QString();
    if (!misfit.isEmpty()) {
        Drop(misfit);
        return true;
    }
    // Not by `Keep`, since the episode may have grown, and the place then counts for less.
    if (kept && kept->FittedTo(blocks) != *kept)
        Preferences::Current().SetString(m_key, TextOf(kept->FittedTo(blocks)));
    return false;
}

void DevicePlace::Drop(const QString& reason)
{
    Preferences& preferences = Preferences::Current();
    qWarning().noquote().nospace() << "Dropped the place kept at " << m_key << ", \"" << preferences.GetString(m_key)
                                   << "\", as " << reason;
    preferences.DeleteKey(m_key);
}

QList<DevicePlace::Episode> DevicePlace::KeptFor(const QString& userID)
{
    const QString prefix = PrefixOf(userID);
    QList<Episode> episodes;
    for (const QString& key : Preferences::Current().KeysStartingWith(prefix)) {
        // stories/{story}/seasons/{season}/episodes/{episode}
        const QStringList parts = key.sliced(prefix.size()).split('/');
        // Asking Kept() leaves out damaged records, and also deletes them while the list is made.
        if (parts.size() == 6 && DevicePlace(key).Kept())
            episodes.append({parts[1], parts[3], parts[5]});
    }
    return episodes;
}

void DevicePlace::Carry(const QString& fromID, const QString& toID)
{
    // Without this, the loop would delete the very keys it had just kept.
    if (fromID == toID)
        return;
    const QString from = PrefixOf(fromID);
    Preferences& preferences = Preferences::Current();
    for (const QString& key : preferences.KeysStartingWith(from)) {
        // Kept under the new user before the old key goes, so that an app ended in between still
        // holds the place.
        if (const std::optional<EpisodePlace> kept = DevicePlace(key).Kept())
            DevicePlace(PrefixOf(toID) + key.sliced(from.size())).Keep(*kept);
        preferences.DeleteKey(key);
    }
}

void DevicePlace::Keep(const EpisodePlace& place)
{
    // Places compare by hundredths first and by index only when those are equal: 50 at index 3 is
    // further than 40 at index 9.
    if (const auto kept = Kept(); kept && place <= *kept)
        return;
    Preferences::Current().SetString(m_key, TextOf(place));
}

void DevicePlace::Settle(const EpisodePlace& stored)
{
    if (const auto kept = Kept(); kept && *kept <= stored)
        Preferences::Current().DeleteKey(m_key);
}

MaybeDocument DevicePlace::Raise(const QString& userID, const QString& storyID, const QString& seasonID,
                                 const QString& episodeID, const MaybeDocument& stored)
{
    DevicePlace device(userID, storyID, seasonID, episodeID);
    const std::optional<EpisodePlace> kept = device.Kept();
    if (!kept)
        return stored;
    const EpisodePlace held = EpisodePlace::At(Fields::Number(stored, Config::Progress).value_or(0),
                                               Fields::Int(stored, Config::Index).value_or(0));
    if (*kept <= held) {
        device.Settle(held);
        return stored;
    }

    // Only the returned copy is raised. Without a stored document, it starts from the episode's
    // id, so that it can stand for that episode's record.
    DocumentMap raised = stored.value_or(DocumentMap{{Config::ID, episodeID}});
    raised.insert(Config::Progress, kept->Progress());
    raised.insert(Config::Index, kept->index);
    return raised;
}

} // namespace Zintu
