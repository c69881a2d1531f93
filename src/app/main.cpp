// idlefactory: the desktop program. Parses the command line, starts the game and loops
// its frames until it quits.
#include <iostream>

#include "app/GameSession.h"
#include "app/Options.h"
#include "app/SaveRestart.h"
#include "engine/platform/Host.h"

int main(int argc, char** argv) {
    Options opt;
    if (auto code = ParseOptions(argc, argv, opt)) return *code;
    int exitCode = 0;
    {
        GameSession session;
        if (auto code = session.Start(opt, argc > 0 ? argv[0] : nullptr)) return *code;
        SaveRestart::Watch();
        engine::Host::InstallSignalHandlers();
        session.Host().Run();
        exitCode = session.Finish();
    }
    // The window closed above; a player at it goes on with the progress just put in place.
    if (SaveRestart::Requested() && exitCode == 0) {
        if (!opt.headless && argc > 0) SaveRestart::Exec(argv);
        std::cerr << "idlefactory: the progress was replaced; the next start plays it\n";
    }
    return exitCode;
}
