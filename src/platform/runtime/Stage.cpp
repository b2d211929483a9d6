#include "platform/runtime/Stage.h"

#include "platform/runtime/SceneComponent.h"
#include "platform/runtime/accessibility/qt/CanvasAccessible.h"
#include "platform/runtime/accessibility/qt/NodeAccessible.h"
#include "platform/runtime/accessibility/qt/PasswordAccessible.h"

#include <QFile>
#include <QGuiApplication>
#include <QQmlEngine>
#include <QQmlFile>
#include <QQuickWindow>

namespace Zintu {

namespace {

Stage* current = nullptr;

constexpr double compiledProgress = 0.9; // The rest is making the scene's objects.

void DeleteChildren(QQuickItem* layer)
{
    // One by one and before their parent, or their bindings would see it go.
    while (!layer->childItems().isEmpty())
        delete layer->childItems().constLast();
}

} // namespace

// Before main, so that it comes before Qt Quick's own factory, which the first window installs.
Q_CONSTRUCTOR_FUNCTION(InstallCanvasAccessible)
Q_CONSTRUCTOR_FUNCTION(InstallPasswordAccessible)
Q_CONSTRUCTOR_FUNCTION(InstallNodeAccessible)

Stage::Stage(QQuickItem* parent)
    : QQuickItem(parent), m_sceneLayer(new QQuickItem(this)), m_keptLayer(new QQuickItem(this))
{
    Q_ASSERT(!current);
    current = this;
    m_sceneLayer->setZ(-1);

    // A phone sends an app to the background, and may end it there without warning.
    connect(qGuiApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) {
        if (state == Qt::ApplicationSuspended || state == Qt::ApplicationHidden)
            emit sentAway();
    });
}

Stage::~Stage()
{
    Close();
    DeleteChildren(m_sceneLayer);
    DeleteChildren(m_keptLayer);
    current = nullptr;
}

Stage& Stage::Current()
{
    Q_ASSERT(current);
    return *current;
}

bool Stage::HasScene(const QString& name) const
{
    return QFile::exists(QQmlFile::urlToLocalFileOrQrc(SceneUrl(name)));
}

void Stage::LoadScene(const QString& name, std::function<void(double)> onProgress)
{
    if (m_isClosed)
        return;
    m_load = Load{name, std::move(onProgress), PendingWork()};
    AdvanceLoad();
}

void Stage::ShowScene(QQmlComponent& scene)
{
    DeleteScene();
    InstantiateItem(&scene, m_sceneLayer);
    SceneComponent::Enter(m_sceneLayer, this);
    hasShownScene = true;
}

void Stage::Close()
{
    m_isClosed = true;
    m_load.reset();
    SceneComponent::Retire(this);
}

void Stage::geometryChange(const QRectF& geometry, const QRectF& before)
{
    QQuickItem::geometryChange(geometry, before);
    m_sceneLayer->setSize(geometry.size());
    m_keptLayer->setSize(geometry.size());
}

void Stage::itemChange(ItemChange change, const ItemChangeData& value)
{
    QQuickItem::itemChange(change, value);
    if (change != ItemSceneChange)
        return;
    disconnect(m_focusChanges);
    disconnect(m_windowHides);
    if (value.window) {
        m_focusChanges = connect(value.window, &QQuickWindow::activeFocusItemChanged, this, &Stage::FollowKeys);
        m_windowHides = connect(value.window, &QWindow::visibilityChanged, this, [this](QWindow::Visibility shown) {
            if (shown == QWindow::Hidden || shown == QWindow::Minimized)
                emit sentAway();
        });
    }
    FollowKeys();
}

void Stage::FollowKeys()
{
    disconnect(m_holderHides);
    QQuickItem* holder = window() ? window()->activeFocusItem() : nullptr;
    if (!holder)
        return;
    m_holderHides = connect(holder, &QQuickItem::visibleChanged, this, &Stage::ReleaseHiddenKeys);
    // Not in the middle of Qt's own handing over of the keys.
    if (!holder->isVisible())
        Later([self = QPointer(this)] {
            if (self)
                self->ReleaseHiddenKeys();
        });
}

void Stage::ReleaseHiddenKeys()
{
    // Each release hands the keys to the focus scope around, which may be hidden as well.
    for (QQuickItem* holder = window() ? window()->activeFocusItem() : nullptr; holder && !holder->isVisible();
         holder = window()->activeFocusItem()) {
        holder->setFocus(false);
        if (window()->activeFocusItem() == holder)
            return; // The window's own root, which never hides.
    }
}

QUrl Stage::SceneUrl(const QString& name) const
{
    return sceneFolder.value().resolved(QUrl(name + ".qml"));
}

QQmlComponent* Stage::Compile(const QString& name)
{
    QQmlComponent*& scene = m_compiled[name];
    if (!scene) {
        scene = new QQmlComponent(qmlEngine(this), SceneUrl(name), QQmlComponent::Asynchronous, this);
        connect(scene, &QQmlComponent::progressChanged, this, &Stage::AdvanceLoad);
        connect(scene, &QQmlComponent::statusChanged, this, &Stage::AdvanceLoad);
    }
    return scene;
}

void Stage::AdvanceLoad()
{
    if (!m_load)
        return;
    QQmlComponent* scene = Compile(m_load->name);
    if (m_load->onProgress)
        m_load->onProgress(scene->progress() * compiledProgress);
    if (scene->isLoading())
        return;

    m_load->compiling.reset();
    if (scene->isError()) {
        qWarning().noquote() << scene->errorString();
        m_load.reset();
        return;
    }
    // From the clock, so that the old scene is not deleted under the call that asked for the new one.
    m_load->nextStep = Clock::Current().After(0, [this, scene] {
        sceneName = std::exchange(m_load, {})->name;
        ShowScene(*scene);
    });
}

void Stage::DeleteScene()
{
    SceneComponent::Retire(m_sceneLayer);
    DeleteChildren(m_sceneLayer);
    // The next scene is put together outside the window, so that nothing in it starts before all of it exists.
    m_sceneLayer->setParentItem(nullptr);
}

} // namespace Zintu
