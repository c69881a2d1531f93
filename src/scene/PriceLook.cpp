#include "scene/PriceLook.h"

#include <string_view>

#include "core/ToolMgr.h"
#include "core/Util.h"
#include "engine/controls/Button.h"
#include "engine/resources/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "scene/ControlLookup.h"

namespace {

constexpr const char* COVER = "Off";
constexpr const char* OLD_COVER = "unactive";  // the research rows' name for the same cover
// A face drawn white and coloured in code has no grey sibling: its cover is the face in this grey.
constexpr const char* GREY_FACE = "#A39C93FF";

engine::SceneObject* FindCover(const engine::SceneObject* button) {
    engine::SceneObject* cover = panel::Child(button, COVER, {});
    return cover ? cover : panel::Child(button, OLD_COVER, {});
}

// The price's own colour, kept on its label while it shows the cannot-pay one.
class PayColour : public engine::Copyable<PayColour, engine::Component> {
public:
    engine::Color colour = engine::Color::White();
};

bool StartsWith(std::string_view s, std::string_view head) { return s.substr(0, head.size()) == head; }

// The art packs draw one grey sibling per family of button faces.
std::shared_ptr<engine::Sprite> CoverSprite(const std::shared_ptr<engine::Sprite>& face, bool& greyed) {
    greyed = false;
    std::shared_ptr<engine::Sprite> grey;
    if (face && StartsWith(face->name, "btn_round_")) grey = engine::Sprites::Load(face->pack, "btn_round_off");
    else if (face && StartsWith(face->name, "btn_")) grey = engine::Sprites::Load(face->pack, "btn_off");
    if (grey) return grey;
    greyed = true;
    return face;
}

engine::SceneObject* MakeCover(engine::SceneObject* button) {
    const auto* face = button->GetComponent<engine::Image>();
    if (!face) return nullptr;
    engine::SceneObject* cover = button->AddChild(COVER);
    cover->layer = button->layer;
    cover->SetAsFirstSibling();  // over the face, under the caption and the marks
    auto* rect = cover->AddComponent<engine::RectTransform>();
    rect->SetAnchors({0, 0}, {1, 1});
    rect->SetSizeDelta({0, 0});
    auto* image = cover->AddComponent<engine::Image>();
    bool greyed = false;
    image->SetSprite(CoverSprite(face->sprite(), greyed));
    image->type = face->type;
    image->preserveAspect = face->preserveAspect;
    for (int i = 0; i < 4; ++i) image->border[i] = face->border[i];
    image->raycastTarget = false;
    if (greyed) image->color = ToolMgr::HexToColor(GREY_FACE);
    cover->SetActive(false);
    return cover;
}

}  // namespace

namespace PriceLook {

void Show(engine::Button* button, engine::Text* price, bool canPay) {
    if (button) {
        engine::SceneObject* cover = FindCover(button->gameObject());
        if (!cover && !canPay) cover = MakeCover(button->gameObject());
        Util::SetExpandActive(cover, !canPay);
    }
    if (price) {
        PayColour* own = price->gameObject()->GetComponent<PayColour>();
        if (!own) {
            if (canPay) return;  // never changed: it still wears its own colour
            own = price->gameObject()->AddComponent<PayColour>();
            own->colour = price->color;
        }
        price->color = canPay ? own->colour : ToolMgr::HexToColor(CANNOT_PAY);
    }
}

bool LooksUnaffordable(const engine::Button* button) {
    const engine::SceneObject* cover = button ? FindCover(button->gameObject()) : nullptr;
    return cover && cover->ActiveSelf();
}

}  // namespace PriceLook
