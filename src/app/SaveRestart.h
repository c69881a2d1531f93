#pragma once
// After an import or a restore has replaced the progress in the store, the running game
// still holds the old game in its managers, which are built from the store only at start.
// So the run ends there: a desktop window's program starts itself again with the same
// command line, a page reloads, and a headless run stops (its next start plays the new
// progress), each opening the replaced progress as at every start.
class SaveRestart {
public:
    // Listens for the replacement for the rest of the run.
    static void Watch();
    // Whether the progress was replaced during this run.
    static bool Requested();
    // Starts the program again in place of this one with its own command line; returns
    // (with the reason on stderr) only when that failed.
    static void Exec(char** argv);
};
