#pragma once

#include "community/threads/ThreadList.h"

namespace Zintu {

/// The newest comments of a story, a block or an e-book episode. The story and episode are the current ones.
class CommentsHandler : public Zintu::ThreadList {
    Q_OBJECT
    QML_NAMED_ELEMENT(CommentsHandlerBase)

public:
    enum class CommentType { STORY, BLOCKS, EPISODE };
    Q_ENUM(CommentType)

    SHOWN(QString, loadPath) // The collection. Changing it empties the list and drops the answers still to come.
    SHOWN(Zintu::CommentsHandler::CommentType, commentType)
    SHOWN(QString, blockId) // For `BLOCKS`: where the notification of a reply leads.
    SHOWN(bool, loadOnEnable, true)

public:
    /// Threads and replies share it.
    static constexpr int Limit = 100;

    void Load(int limit = Limit);
    void Reload() override { Load(); }
    /// Counts the threads, and changes no row.
    void LoadAndGetCount(Zintu::Reply<int> callback);

    void Report(const CommentView& row) const override;

protected:
    Writer NewWriter() const override;
    bool OpensThread(const DocumentMap& comment) const override;
    void OnEnable() override;

private:
    QPropertyNotifier m_forgetOnChange = loadPath.addNotifier([this] { Forget(); });
};

} // namespace Zintu
