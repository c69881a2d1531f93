#pragma once
// The "+amount" pop-up that rises over a floor each time it earns. It shows for two
// seconds and then goes back to the object pool; the floor that showed it forgets it.
#include <string>

#include "core/GameEnums.h"
#include "engine/scene/SceneObject.h"

namespace engine {
class Animator;
class Text;
}  // namespace engine
class FloorView;

class FxEarnProxy : public engine::Component {
public:
    static constexpr float SHOW_TIME = 2.f;
    // Earnings of one floor that arrive within this many seconds of a pop-up join it:
    // booths finishing together would otherwise stack "+14K" twice on one spot.
    static constexpr float MERGE_TIME = 0.6f;

    explicit FxEarnProxy(std::string textPath = "txtEarn") : txtEarnPath(std::move(textPath)) {}

    std::string txtEarnPath;
    engine::Animator* animEarn = nullptr;
    engine::Text* txtEarn = nullptr;
    ItemState State = ItemState::None;
    ::FloorView* FloorView = nullptr;

    void Awake() override;
    void SetData(double gain, ::FloorView* _floorView);
    // Adds a gain to a pop-up that is still rising from the same spot.
    void Merge(double gain);
    bool CanMerge() const;
    void ClearData();

    // "+1.2K", with "\nx2" under it while the boost inventory multiplies earnings.
    static std::string EarnText(double gain, float totalMul);

private:
    double gain_ = 0;
    double shownAt_ = 0;  // game time when it appeared
};
