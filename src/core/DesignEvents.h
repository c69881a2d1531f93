#pragma once
// Named progression events ("FloorUnlock:0002") that the game reports to analytics. The
// analytics bundle installs the sink that delivers them; until it does they are logged.
#include <functional>
#include <string>

namespace DesignEvents {
using Sink = std::function<void(const std::string& name)>;
void SetSink(Sink sink);
void Send(const std::string& name);
}  // namespace DesignEvents
