/*
 * Turns the current gold into two texts: the whole number digit by digit, and a table of the short
 * suffixes around it. Toggle shows the panel and then calls Refresh, which reads CurrencyMgr anew
 * and does nothing while the panel is hidden. The formatting functions are static and depend on no
 * panel state, though SuffixTable takes its suffixes from ToolMgr.
 */
#include "ui/NumberPanelProxy.h"

#include <cmath>
#include <vector>

#include <fmt/format.h>

#include "core/ToolMgr.h"
#include "core/Util.h"
#include "economy/CurrencyMgr.h"
#include "scene/Controls.h"

namespace {

std::string Grouped(const std::string& digits) {
    std::string out;
    const std::size_t n = digits.size();
    for (std::size_t i = 0; i < n; ++i) {
        // A comma goes in wherever a multiple of three digits is left: "1234567" has 6 left at i =
        // 1 and 3 left at i = 4, giving "1,234,567".
        if (i > 0 && (n - i) % 3 == 0) out += ',';
        out += digits[i];
    }
    return out;
}

// The suffix for numbers of 1000^(units + 1), or "" beyond the table.
int UnitsOf(double value) {
    // -1 means below a thousand, so 999 gives -1, 1000 gives 0 and 1e15 gives 4. The limit of 400
    // ends the loop for infinity, which division never makes smaller.
    int units = -1;
    for (double v = std::fabs(value); v >= 1000 && units < 400; v /= 1000) ++units;
    return units;
}

// Line breaks between groups, never inside one, for figures wider than the panel.
std::string BrokenIntoLines(const std::string& grouped) {
    // Nine groups are at most 27 digits; the break follows the ninth comma, so that comma ends its
    // line.
    constexpr int GROUPS_PER_LINE = 9;
    std::string out;
    int commas = 0;
    for (char c : grouped) {
        out += c;
        if (c == ',' && ++commas % GROUPS_PER_LINE == 0) out += '\n';
    }
    return out;
}

}  // namespace

NumberPanelProxy::NumberPanelProxy(engine::SceneObject* go) : root(go) {
    if (!go) return;
    btnPanel = go->GetComponent<engine::Button>();
    static const panel::Controls<NumberPanelProxy> controls = {
        {"txtFull", &NumberPanelProxy::txtFull},
        {"txtTable", &NumberPanelProxy::txtTable},
    };
    panel::FindControls(*this, go, controls, {});
    Util::SetExpandActive(root, false);
}

bool NumberPanelProxy::IsShown() const { return root && root->ActiveSelf(); }

void NumberPanelProxy::Toggle() {
    if (IsShown()) {
        Hide();
        return;
    }
    // The panel has to be active before Refresh, which returns early while IsShown is false.
    Util::SetExpandActive(root, true);
    Refresh();
}

void NumberPanelProxy::Hide() { Util::SetExpandActive(root, false); }

void NumberPanelProxy::Refresh() {
    if (!IsShown()) return;
    const double cash = CurrencyMgr::Instance().Gold();
    Util::SetText(txtFull, BrokenIntoLines(FullDigits(cash)));
    Util::SetText(txtTable, SuffixTable(cash));
}

std::string NumberPanelProxy::FullDigits(double value) {
    if (!std::isfinite(value)) return "0";
    const bool negative = value < 0;
    value = std::round(std::fabs(value));
    std::string digits;
    if (value < 1e15) {
        digits = fmt::format("{:.0f}", value);
    } else {
        // "2.06000000000000e+32": the 15 digits a double keeps, then zeros.
        const std::string e = fmt::format("{:.14e}", value);
        // For 2.06e32 the exponent is 32: the leading digit and 14 decimals make 15 digits, and 18
        // zeros bring the figure to 33.
        const int exponent = std::stoi(e.substr(e.find('e') + 1));
        digits = e.substr(0, 1) + e.substr(2, 14);
        digits.append(static_cast<std::size_t>(std::max(0, exponent - 14)), '0');
    }
    return (negative ? "-" : "") + Grouped(digits);
}

std::string NumberPanelProxy::PowerOfTen(int exponent) {
    static const char* const SUPER[] = {"⁰", "¹", "²", "³", "⁴", "⁵", "⁶", "⁷", "⁸", "⁹"};
    std::string out = "10";
    // The exponent must not be negative, since a minus sign would index outside SUPER.
    for (char c : std::to_string(exponent)) out += SUPER[c - '0'];
    return out;
}

std::string NumberPanelProxy::SuffixTable(double value) {
    static const char* const NAMED[] = {"thousand", "million", "billion", "trillion"};
    const ToolMgr& tool = ToolMgr::Instance();
    // The table's last row is a guard that is never shown.
    const int shown = static_cast<int>(tool.UnitCount()) - 1;
    // The list reaches at least row 6 even for little cash, unless the suffix table ends sooner.
    const int last = std::min(shown - 1, std::max(UnitsOf(value) + ROWS_AHEAD, 4 + ROWS_AHEAD));
    std::vector<int> rows;
    for (int i = 0; i < 4 && i <= last; ++i) rows.push_back(i);
    // Cash in row 20 gives last = 22 and first = 15 if the table is long enough: rows 0 to 3 and
    // 15 to 22 make twelve, with an ellipsis for the gap.
    const int first = std::max(4, last - (MAX_ROWS - 4) + 1);
    for (int i = first; i <= last; ++i) rows.push_back(i);
    std::string out;
    int previous = -1;
    // Below a thousand this is -1 and no row gets the cash mark.
    const int own = UnitsOf(value);
    for (int i : rows) {
        if (previous >= 0 && i != previous + 1) out += "…\n";
        const std::string power = PowerOfTen(3 * (i + 1));
        out += i < 4 ? fmt::format("{} = {} ({})", tool.GetUnit(i + 1), NAMED[i], power)
                     : fmt::format("{} = {}", tool.GetUnit(i + 1), power);
        out += i == own ? "   ← your cash\n" : "\n";
        previous = i;
    }
    out += "Each next suffix is 1000 times the one before.";
    return out;
}
