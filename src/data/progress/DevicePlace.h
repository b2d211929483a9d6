#pragma once

#include "platform/services/DocumentStore.h"

#include <compare>
#include <optional>

namespace Zintu {

/// A place in an episode. Progress counts in hundredths, as it is stored, so that gains add up to it exactly.
/// The readers work out their places by the rules here, and a place that they could not have reached is damaged.
struct EpisodePlace {
    /// A page of an e-book has no blocks to count, and keeps this index whatever its progress.
    static constexpr int pageIndex = 1;

    static EpisodePlace At(double progress, int index);
    /// How far a chat episode of `blocks` blocks is read once `shown` of them are shown; the last of them is the index.
    static double ChatProgress(int shown, int blocks);

    double Progress() const { return hundredths / 100.0; }
    /// Why no version of a chat episode that now has `blocks` blocks, or of a page where that is none, could hold this
    /// place; empty where one could. An episode may gain or lose blocks after a place in it was kept.
    QString MisfitIn(std::optional<int> blocks) const;
    /// This place as a reader of the episode as it is now would hold it: in a chat episode, the progress that its
    /// index gives among `blocks` blocks. Only for a place that fits.
    EpisodePlace FittedTo(std::optional<int> blocks) const;

    int hundredths = 0;
    int index = 0;

    // clang-tidy 14 takes the 0 that a defaulted <=> compares with for a null pointer.
    auto operator<=>(const EpisodePlace&) const = default; // NOLINT(modernize-use-nullptr)
};

/// The furthest place that a user has reached in an episode on this device, for as long as the backend may hold
/// less: an app can be ended without warning between two saves. It lives in the device's preferences.
class DevicePlace {
public:
    struct Episode {
        QString storyID;
        QString seasonID;
        QString episodeID;
    };

    DevicePlace(const QString& userID, const QString& storyID, const QString& seasonID, const QString& episodeID);

    /// What is kept, unless it is none, or damaged: then it is dropped, with a warning.
    std::optional<EpisodePlace> Kept();
    /// Drops what is kept, with a warning, where no version of a chat episode of `blocks` blocks, or of a page where
    /// that is none, could hold it, and says whether it did. What fits has its progress worked out again from its
    /// index, as the episode is now.
    bool DropMisfit(std::optional<int> blocks);
    /// Drops what is kept, with a warning that gives the reason.
    void Drop(const QString& reason);
    /// Keeps `place` where it is further than what is kept.
    void Keep(const EpisodePlace& place);
    /// The backend holds `stored`: what is kept goes once that is as far.
    void Settle(const EpisodePlace& stored);

    /// The user's progress document of the episode, or none, raised to the place kept where that is further.
    /// What is kept goes once the document is as far.
    static MaybeDocument Raise(const QString& userID, const QString& storyID, const QString& seasonID,
                               const QString& episodeID, const MaybeDocument& stored);

    /// The episodes in which a place is kept for the user.
    static QList<Episode> KeptFor(const QString& userID);
    /// Moves every place kept for one user to another, as a guest's reading goes to the account they make.
    /// Where both have one, the further stays.
    static void Carry(const QString& fromID, const QString& toID);

private:
    explicit DevicePlace(const QString& key) : m_key(key) {}

    QString m_key;
};

} // namespace Zintu
