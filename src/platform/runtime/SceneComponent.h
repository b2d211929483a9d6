#pragma once

#include "platform/runtime/Fields.h"
#include "platform/runtime/Routine.h"
#include "platform/runtime/Tether.h"

#include <QQmlComponent>
#include <QQuickItem>

#include <list>

namespace Zintu {

/// The base of every component. It gives them one life cycle, driven by their effective visibility in the window,
/// and delayed calls, routines, frames and tied callbacks that all end with the component.
class SceneComponent : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT

public:
    explicit SceneComponent(QQuickItem* parent = nullptr);

    /// Between `OnEnable` and `OnDisable`.
    bool IsActive() const { return m_isActive; }

    /// Wraps a callback so that it is dropped once this component is gone, or has called `DropAnswers`.
    template <typename Call>
    auto Tie(Call call) const
    {
        return m_tether.Tie(std::move(call));
    }

    /// Puts a whole tree into the window: every component shown is created and enabled before any is started.
    static void Enter(QQuickItem* tree, QQuickItem* parent);
    /// Disables a tree's components for good, while their collaborators still live.
    static void Retire(QQuickItem* tree);

signals:
    void wiringChanged();
    /// After `OnEnable` and after `OnDisable`.
    void activeChanged();

protected:
    /// Once, when first shown.
    virtual void OnCreate() {}
    /// Each time it is shown.
    virtual void OnEnable() {}
    /// Once, before its first frame, and after everything shown with it was created.
    virtual void OnStart() {}
    /// Each time it is hidden, and when its scene is left. Its routines have been stopped.
    virtual void OnDisable() {}
    /// Each frame while it is active and `SetWantsFrames` is on.
    virtual void OnFrame(double /*seconds*/) {}

    /// Ask for frames only while something moves, so that a still screen costs nothing.
    void SetWantsFrames(bool wants);

    /// Calls after a delay, also while hidden. Several calls may share a name.
    void Invoke(const QString& name, double seconds, std::function<void()> call);
    void CancelInvoke(const QString& name);
    bool IsInvoking(const QString& name) const;

    void StartRoutine(Routine routine);
    void StopRoutines();

    /// Call when the component is given something else to show: answers to its earlier requests no longer count.
    void DropAnswers() { m_tether.Cut(); }

    void componentComplete() override;
    void itemChange(ItemChange change, const ItemChangeData& value) override;

private:
    struct DelayedCall {
        QString name;
        Clock::Ticket ticket;
    };

    bool IsShown() const;
    void FollowVisibility();
    void Enable();
    void Disable();
    void StartIfDue();
    void RequestFrame();

    bool m_isCreated = false;
    bool m_isStarted = false;
    bool m_isActive = false;
    bool m_isRetired = false;
    bool m_wantsFrames = false;
    Clock::Ticket m_frame;
    std::list<DelayedCall> m_delayedCalls;
    std::list<Routine> m_routines;
    Tether m_tether;
};

} // namespace Zintu
