/*
 * Turns a pull beyond the threshold into one `triggered`, then ignores pulls until the load has
 * ended: three seconds after a success, at once after a failure.
 */
#include "discovery/home/PullToRefresh.h"

#include "platform/services/Services.h"

namespace Zintu {

namespace {
constexpr double pauseAfterLoad = 3;
}

void PullToRefresh::OnScrollRectChange(qreal pulledBy)
{
    // Going back below the threshold ends the pull; without this, a failure while the page is held
    // would reload again and again.
    if (pulledBy <= threshold)
        m_hasTriggered = false;
    if (isLoading || m_hasTriggered || pulledBy <= threshold)
        return;
    CancelInvoke("EnablePullToLoad");
    isLoading = m_hasTriggered = true;
    loaderIcon = true;
    TryNetwork(Tie([this] { emit triggered(); }));
}

void PullToRefresh::OnLoaded()
{
    hasLoaded = true;
    hasFailed = false;
    loaderIcon = false;
    Invoke("EnablePullToLoad", pauseAfterLoad, [this] { EnablePullToLoad(); });
}

void PullToRefresh::OnFailed()
{
    hasFailed = !hasLoaded;
    if (loaderIcon)
        Alert("Error", "Check internet connection");
    loaderIcon = false;
    EnablePullToLoad();
}

} // namespace Zintu
