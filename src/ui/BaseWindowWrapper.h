#pragma once
// The base of a concrete window class T: `Instance()` is the window of that class,
// created (closed) if it does not exist yet, so that a window's own static operations
// can fill it before it opens.
#include "core/TypeName.h"
#include "ui/BaseWindow.h"
#include "ui/WindowMgr.h"

template <class T>
class BaseWindowWrapper : public BaseWindow {
public:
    static T* Instance() {
        // The manager first: a fresh one (a new game world) makes the kept window stale.
        WindowMgr& windows = WindowMgr::Instance();
        if (!instance_ || generation_ != WindowMgr::Generation()) {
            instance_ = dynamic_cast<T*>(windows.GetWindow(TypeName<T>()));
            generation_ = WindowMgr::Generation();
        }
        return instance_;
    }

protected:
    static inline T* instance_ = nullptr;

private:
    static inline unsigned generation_ = 0;
};
