#pragma once

#include "platform/runtime/Stage.h"

namespace Zintu {

/// Gives a component one instance that all can reach: `class Foo : public SceneComponent, public Singleton<Foo>`.
/// That instance ends with its scene, unless its creation step calls `Persist`.
template <typename T>
class Singleton {
public:
    /// The registered instance, else the one that the scene carries, else a new one.
    static T* Instance()
    {
        if (!s_instance)
            s_instance = Stage::Current().Find<T>();
        if (!s_instance) {
            s_instance = new T;
            s_instance->setParentItem(Stage::Current().SceneLayer());
        }
        return s_instance;
    }

protected:
    /// Makes this instance survive scene changes. When there is one already, destroys this one instead.
    void Persist()
    {
        auto* self = static_cast<T*>(this);
        if (s_instance && s_instance != self) {
            Destroy(self);
            return;
        }
        s_instance = self;
        self->setParent(Stage::Current().KeptLayer());
        self->setParentItem(Stage::Current().KeptLayer());
    }

private:
    static inline QPointer<T> s_instance;
};

/// The older generation's name for the same base.
template <typename T>
using SingeltonBase = Singleton<T>;

} // namespace Zintu
