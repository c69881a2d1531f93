#pragma once
// What the export, import and backup windows show of a saved game, and the five lines
// that show it ("World", "Factories complete", "Cash", "Diamonds", "Exported") under an
// inset of their window.
#include <cstdint>
#include <string>

#include "features/SaveTransfer.h"

namespace engine {
class SceneObject;
}

namespace progress_facts {

// "Sunny Meadow", or "World 3" for a world the tables do not name.
std::string WorldText(int world);
// The local date and time, "2027-01-02 07:10".
std::string WhenText(std::int64_t unixSeconds);
// "World 2 · 5 factories · 1.2M cash · 30 diamonds"
std::string Line(const SaveTransfer::Summary& facts);
// Fills the lines below the inset (txtWorld, txtFactories, txtCash, txtDiamonds, txtWhen).
void Show(engine::SceneObject* inset, const SaveTransfer::Summary& facts);

}  // namespace progress_facts
