/*
 * A SaveReplaced message sets a flag and asks the host to quit; Requested reports the flag, and
 * Exec replaces the process with a fresh start.
 */
#include "app/SaveRestart.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <iostream>

#include "core/Send.h"
#include "engine/base/Log.h"
#include "engine/platform/Host.h"
#include "engine/platform/Platform.h"

namespace {

bool g_requested = false;

void OnSaveReplaced(const PayloadOf<SendType::SaveReplaced>&) {
    g_requested = true;
    engine::Log::Info("The progress was replaced; the game starts again with it");
    engine::Host::RequestQuit();
}

}  // namespace

void SaveRestart::Watch() {
    // The static is initialised once, so calling Watch again adds no second subscription.
    static engine::Subscription token = Send::Instance().Subscribe<SendType::SaveReplaced>(&OnSaveReplaced);
}

bool SaveRestart::Requested() { return g_requested; }

void SaveRestart::Exec(char** argv) {
#ifdef __EMSCRIPTEN__
    (void)argv;
#else
    std::string self = engine::Platform::ProgramPath(argv[0]).string();
    // A successful execv discards unflushed stream buffers along with the old process image.
    std::cout.flush();
    std::cerr.flush();
    execv(self.c_str(), argv);
    std::cerr << "idlefactory: could not start again (" << std::strerror(errno) << "); start the game again to play the new progress\n";
#endif
}
