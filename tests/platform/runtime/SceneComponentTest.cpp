/*
 * Checks when a component is created, enabled, started and disabled, and what ends with it:
 * delayed calls, routines, frames and tied answers. A probe appends its callbacks to one list
 * shared by the whole file, and the tests compare that list in order. The list outlives a test, so
 * a test that reads it empties it first, directly or through ShowProbe. Singletons and QML
 * animations are covered at the end.
 */
#include "platform/runtime/SceneComponent.h"

#include "platform/runtime/Singleton.h"
#include "support/AppTest.h"

namespace Zintu::Test {

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

QStringList events;

/// Writes down its life cycle, and opens what a component keeps to itself.
class Probe : public SceneComponent {
    Q_OBJECT
    WIRED(QQuickItem, partner)

public:
    using SceneComponent::CancelInvoke, SceneComponent::DropAnswers, SceneComponent::Invoke;
    using SceneComponent::SetWantsFrames, SceneComponent::StartRoutine;

    void Note(const QString& event) const { events.append(objectName() + ' ' + event); }

    // Never returns by itself, so something outside has to end it. The note follows setVisible, so
    // when the count reaches hideAt the disabling is written down before the number.
    Routine Count(int hideAt)
    {
        for (int count = 1;; ++count) {
            co_await Wait(1);
            setVisible(count != hideAt);
            Note(QString::number(count));
        }
    }

    double secondsOfFrames = 0;

private:
    void OnCreate() override { Note("created"); }
    void OnEnable() override { Note("enabled"); }
    void OnStart() override { Note("started"); }
    // Reading the partner's name shows that the other item still exists while this one is being
    // disabled.
    void OnDisable() override { Note(partner ? "disabled beside " + partner->objectName() : "disabled"); }
    void OnFrame(double seconds) override { secondsOfFrames += seconds; }
};

class SceneService : public SceneComponent, public Singleton<SceneService> {
    Q_OBJECT
};

class LastingService : public SceneComponent, public Singleton<LastingService> {
    Q_OBJECT
    void OnCreate() override { Persist(); }
};

class Components : public AppTest {
protected:
    static void SetUpTestSuite()
    {
        qmlRegisterType<Probe>("Probes", 1, 0, "Probe");
        qmlRegisterType<SceneService>("Probes", 1, 0, "SceneService");
        qmlRegisterType<LastingService>("Probes", 1, 0, "LastingService");
    }

    QQuickItem* Show(const QByteArray& qml) { return phone->Show("import Probes;" + qml); }
    // Empties the list as it reads it, so the next expectation sees only what happened since.
    static QStringList TakeEvents() { return std::exchange(events, {}); }

    Probe* ShowProbe()
    {
        // The cast holds because the probe is the root of the QML. Its own start-up events are
        // cleared, so tests see only what follows.
        auto* probe = static_cast<Probe*>(Show("Probe { objectName: 'a' }"));
        events.clear();
        return probe;
    }
};

} // namespace

TEST_F(Components, LiveByTheirEffectiveVisibility)
{
    events.clear();
    QQuickItem* scene = Show(R"(Item {
        Probe { objectName: "a"; partner: b }
        Probe { objectName: "b"; id: b }
        Item { objectName: "panel"; visible: false; Probe { objectName: "c" } }
    })");
    // Starting comes after both are enabled, not item by item. Nothing is written for c, as its
    // panel is hidden.
    EXPECT_THAT(TakeEvents(),
                ElementsAre("a created", "a enabled", "b created", "b enabled", "a started", "b started"));

    auto* panel = scene->findChild<QQuickItem*>("panel");
    // Shown, hidden and shown before anything settles: c is enabled twice but created and started
    // once.
    for (const bool visible : {true, false, true})
        panel->setVisible(visible);
    Settle();
    EXPECT_THAT(TakeEvents(), ElementsAre("c created", "c enabled", "c disabled", "c enabled", "c started"));

    Show("Item {}");
    EXPECT_THAT(TakeEvents(), ElementsAre("a disabled beside b", "b disabled", "c disabled"));
}

TEST_F(Components, ClosingTheWindowDisablesWhatIsShown)
{
    ShowProbe();
    phone.reset();
    EXPECT_THAT(events, ElementsAre("a disabled"));
}

TEST_F(Components, DelayedCallsAreCancelledByNameAndEndWithTheScene)
{
    Probe* probe = ShowProbe();
    // The name is copied into the call, because the loop's binding is gone by the time the delay
    // ends.
    for (const auto& [name, seconds] : {std::pair{"tap", 1}, {"tap", 2}, {"hint", 3}, {"late", 9}})
        probe->Invoke(name, seconds, [probe, name = name] { probe->Note(name); });
    // Cancels both calls of that name, the one due at 1 second and the one due at 2.
    probe->CancelInvoke("tap");

    phone->Wait(2.99);
    EXPECT_THAT(events, IsEmpty());
    // 2.99 + 0.01 reaches the 3 seconds of the hint exactly. The call due at 9 is still pending
    // when the scene is replaced, and the later wait shows that it died with it.
    phone->Wait(0.01);
    Show("Item {}");
    phone->Wait(10);
    EXPECT_THAT(events, ElementsAre("a hint", "a disabled"));
}

TEST_F(Components, ARoutineThatHidesItsOwnerEndsAtItsNextWait)
{
    Probe* probe = ShowProbe();
    probe->StartRoutine(probe->Count(2));
    phone->Wait(5);
    // At the second count the owner is hidden, yet "2" is still noted, as the body runs on to its
    // next co_await. The remaining three seconds add nothing.
    EXPECT_THAT(events, ElementsAre("a 1", "a disabled", "a 2"));
}

TEST_F(Components, FramesRunOnlyWhileWantedAndShown)
{
    Probe* probe = ShowProbe();
    probe->SetWantsFrames(true);
    phone->Wait(1);
    probe->setVisible(false);
    phone->Wait(1);
    // One second shown and one hidden add up to about 1, not 2.
    EXPECT_NEAR(probe->secondsOfFrames, 1, 0.02);
    EXPECT_FALSE(clock.IsMoving());
}

TEST_F(Components, AnswersAreDroppedAfterARebindingAndAfterTheScene)
{
    Probe* probe = ShowProbe();
    const auto earlier = probe->Tie([probe] { probe->Note("earlier"); });
    // Cuts off only what was tied before it; an answer tied afterwards works until the scene goes.
    probe->DropAnswers();
    const auto later = probe->Tie([probe] { probe->Note("later"); });
    earlier();
    later();
    Show("Item {}");
    later();
    EXPECT_THAT(events, ElementsAre("a later", "a disabled"));
}

TEST_F(Components, OnlyASingletonThatPersistsOutlivesItsScene)
{
    const QByteArray scene = "Item { SceneService { objectName: 'carried' } LastingService {} }";
    Show(scene);
    // A QPointer turns null when its object is destroyed, so these two tell which service went
    // with the scene.
    const QPointer ofScene = SceneService::Instance();
    const QPointer lasting = LastingService::Instance();
    EXPECT_EQ(ofScene->objectName(), "carried");

    Show(scene);
    EXPECT_FALSE(ofScene);
    // The second scene declares this service again, yet the first object is the one that is left.
    EXPECT_THAT(FindAll<LastingService>(&Stage::Current()), ElementsAre(lasting.data()));

    Show("Item {}");
    // With none in the scene, asking for the instance still gives an active service.
    EXPECT_TRUE(SceneService::Instance()->IsActive());
    EXPECT_EQ(LastingService::Instance(), lasting);
}

TEST_F(Components, QmlAnimationsRunOnTheClock)
{
    QQuickItem* item = Show("Item { NumberAnimation on x { from: 0; to: 1000; duration: 1000 } }");
    phone->Wait(0.5);
    // The default easing is linear, so x grows by 1 each millisecond; the tolerance allows for 40
    // ms of frame steps.
    EXPECT_NEAR(item->x(), 500, 40);
}

} // namespace Zintu::Test

#include "SceneComponentTest.moc"
