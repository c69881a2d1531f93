#pragma once
// The achievements of the current world (and, in the first worlds, of the next ones) in
// a list that builds only the rows in view. Collecting a reached goal shows a panel with
// the profit it adds; its OK button closes the panel and offers an interstitial ad.
#include <vector>

#include "core/GameEnums.h"
#include "engine/controls/Button.h"
#include "engine/controls/RecyclingList.h"
#include "engine/controls/ScrollRect.h"
#include "engine/ui/Text.h"
#include "ui/BaseWindowWrapper.h"

class AchievementData;

class AchievementWindow : public BaseWindowWrapper<AchievementWindow> {
public:
    engine::Button* btnClose = nullptr;
    engine::SceneObject* itemTemplate = nullptr;
    engine::RecyclingList* scrollList = nullptr;
    engine::ScrollRect* scrollRect = nullptr;
    std::vector<AchievementData*> dataList;
    engine::SceneObject* completePanel = nullptr;
    engine::Text* txtTip = nullptr;
    engine::Button* btnOK = nullptr;

    void OnFill(engine::SceneObject* item, int row);
    void ShowComplete(const std::string& reward);
    void OnOKClick();

protected:
    void InitCtrl() override;
    void OnOpen() override;
    void InitMsg() override;

private:
};
