#pragma once

#include "data/Callbacks.h"

#include <QString>

#include <memory>

namespace Zintu {

/// Saves how far an episode is read: never lower than what is stored, and each gain added to the story once.
/// Make it when the episode opens. Its saves run on after it is gone.
/// Between saves it keeps the furthest place on the device, so that an app ended without warning loses nothing.
class ProgressSaver {
public:
    /// `progressAtOpening` counts only for as long as the stored progress has never been readable.
    ProgressSaver(const QString& storyID, const QString& seasonID, const QString& episodeID, double progressAtOpening);

    /// Keeps the place on this device at once, and cheaply, until the backend is known to hold as much.
    void Keep(int index, double progress);
    /// Saves the place that this device holds and the backend may not, as `Save` does.
    void SaveKept(Notice onSaved = {});
    /// Saves for the current user, after the saves of this episode that are under way. `onSaved` always comes, later.
    void Save(int index, double progress, Notice onSaved = {});
    /// Forgets the place kept on this device where no version of the episode could hold it in its `blocks`, or on
    /// a page where that is none, and says whether it did.
    bool DropMisfit(std::optional<int> blocks);

    /// Saves every place that this device holds for the current user and the backend may not, in any episode, now
    /// and whenever the connection returns. A place for what the catalogue lacks, or one that its episode could not
    /// give, is dropped with a warning.
    static void SaveAllKept();

private:
    class Ledger;

    const QString m_storyID;
    const QString m_seasonID;
    const QString m_episodeID;
    const double m_progressAtOpening;
    std::shared_ptr<Ledger> m_ledger;
};

} // namespace Zintu
