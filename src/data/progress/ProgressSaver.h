#pragma once

#include "data/Callbacks.h"

#include <QString>

#include <memory>

namespace Zintu {

/// Saves how far an episode is read: never lower than what is stored, and each gain added to the story once.
/// Make it when the episode opens. Its saves run on after it is gone.
class ProgressSaver {
public:
    /// `progressAtOpening` counts only for as long as the stored progress has never been readable.
    ProgressSaver(const QString& storyID, const QString& seasonID, const QString& episodeID, double progressAtOpening);

    /// Saves for the current user, after the saves of this episode that are under way. `onSaved` always comes, later.
    void Save(int index, double progress, Notice onSaved = {});

private:
    class Ledger;

    const QString m_storyID;
    const QString m_seasonID;
    const QString m_episodeID;
    const double m_progressAtOpening;
    std::shared_ptr<Ledger> m_ledger;
};

} // namespace Zintu
