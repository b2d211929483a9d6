#pragma once

#include "platform/runtime/Background.h"
#include "platform/runtime/Clock.h"
#include "platform/runtime/Fields.h"
#include "platform/runtime/Items.h"

#include <QHash>

namespace Zintu {

/// The canvas. It shows one scene at a time, and keeps the objects that survive a scene change above it.
/// It also keeps the keys with what is shown: a control that hides, or is hidden when it is given them, lets them go.
class Stage : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    SHOWN(QUrl, sceneFolder) // Holds one QML file for each scene, under the scene's name.
    SHOWN(QString, sceneName)
    SHOWN(bool, hasShownScene) // From the first scene on.
    SHOWN(qreal, pixelsPerUnit, 1)

public:
    explicit Stage(QQuickItem* parent = nullptr);
    ~Stage() override;

    static Stage& Current();

    bool HasScene(const QString& name) const;
    /// Loads a scene in the background, which then replaces the current one. The latest request wins.
    /// `onProgress` hears of 0 to 1, on the way.
    void LoadScene(const QString& name, std::function<void(double)> onProgress = {});
    /// Replaces the current scene at once.
    void ShowScene(QQmlComponent& scene);
    /// Disables everything, for the end of the run.
    void Close();

    /// The parent of what lies over the scene and ends with it.
    QQuickItem* SceneLayer() const { return m_sceneLayer; }
    /// The parent of what survives scene changes.
    QQuickItem* KeptLayer() const { return m_keptLayer; }

    /// The first item of type T in the scene, shown or not.
    template <typename T>
    T* Find() const
    {
        return FindAll<T>(m_sceneLayer).value(0);
    }

signals:
    /// The app has gone to the background, or its window is hidden, so that what it holds may be lost unseen.
    void sentAway();

protected:
    void geometryChange(const QRectF& geometry, const QRectF& before) override;
    void itemChange(ItemChange change, const ItemChangeData& value) override;

private:
    struct Load {
        QString name;
        std::function<void(double)> onProgress;
        std::optional<PendingWork> compiling;
        Clock::Ticket nextStep;
    };

    QUrl SceneUrl(const QString& name) const;
    QQmlComponent* Compile(const QString& name);
    void AdvanceLoad();
    void DeleteScene();
    void FollowKeys();
    void ReleaseHiddenKeys();

    QQuickItem* m_sceneLayer;
    QQuickItem* m_keptLayer;
    QHash<QString, QQmlComponent*> m_compiled;
    std::optional<Load> m_load;
    bool m_isClosed = false;
    QMetaObject::Connection m_focusChanges;
    QMetaObject::Connection m_windowHides;
    QMetaObject::Connection m_holderHides;
};

} // namespace Zintu
