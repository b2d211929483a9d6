/*
 * Turns Qt's item notifications into a component's life cycle. Completion, visibility and window
 * changes all lead to FollowVisibility, which compares IsShown with m_isActive and creates,
 * enables or disables to make them agree. Starting is separate, so that components entering
 * together are all created and enabled before the first OnStart. Delayed calls outlast hiding,
 * while routines and the pending frame end with it.
 */
#include "platform/runtime/SceneComponent.h"

#include "platform/runtime/Background.h"
#include "platform/runtime/Items.h"

#include <QScopedValueRollback>

namespace Zintu {

namespace {
// Qt tells items of their window in the middle of its own walk, when the tree must not change.
bool isEntering = false;
} // namespace

SceneComponent::SceneComponent(QQuickItem* parent) : QQuickItem(parent) {}

void SceneComponent::Enter(QQuickItem* tree, QQuickItem* parent)
{
    {
        // While this is set, FollowVisibility returns at once, so the loop below must catch up on
        // what the reparenting changed.
        const QScopedValueRollback entering(isEntering, true);
        tree->setParentItem(parent);
    }
    const auto components = FindAll<SceneComponent>(tree);
    for (SceneComponent* component : components)
        component->FollowVisibility();
    for (SceneComponent* component : components)
        component->StartIfDue();
}

void SceneComponent::Retire(QQuickItem* tree)
{
    const auto components = FindAll<SceneComponent>(tree);
    // Every component is marked before the first is disabled, so an OnDisable that shows another
    // component cannot enable it again.
    for (SceneComponent* component : components)
        component->m_isRetired = true;
    for (SceneComponent* component : components)
        component->FollowVisibility();
    for (SceneComponent* component : components) {
        component->m_delayedCalls.clear();
        component->StopRoutines();
        component->DropAnswers();
    }
}

void SceneComponent::SetWantsFrames(bool wants)
{
    m_wantsFrames = wants;
    if (!wants)
        m_frame.reset();
    RequestFrame();
}

void SceneComponent::Invoke(const QString& name, double seconds, std::function<void()> call)
{
    // The entry goes in before its ticket exists because the callback needs the iterator, which a
    // std::list keeps valid while other entries come and go.
    const auto entry = m_delayedCalls.insert(m_delayedCalls.end(), {name, {}});
    entry->ticket = Clock::Current().After(seconds, [this, entry, call = std::move(call)] {
        m_delayedCalls.erase(entry);
        call();
    });
}

void SceneComponent::CancelInvoke(const QString& name)
{
    m_delayedCalls.remove_if([&](const DelayedCall& call) { return call.name == name; });
}

bool SceneComponent::IsInvoking(const QString& name) const
{
    return std::ranges::any_of(m_delayedCalls, [&](const DelayedCall& call) { return call.name == name; });
}

void SceneComponent::StartRoutine(Routine routine)
{
    // Finished routines stay in the list until this sweep or StopRoutines.
    m_routines.remove_if([](const Routine& earlier) { return earlier.IsDone(); });
    m_routines.emplace_back(std::move(routine)).Start();
}

void SceneComponent::StopRoutines()
{
    m_routines.clear();
}

void SceneComponent::componentComplete()
{
    // The base call comes first, since IsShown is false until the item counts as complete.
    QQuickItem::componentComplete();
    FollowVisibility();
}

void SceneComponent::itemChange(ItemChange change, const ItemChangeData& value)
{
    QQuickItem::itemChange(change, value);
    if (change == ItemVisibleHasChanged || change == ItemSceneChange)
        FollowVisibility();
}

bool SceneComponent::IsShown() const
{
    return isComponentComplete() && window() && isVisible() && !m_isRetired;
}

void SceneComponent::FollowVisibility()
{
    if (isEntering)
        return;
    // The flag is set before OnCreate runs, so a visibility change inside it cannot create twice.
    if (IsShown() && !std::exchange(m_isCreated, true))
        OnCreate(); // May hide the component again.
    if (IsShown() != m_isActive)
        m_isActive ? Disable() : Enable();
}

void SceneComponent::Enable()
{
    m_isActive = true;
    if (!m_isStarted) {
        Later([self = QPointer(this)] {
            if (self)
                self->StartIfDue();
        });
    }
    RequestFrame();
    OnEnable();
    emit activeChanged();
}

void SceneComponent::Disable()
{
    m_isActive = false;
    m_frame.reset();
    StopRoutines();
    OnDisable();
    emit activeChanged();
}

void SceneComponent::StartIfDue()
{
    // An inactive component keeps m_isStarted false, so its start stays due until it is enabled
    // again.
    if (m_isActive && !std::exchange(m_isStarted, true))
        OnStart();
}

void SceneComponent::RequestFrame()
{
    if (!m_wantsFrames || !m_isActive || m_frame)
        return;
    m_frame = Clock::Current().OnNextFrame([this](double seconds) {
        // RequestFrame returns early while m_frame is held, so it must be emptied for the next
        // request to go through.
        m_frame.reset();
        StartIfDue();
        OnFrame(seconds);
        RequestFrame();
    });
}

} // namespace Zintu
