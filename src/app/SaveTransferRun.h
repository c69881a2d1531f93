#pragma once
// The command line's --export and --import: once the start-up has the game in play, the
// progress is written as a code into the file, or the code read from the file replaces
// it; then the run ends. Such a run writes nothing into the store of its own accord (the
// session stops the store's writes at start), so an export, or an import that is refused,
// leaves the save exactly as it was.
#include <string>

#include "engine/scene/SceneObject.h"

class SaveTransferRun : public engine::Component {
public:
    enum class Mode { Export, Import };
    // For an import, code is the file's text, read at start.
    SaveTransferRun(Mode mode, std::string file, std::string code);
    void Update() override;
    // 0 when done as asked; 2 when the code was refused; 1 when the file could not be written
    // or the store not saved. -1 while not done.
    int ExitCode() const { return exitCode_; }

private:
    void Export();
    void Import();

    Mode mode_;
    std::string file_;
    std::string code_;
    int exitCode_ = -1;
};
