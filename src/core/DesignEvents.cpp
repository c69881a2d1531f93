/*
 * Routes event names to one replaceable sink; setting an empty sink sends them to the log again.
 */
#include "core/DesignEvents.h"

#include "engine/base/Log.h"

namespace DesignEvents {
namespace {
Sink& Slot() {
    static Sink sink;
    return sink;
}
}  // namespace

void SetSink(Sink sink) { Slot() = std::move(sink); }

void Send(const std::string& name) {
    if (Slot())
        Slot()(name);
    else
        engine::Log::Info("Design event " + name);
}
}  // namespace DesignEvents
