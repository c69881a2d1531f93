// idlefactory: the desktop program. Parses the command line, starts the game and loops
// its frames until it quits, and starts again when the progress was replaced in play.
#include "app/GameSession.h"
#include "app/Options.h"
#include "engine/platform/Host.h"
#include "engine/platform/Platform.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <iostream>

int main(int argc, char** argv) {
    Options opt;
    if (auto code = ParseOptions(argc, argv, opt)) return *code;
    GameSession session;
    if (auto code = session.Start(opt, argc > 0 ? argv[0] : nullptr)) return *code;
    engine::Host::InstallSignalHandlers();
    session.Host().Run();
    int code = session.Finish();
    if (session.RestartRequested()) {
        // Started again with the same command line, on the progress that replaced the old.
        std::filesystem::path self = engine::Platform::ProgramPath(argc > 0 ? argv[0] : nullptr);
        ::execv(self.c_str(), argv);
        std::cerr << "idlefactory: the game could not start again (" << std::strerror(errno)
                  << "); start it yourself to play the imported progress\n";
        return 1;
    }
    return code;
}
