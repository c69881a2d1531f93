#pragma once
// Runs resumable tasks for objects that are not scene components themselves. It sits
// on the start-up object; its tasks are resumed once per frame after the frame tick.
#include <string>
#include <string_view>

#include "core/Singleton.h"
#include "engine/platform/Host.h"
#include "engine/time/Tasks.h"

class CoDelegator : public SingletonMonoBehavior<CoDelegator> {
public:
    static engine::TaskHandle Coroutine(engine::TaskStep routine, std::string name = {}) {
        Instance();
        return engine::Tasks().Start(std::move(routine), std::move(name));
    }
    static void StopCoroutineEx(engine::TaskHandle handle) { engine::Tasks().Stop(handle); }
    static void StopCoroutineEx(std::string_view name) { engine::Tasks().Stop(name); }
};
