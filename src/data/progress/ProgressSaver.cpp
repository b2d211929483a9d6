#include "data/progress/ProgressSaver.h"

#include "config/Config.h"
#include "config/Fields.h"
#include "data/Batch.h"
#include "data/FirestoreManager.h"
#include "data/Paths.h"
#include "data/progress/DevicePlace.h"
#include "platform/services/Device.h"
#include "platform/services/Services.h"

#include <QHash>
#include <QPointer>
#include <QQueue>

#include <algorithm>

namespace Zintu {

namespace {

/// Counts the blocks of an episode, and calls `count` only when every list could be read.
void CountBlocks(const DevicePlace::Episode& episode, const Reply<std::optional<int>>& count)
{
    const auto countScenes = [=](const DocumentList& scenes) {
        const auto total = std::make_shared<int>(0);
        const Batch reads([=](bool succeeded) {
            if (succeeded)
                Notify(count, std::optional(*total));
        });
        const Outcome none = reads.Step(); // For an episode without scenes.
        for (const DocumentMap& scene : scenes) {
            const Outcome end = reads.Step();
            const QString path = Paths::Scene(episode.storyID, episode.seasonID, episode.episodeID, Fields::Id(scene));
            const auto add = [total, end](const DocumentList& blocks) {
                *total += int(blocks.size());
                end(true);
            };
            FirestoreManager::GetDocumentsList(Paths::Below(path, Config::Blocks_Ref), add, [end] { end(false); });
        }
        none(true);
    };
    const QString episodePath = Paths::Episode(episode.storyID, episode.seasonID, episode.episodeID);
    FirestoreManager::GetDocumentsList(Paths::Below(episodePath, Config::Scenes_Ref), countScenes);
}

/// Learns what a reader would make of an episode: its blocks, none for a page of an e-book, or that the catalogue
/// lacks it. Calls nothing when that cannot be read.
void Measure(const DevicePlace::Episode& episode, const Reply<std::optional<int>>& blocks, const Notice& isMissing)
{
    const auto ofStory = [=](const MaybeDocument& story) {
        const auto ofEpisode = [=](const MaybeDocument& found) {
            if (!found)
                return Notify(isMissing);
            // As the reading scene decides which reader opens.
            if (Fields::Bool(*story, Config::IsEbook).value_or(false))
                return Notify(blocks, std::optional<int>());
            CountBlocks(episode, blocks);
        };
        if (!story)
            return Notify(isMissing);
        FirestoreManager::GetEpisodeDetail(episode.storyID, episode.seasonID, episode.episodeID, ofEpisode);
    };
    FirestoreManager::GetDocument(Paths::Story(episode.storyID), ofStory);
}

} // namespace

/// One user's progress in one episode. All who save it share this, so their saves run one after the other.
class ProgressSaver::Ledger : public std::enable_shared_from_this<Ledger> {
public:
    struct Entry {
        EpisodePlace reached;
        EpisodePlace atOpening;
        Notice onSaved;
    };

    explicit Ledger(const ProgressSaver& saver)
        : m_storyID(saver.m_storyID), m_seasonID(saver.m_seasonID), m_episodeID(saver.m_episodeID)
    {
    }

    static std::shared_ptr<Ledger> OfCurrentUser(const ProgressSaver& saver)
    {
        static QHash<QString, std::weak_ptr<Ledger>> open;
        open.removeIf([](const auto& entry) { return entry.value().expired(); });

        const QString episode = Paths::Episode(saver.m_storyID, saver.m_seasonID, saver.m_episodeID);
        std::weak_ptr<Ledger>& slot = open[Paths::OfUser(Config::UserID, episode)];
        auto ledger = slot.expired() ? std::make_shared<Ledger>(saver) : slot.lock();
        slot = ledger;
        return ledger;
    }

    /// Learns what is stored, and calls `done` whether or not that could be read.
    void Refresh(const Notice& done = {})
    {
        const auto learn = [self = shared_from_this(), done](const MaybeDocument& stored) {
            self->Learn(EpisodePlace::At(Fields::Number(stored, Config::Progress).value_or(0),
                                         Fields::Int(stored, Config::Index).value_or(0)));
            Notify(done);
        };
        FirestoreManager::GetEpisodeProgress(m_userID, m_storyID, m_seasonID, m_episodeID, learn, done);
    }

    /// Keeps the place on the device, where it is further than what the backend is known to hold.
    void Keep(const EpisodePlace& place)
    {
        if ((m_stored && place <= *m_stored) || (m_kept && place <= *m_kept))
            return;
        m_kept = place;
        m_device.Keep(place);
    }

    bool DropMisfit(std::optional<int> blocks)
    {
        const bool dropped = m_device.DropMisfit(blocks);
        m_kept = m_device.Kept(); // Its progress may have been worked out again.
        return dropped;
    }

    void DropMissing()
    {
        if (m_device.Kept())
            m_device.Drop("the catalogue has no such episode");
        m_kept.reset();
    }

    const QString& UserID() const { return m_userID; }
    const std::optional<EpisodePlace>& Kept() const { return m_kept; }

    void Enqueue(const Entry& entry)
    {
        m_entries.enqueue(entry);
        if (m_entries.size() == 1)
            Begin();
    }

private:
    /// An answer may be older than our own last write, so what is known only ever moves forward.
    void Learn(const EpisodePlace& mark)
    {
        m_stored = std::max(m_stored.value_or(mark), mark);
        if (m_kept && *m_kept <= *m_stored) {
            m_device.Settle(*m_stored);
            m_kept.reset();
        }
    }

    void Begin()
    {
        Refresh([self = shared_from_this()] { self->WriteEpisode(); });
    }

    void WriteEpisode()
    {
        const EpisodePlace reached = m_entries.head().reached;
        if (reached <= m_stored.value_or(m_entries.head().atOpening))
            return End();

        // The story gains with the episode, by what the episode gained where it is stored.
        const auto written = [self = shared_from_this(), reached](bool succeeded) {
            if (succeeded)
                self->Learn(reached);
            self->End();
        };
        FirestoreManager::UpdateEpisodeProgress(m_userID, m_storyID, m_seasonID, m_episodeID, reached.index,
                                                reached.Progress(), written);
    }

    void End()
    {
        const Notice onSaved = m_entries.dequeue().onSaved;
        if (!m_entries.isEmpty())
            Begin();
        Notify(onSaved);
    }

    const QString m_userID = Config::UserID;
    const QString m_storyID;
    const QString m_seasonID;
    const QString m_episodeID;
    DevicePlace m_device{m_userID, m_storyID, m_seasonID, m_episodeID};
    std::optional<EpisodePlace> m_kept = m_device.Kept();
    QQueue<Entry> m_entries; ///< The first is under way.
    std::optional<EpisodePlace> m_stored;
};

bool ProgressSaver::DropMisfit(std::optional<int> blocks)
{
    return m_ledger->DropMisfit(blocks);
}

void ProgressSaver::SaveAllKept()
{
    // Once for each device, which tests make anew.
    static QPointer<Device> watched;
    if (Device* device = Services::Current().device.get(); device != watched) {
        watched = device;
        QObject::connect(device, &Device::onlineChanged, device, [device] {
            if (device->IsOnline())
                SaveAllKept();
        });
    }
    for (const DevicePlace::Episode& episode : DevicePlace::KeptFor(Config::UserID)) {
        const auto open = [episode] { return ProgressSaver(episode.storyID, episode.seasonID, episode.episodeID, 0); };
        const auto measured = [open](std::optional<int> blocks) {
            ProgressSaver saver = open();
            if (!saver.DropMisfit(blocks))
                saver.SaveKept();
        };
        Measure(episode, measured, [open] { open().m_ledger->DropMissing(); });
    }
}

void ProgressSaver::SaveKept(Notice onSaved)
{
    m_ledger = Ledger::OfCurrentUser(*this);
    if (const std::optional<EpisodePlace> kept = m_ledger->Kept())
        Save(kept->index, kept->Progress(), std::move(onSaved));
    else
        Notify(onSaved);
}

ProgressSaver::ProgressSaver(const QString& storyID, const QString& seasonID, const QString& episodeID,
                             double progressAtOpening)
    : m_storyID(storyID), m_seasonID(seasonID), m_episodeID(episodeID), m_progressAtOpening(progressAtOpening),
      m_ledger(Ledger::OfCurrentUser(*this))
{
    // A link opens an episode without knowing its progress, and the network may be gone by the time of the save.
    m_ledger->Refresh();
}

void ProgressSaver::Keep(int index, double progress)
{
    if (progress <= 0)
        return;
    if (m_ledger->UserID() != Config::UserID)
        m_ledger = Ledger::OfCurrentUser(*this);
    m_ledger->Keep(EpisodePlace::At(progress, index));
}

void ProgressSaver::Save(int index, double progress, Notice onSaved)
{
    // A guest may have signed up since the episode opened.
    m_ledger = Ledger::OfCurrentUser(*this);
    // Where nothing is read, the e-book reader's fixed index must not count as a step forward.
    const EpisodePlace reached = progress > 0 ? EpisodePlace::At(progress, index) : EpisodePlace();
    m_ledger->Enqueue({reached, EpisodePlace::At(m_progressAtOpening, index), std::move(onSaved)});
}

} // namespace Zintu
