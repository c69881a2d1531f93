// The export and import windows against a clipboard that answers later and may refuse, as
// a browser's does: "Copied" only once the clipboard has the code, a refusal said as one,
// and a paste that arrives after its window was closed (and opened again) taking no effect.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "MainScreenFixture.h"
#include "engine/platform/Clipboard.h"
#include "ui/ExportWindow.h"
#include "ui/ImportWindow.h"

namespace {

const std::string SETTINGS = "Win_SettingsWindow/Root/BG/";
const std::string EXPORT = "Win_ExportWindow/Root/BG/";
const std::string IMPORT = "Win_ImportWindow/Root/BG/";
const std::string TIP = "Win_MsgTipWindow/Root/imgBG/txtTitle";

// Holds every request until the test answers it.
class LateClipboard : public engine::ClipboardBackend {
public:
    struct Pending {
        bool write = false;
        std::string text;
        engine::ClipboardDone done;
    };
    explicit LateClipboard(std::vector<Pending>& pending) : pending_(pending) {}
    void Write(const std::string& text, engine::ClipboardDone done) override {
        pending_.push_back({true, text, std::move(done)});
    }
    void Read(engine::ClipboardDone done) override { pending_.push_back({false, "", std::move(done)}); }

private:
    std::vector<Pending>& pending_;
};

class SaveTransferWindowsTest : public MainScreenTest {
protected:
    SaveTransferWindowsTest() { engine::Clipboard::Use(std::make_unique<LateClipboard>(pending)); }
    ~SaveTransferWindowsTest() override { engine::Clipboard::Use(nullptr); }

    void OpenFromSettings(const char* button) {
        Tap("Win_MainWindow/Root/btnSettings");
        Run(0.5);
        Tap(SETTINGS + button);
        Run(0.5);
    }
    void Answer(bool ok, const std::string& textOrWhy) {
        ASSERT_FALSE(pending.empty());
        Pending p = std::move(pending.front());
        pending.erase(pending.begin());
        p.done(ok ? engine::ClipboardResult{true, textOrWhy, ""} : engine::ClipboardResult{false, "", textOrWhy});
        Frame();
    }

    using Pending = LateClipboard::Pending;
    std::vector<Pending> pending;
};

TEST_F(SaveTransferWindowsTest, CopiedIsSaidOnlyOnceTheClipboardHasTheCode) {
    StoreBuiltFloors(3, 5000);
    StartGame();
    OpenFromSettings("btnExport");
    ASSERT_TRUE(Shown("Win_ExportWindow"));
    const std::string code = ExportWindow::Instance()->Code();
    ASSERT_FALSE(code.empty());

    Tap(EXPORT + "btnCopy");
    ASSERT_EQ(pending.size(), 1u);
    EXPECT_TRUE(pending[0].write);
    EXPECT_EQ(pending[0].text, code);
    EXPECT_FALSE(Shown("Win_MsgTipWindow"));  // not yet: the browser has not answered
    Answer(false, "NotAllowedError");
    EXPECT_EQ(TextAt(TIP), "Not copied: NotAllowedError");
    Run(2.5);
    Tap(EXPORT + "btnCopy");
    Answer(true, "");
    EXPECT_EQ(TextAt(TIP), "Copied");
}

TEST_F(SaveTransferWindowsTest, APasteArrivingAfterItsWindowClosedAndReopenedFillsNothing) {
    StoreBuiltFloors(3, 5000);
    StartGame();
    OpenFromSettings("btnExport");
    const std::string code = ExportWindow::Instance()->Code();
    Tap(EXPORT + "btnClose");
    Run(0.5);
    Tap(SETTINGS + "btnImport");
    Run(0.5);

    // Asked, then the window closed and opened again before the clipboard answered.
    Tap(IMPORT + "btnPaste");
    ASSERT_EQ(pending.size(), 1u);
    Tap(IMPORT + "btnClose");
    Run(0.5);
    Tap(SETTINGS + "btnImport");
    Run(0.5);
    Answer(true, code);
    EXPECT_EQ(TextAt(IMPORT + "btnField/txtCode"), "Paste a code here");
    EXPECT_EQ(TextAt(IMPORT + "Summary/txtCash"), "-");

    Tap(IMPORT + "btnPaste");
    Answer(true, code);
    EXPECT_EQ(TextAt(IMPORT + "Summary/txtCash"), Short(5000));
    EXPECT_EQ(TextAt(IMPORT + "Summary/txtFactories"), "0");
    EXPECT_FALSE(Shown(IMPORT + "txtError"));
}

}  // namespace
