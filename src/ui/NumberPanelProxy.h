#pragma once
// The cash in full, under the top bar: a tap on the cash shows the number with every digit
// and what the letter suffixes of the short figures mean ("aa" is a thousand trillions, and
// each next pair a thousand times the one before), up to a little beyond the player's own
// figure. A tap on the panel, or on the cash again, puts it away. Built on the top bar's
// "Root/NumberPanel".
#include <string>

#include "engine/controls/Button.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"

class NumberPanelProxy {
public:
    // Suffix rows listed past the one the cash uses, so the next goals read too.
    static constexpr int ROWS_AHEAD = 2;
    // At most this many rows: the four named ones, then those nearest the cash.
    static constexpr int MAX_ROWS = 12;

    explicit NumberPanelProxy(engine::SceneObject* go);

    engine::SceneObject* root = nullptr;
    engine::Button* btnPanel = nullptr;
    engine::Text* txtFull = nullptr;
    engine::Text* txtTable = nullptr;

    void Toggle();
    void Hide();
    bool IsShown() const;
    // Rewrites the figures while shown.
    void Refresh();

    // Every digit, in groups of three ("206,000,000"); beyond what a double holds exactly
    // the figure keeps its 15 significant digits and the rest are zeros.
    static std::string FullDigits(double value);
    // The suffix rows for a value, one a line ("K = thousand (10³)", "aa = 10¹⁵").
    static std::string SuffixTable(double value);
    // "10¹⁵"
    static std::string PowerOfTen(int exponent);
};
