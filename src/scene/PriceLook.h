#pragma once
// The one look of a price the player cannot pay, the same on every button that spends
// cash or diamonds (shop items, hiring and upgrading CEOs, research, building and levelling
// floors, skipping a countdown): the button's face is covered by its dimmed "Off" copy and
// the price turns CANNOT_PAY. A button whose template brings no cover gets one made from
// its face the first time it is needed. The button still takes taps, so that the refusal
// tip can say why nothing happened. Views call it whenever cash or diamonds change.
namespace engine {
class Button;
class Text;
}  // namespace engine

namespace PriceLook {

inline constexpr const char* CANNOT_PAY = "#FFA396FF";

// price may be null (a button without a figure); both may be null.
void Show(engine::Button* button, engine::Text* price, bool canPay);

// Whether the button wears the cannot-pay look at the moment.
bool LooksUnaffordable(const engine::Button* button);

}  // namespace PriceLook
