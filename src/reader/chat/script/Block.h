#pragma once

#include "platform/services/DocumentStore.h"

#include <QDateTime>

#include <deque>

namespace Zintu {

class Bar;
class BarPin;
class ScriptReader;

/// One step of a chat episode: a message, a line of narration or a full-screen picture, with its media.
struct Block {
    enum Side { Left, Centre, Right };

    bool IsInTextScene() const { return sceneType == u"text"; }
    /// The block before it has the same speaker, even if that is on the screen before.
    bool HasSameSpeakerAsPrevious() const
    {
        return previous && !character.isEmpty() && previous->character == character;
    }
    /// It carries on a run of one speaker's messages on its screen.
    bool ContinuesRun() const { return !isFirstBlockOfScreen && HasSameSpeakerAsPrevious(); }

    // The reaction that one kind of user gave most often, and of equals the greatest name. Empty when there is none.
    QString AdminOrCreatorBestReaction() const;
    QString GetUserBestReaction() const;
    /// The administrators' and creators' choice, or else the users'.
    QString GetOneReaction() const;
    bool HasAdminReaction() const { return !AdminOrCreatorBestReaction().isEmpty(); }
    bool HasUserReaction() const { return !GetUserBestReaction().isEmpty(); }
    MaybeDocument GetMyReaction(const QString& id) const;

    // These change the list and the pins, and store nothing.
    void AddNewReaction(const DocumentMap& reaction);
    void UpdateReaction(const DocumentMap& reaction);
    void RemoveReaction(const DocumentMap& reaction);

    int index = 0; ///< Inside its scene.
    int sibilingCount = 0;
    QString text; ///< Rich text.
    QString sceneAudio;
    QString blockAudio;
    QString sceneImage;
    QString sceneType = QStringLiteral("default");
    QString inlineImage;
    QString fullScreenImage;
    bool isFirstBlockOfScreen = false;
    QString avatar;
    QString character; ///< Empty for narration.
    Block* next = nullptr;
    Block* previous = nullptr;
    Side side = Left;
    QString sceneID;
    QString blockID;
    QString HapticPattern;
    ScriptReader* script = nullptr;
    Bar* progressBar = nullptr;
    BarPin* progressBarPin = nullptr;
    DocumentList reactionsList;

    // For its tap record. Kept here, since a view that is far out of sight is given up.
    bool isenabledByUser = false;
    QDateTime startTimeStamp;
};

/// An episode's blocks in reading order. Appending to it, and moving it, keeps their links good.
using BlockList = std::deque<Block>;

} // namespace Zintu
