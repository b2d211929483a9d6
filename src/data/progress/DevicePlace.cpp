#include "data/progress/DevicePlace.h"

#include "config/Config.h"
#include "config/Fields.h"
#include "data/FirestoreManager.h"
#include "data/Paths.h"
#include "platform/runtime/Preferences.h"

namespace Zintu {

EpisodePlace EpisodePlace::At(double progress, int index)
{
    return {qRound(FirestoreManager::RoundProgress(std::clamp(progress, 0.0, 1.0)) * 100), index};
}

DevicePlace::DevicePlace(const QString& userID, const QString& storyID, const QString& seasonID,
                         const QString& episodeID)
    : m_key("place:" + Paths::OfUser(userID, Paths::Episode(storyID, seasonID, episodeID)))
{
}

std::optional<EpisodePlace> DevicePlace::Kept() const
{
    // As "hundredths index", the way it was written.
    const QStringList parts = Preferences::Current().GetString(m_key).split(' ');
    bool hasHundredths = false;
    bool hasIndex = false;
    const EpisodePlace place{parts.value(0).toInt(&hasHundredths), parts.value(1).toInt(&hasIndex)};
    if (parts.size() != 2 || !hasHundredths || !hasIndex)
        return std::nullopt;
    return place;
}

void DevicePlace::Keep(const EpisodePlace& place)
{
    if (const auto kept = Kept(); kept && place <= *kept)
        return;
    Preferences::Current().SetString(m_key, QString::number(place.hundredths) + ' ' + QString::number(place.index));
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

    DocumentMap raised = stored.value_or(DocumentMap{{Config::ID, episodeID}});
    raised.insert(Config::Progress, kept->Progress());
    raised.insert(Config::Index, kept->index);
    return raised;
}

} // namespace Zintu
