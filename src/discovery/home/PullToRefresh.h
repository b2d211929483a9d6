#pragma once

#include "platform/runtime/SceneComponent.h"

namespace Zintu {

/// Asks for a reload when a page is pulled down far enough, and shows a spinner until that ends.
class PullToRefresh : public Zintu::SceneComponent {
    Q_OBJECT
    QML_NAMED_ELEMENT(PullToRefreshBase)
    SHOWN(qreal, threshold, 130)
    SHOWN(bool, loaderIcon)
    SHOWN(bool, hasLoaded)
    SHOWN(bool, hasFailed) // And there is nothing of an earlier load to show.

public:
    Q_INVOKABLE void OnScrollRectChange(qreal pulledBy);
    /// A load has succeeded, the first one too. Pulling works again after a pause.
    void OnLoaded();
    void OnFailed();
    void EnablePullToLoad() { isLoading = false; }

signals:
    void triggered();

private:
    bool isLoading = true;
    bool m_hasTriggered = false; ///< During this pull.
};

} // namespace Zintu
