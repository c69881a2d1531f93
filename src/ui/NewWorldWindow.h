#pragma once
// The window of the world portal: one progress point per building of the current world,
// checked when every floor of that building is built, the requirement text, and the enter
// button, covered and inert until the whole world is complete. Entering leaves the portal
// and moves on to the next world, banking the coin left in the old one. The points are
// refreshed before every opening and, while the window is open, whenever every floor is
// opened at once (RefreshNewWorld). Points are made on demand from the template
// "Root/TopBG/point/pointBg" and only hidden, never destroyed, when a world has fewer
// buildings. The back key does not enter: there is no way back.
#include <memory>
#include <vector>

#include "core/SendType.h"
#include "engine/controls/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/BaseWindowWrapper.h"
#include "ui/NewWorldPoint.h"

class NewWorldWindow : public BaseWindowWrapper<NewWorldWindow> {
public:
    static constexpr const char* DESC = "COMPLETE {0} Buildings\nTO ENTER\nNEW WORLD!";
    static constexpr int FLY_COINS = 10;  // icons that fly to the cash with the banked coin

    engine::Text* txtDesc = nullptr;
    engine::Button* btnEnter = nullptr;
    engine::Image* imgUnActive = nullptr;
    engine::SceneObject* pointTemplate = nullptr;
    std::vector<std::unique_ptr<NewWorldPoint>> pointList;

    void RefreshPoint();
    void OnEnterClick();
    void OnRefreshNewWorld(const NoArgs&) { RefreshPoint(); }

protected:
    void InitCtrl() override;
    void OnPreOpen() override { RefreshPoint(); }
    void InitMsg() override;

private:
    bool Covered() const;
};
