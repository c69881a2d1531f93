// idlefactory: the desktop program. Parses the command line, starts the game and loops
// its frames until it quits.
#include "app/GameSession.h"
#include "app/Options.h"
#include "engine/platform/Host.h"

int main(int argc, char** argv) {
    Options opt;
    if (auto code = ParseOptions(argc, argv, opt)) return *code;
    GameSession session;
    if (auto code = session.Start(opt, argc > 0 ? argv[0] : nullptr)) return *code;
    engine::Host::InstallSignalHandlers();
    session.Host().Run();
    return session.Finish();
}
