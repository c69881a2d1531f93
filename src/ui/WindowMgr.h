#pragma once
// The window manager: creates each window on first use from its template ("ui/Win_" +
// name), keeps every window ever created by name, opens and closes them, closes the
// other windows of a group, and lends out the dimming masks. `openList` holds the open
// windows in the order they were opened.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/Singleton.h"
#include "core/TypeName.h"
#include "engine/scene/SceneObject.h"
#include "ui/BaseWindow.h"
#include "ui/MaskItemView.h"

class WindowMgr : public Singleton<WindowMgr> {
public:
    void Init() {}
    // Forgets every window (the game never calls it).
    void Clear();

    template <class T>
    void OpenWindow() {
        OpenWindow(TypeName<T>());
    }
    void OpenWindow(const std::string& name);
    template <class T>
    void CloseWindow() {
        CloseWindow(TypeName<T>());
    }
    void CloseWindow(const std::string& winName);
    // Closes, in the order they were opened, the open windows of the group.
    void CloseGroupWindow(int group);
    // The window of that name, created (closed) on first use; nothing when its template
    // is missing, which is remembered.
    BaseWindow* GetWindow(const std::string& name);
    template <class T>
    T* GetWindow() {
        return dynamic_cast<T*>(GetWindow(TypeName<T>()));
    }
    // A free mask, placed directly behind the window.
    MaskItemView* GetMaskView(engine::SceneObject* winTR);

    bool IsOpen(const std::string& name) const;
    const std::vector<std::string>& OpenList() const { return openList; }
    const std::vector<std::unique_ptr<MaskItemView>>& Masks() const { return maskItemViewList; }
    // The back key: in the topmost open window that answers it, closes it as its close
    // button would (a window with a close area or a "btnClose" button) or presses the
    // button it names for the key (a window without a close). Notices let the key by.
    // False when no window answers it.
    bool CloseTopmostClosable();
    // The open windows other than notices: what holds the screen. Posted as
    // HeldWindowsChange whenever a window opens or closes.
    std::size_t HoldingOpenCount() const;

    // Counts the managers made, so that window handles kept in statics notice a fresh one.
    static unsigned Generation() { return generation_; }

private:
    friend class Singleton<WindowMgr>;
    WindowMgr();
    BaseWindow* InstantiateWin(const std::string& winName);
    void PostHeldCount() const;

    std::map<std::string, BaseWindow*> allList;
    std::vector<std::string> openList;
    std::vector<std::unique_ptr<MaskItemView>> maskItemViewList;
    static inline unsigned generation_ = 0;
};
