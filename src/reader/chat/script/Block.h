#pragma once

#include "platform/services/DocumentStore.h"

#include <QDateTime>

#include <deque>

namespace Zintu {

class Bar;
class BarPin;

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

    bool HasAdminReaction() const;
    bool HasUserReaction() const;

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
