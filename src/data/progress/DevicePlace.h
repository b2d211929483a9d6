#pragma once

#include "platform/services/DocumentStore.h"

#include <compare>
#include <optional>

namespace Zintu {

/// A place in an episode. Progress counts in hundredths, as it is stored, so that gains add up to it exactly.
struct EpisodePlace {
    static EpisodePlace At(double progress, int index);

    double Progress() const { return hundredths / 100.0; }

    int hundredths = 0;
    int index = 0;

    // clang-tidy 14 takes the 0 that a defaulted <=> compares with for a null pointer.
    auto operator<=>(const EpisodePlace&) const = default; // NOLINT(modernize-use-nullptr)
};

/// The furthest place that a user has reached in an episode on this device, for as long as the backend may hold
/// less: an app can be ended without warning between two saves. It lives in the device's preferences.
class DevicePlace {
public:
    DevicePlace(const QString& userID, const QString& storyID, const QString& seasonID, const QString& episodeID);

    std::optional<EpisodePlace> Kept() const;
    /// Keeps `place` where it is further than what is kept.
    void Keep(const EpisodePlace& place);
    /// The backend holds `stored`: what is kept goes once that is as far.
    void Settle(const EpisodePlace& stored);

    /// The user's progress document of the episode, or none, raised to the place kept where that is further.
    /// What is kept goes once the document is as far.
    static MaybeDocument Raise(const QString& userID, const QString& storyID, const QString& seasonID,
                               const QString& episodeID, const MaybeDocument& stored);

private:
    QString m_key;
};

} // namespace Zintu
