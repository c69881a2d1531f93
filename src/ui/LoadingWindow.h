#pragma once
// The loading screen shown while the game starts (state Loading): the game's art, a
// progress bar, a line of "Loading" with running dots and a tip for the player. The bar
// follows LoadingProgress when loading reports it, creeps forward meanwhile so that the
// screen never looks stuck, and fills up as the window closes.
#include <string>
#include <vector>

#include "core/SendType.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/BaseWindowWrapper.h"

class LoadingWindow : public BaseWindowWrapper<LoadingWindow> {
public:
    // The tips shown under the bar, one per opening (from the template).
    std::vector<std::string> tips;

    // The share of the bar that is filled, 0 to 1.
    float ShownProgress() const { return shown_; }
    void OnLoadingProgress(const LoadingProgressArgs& args);

    void Update() override;

protected:
    void InitCtrl() override;
    void OnPreOpen() override;
    void InitMsg() override;
    void OnPreClose() override;

private:
    void Show(float progress);

    engine::Image* imgFill = nullptr;
    engine::Text* txtPercent = nullptr;
    engine::Text* txtLoading = nullptr;
    engine::Text* txtTip = nullptr;
    float shown_ = 0, target_ = 0, clock_ = 0;
    std::size_t nextTip_ = 0;
};
