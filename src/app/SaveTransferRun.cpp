/*
 * A component that waits for the game to be in play, makes one transfer, records its exit code and
 * asks the host to quit.
 */
#include "app/SaveTransferRun.h"

#include <iostream>

#include <fmt/format.h>

#include "engine/platform/Host.h"
#include "engine/store/FileWrite.h"
#include "features/GameStateMgr.h"
#include "features/SaveTransfer.h"

SaveTransferRun::SaveTransferRun(Mode mode, std::string file, std::string code)
    : mode_(mode), file_(std::move(file)), code_(std::move(code)) {}

void SaveTransferRun::Update() {
    // The exit code doubles as the done flag, so updates that still come after the quit request do
    // not transfer again.
    if (exitCode_ >= 0 || BattleMgr::Instance().state != BattleState::Game) return;
    if (mode_ == Mode::Export) Export();
    else Import();
    engine::Host::RequestQuit();
}

void SaveTransferRun::Export() {
    std::string code = SaveTransfer::Export();
    std::string why;
    if (!engine::WriteWholeFile(file_, code + "\n", why)) {
        std::cerr << "idlefactory: --export " << file_ << ": " << why << "\n";
        exitCode_ = 1;
        return;
    }
    // The fresh code is read back only for the summary printed below; the character count leaves
    // out the file's closing newline.
    SaveTransfer::Inspection what = SaveTransfer::Inspect(code);
    std::cout << fmt::format("Exported to {} ({} characters): {}", file_, code.size(),
                             SaveTransfer::Describe(what.summary))
              << std::endl;
    exitCode_ = 0;
}

void SaveTransferRun::Import() {
    SaveTransfer::Inspection what = SaveTransfer::Inspect(code_);
    // Checking before importing keeps a refused code (exit 2) apart from an import that fails
    // later (exit 1).
    if (!what.ok) {
        std::cerr << "idlefactory: --import " << file_ << ": " << what.error << "; nothing was changed\n";
        exitCode_ = 2;
        return;
    }
    std::cout << "The code holds: " << SaveTransfer::Describe(what.summary) << std::endl;
    SaveTransfer::ImportResult result = SaveTransfer::Import(code_);
    if (!result.ok) {
        std::cerr << "idlefactory: --import " << file_ << ": " << result.error << "\n";
        exitCode_ = 1;
        return;
    }
    std::cout << fmt::format("Imported; the progress it replaced is kept in {}", result.backupFile) << std::endl;
    exitCode_ = 0;
}
