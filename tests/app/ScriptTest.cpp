// Scripted input driving the interface end to end: windows opened and closed by taps,
// the dimming mask and the group rule, failures reported with their line.
#include <gtest/gtest.h>

#include <iterator>

#include "GameProcess.h"
#include "engine/controls/Button.h"
#include "ui/UiFixture.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// A window whose "btnClose" buttons close it and whose "btnOpen_<Name>" buttons open <Name>.
class ButtonWindow : public BaseWindow {
protected:
    // Walks the whole tree with an explicit stack, pushing children before the button check, so a
    // button under plain containers is still reached. The subscriptions are gathered in subs_
    // because the close handler captures this window.
    void InitMsg() override {
        std::vector<engine::SceneObject*> stack{gameObject()};
        while (!stack.empty()) {
            engine::SceneObject* o = stack.back();
            stack.pop_back();
            for (auto& c : o->Children()) stack.push_back(c.get());
            auto* b = o->GetComponent<engine::Button>();
            if (!b) continue;
            if (o->Name() == "btnClose") subs_ += b->onClick.Subscribe([this] { CloseWindow(); });
            // rfind with position 0 matches at the start of the name and nowhere else. The prefix
            // is 8 characters long, so "btnOpen_Shop" yields "Shop", which is copied into the
            // handler.
            if (o->Name().rfind("btnOpen_", 0) == 0)
                subs_ += b->onClick.Subscribe([name = o->Name().substr(8)] { WindowMgr::Instance().OpenWindow(name); });
        }
    }
};

// Builds one child entry for a window template. The link to the target lies in the name alone,
// which ButtonWindow reads back, so the prefix here and there must stay the same.
json OpenButton(const std::string& target, int x, int y) {
    return {{"name", "btnOpen_" + target},
            {"rect", {{"size", {200, 120}}, {"pos", {x, y}}}},
            {"components", {{{"type", "Image"}}, {{"type", "Button"}}}}};
}

class ScriptTest : public UiTest {
protected:
    ScriptTest() {
        // Home (normal layer, group 0) opens Shop; Shop and Spin share group 2 and a mask.
        AddWindow("Home", {}, json::array({OpenButton("Shop", 0, -600)}));
        AddWindow("Shop", {{"group", 2}, {"mask", true}, {"windowType", "Modal"}, {"openAnimType", "Scale"}},
                  json::array({OpenButton("Spin", 0, -400)}));
        AddWindow("Spin", {{"group", 2}, {"mask", true}, {"windowType", "Modal"}});
        // One class serves all three names, since the buttons decide what a window does. The names
        // are registered before Home is opened below, so its class is known by then.
        for (const char* n : {"Home", "Shop", "Spin"}) engine::ComponentRegistry::RegisterPlain<ButtonWindow>(n);
        WindowMgr::Instance().OpenWindow("Home");
    }
    // Plays the script on the host's frames; returns the failure, empty when it passed.
    std::string Play(const std::string& text) {
        std::string error;
        auto script = ScriptPlayer::Parse(text, error);
        EXPECT_TRUE(script) << error;
        // EXPECT_TRUE records a failure but does not leave the function, so this return keeps an
        // unparsed script from being dereferenced below.
        if (!script) return error;
        // The game's own frame: the script feeds the pointer before it is dispatched.
        engine::HostConfig config;
        // The script advances by unscaled time, so a changed time scale does not stretch its
        // waits. The lambda holds script by reference, which works because script is declared
        // before the host and so outlives it.
        config.beforeInput = [&] { script->Frame(engine::Time::UnscaledDeltaTime()); };
        engine::Host scripted(config);
        // The cap of 2000 frames at 1/60 second allows about 33 seconds of play. A script that
        // needs longer fails the check below instead of hanging the test.
        for (int frame = 0; frame < 2000 && !script->Finished(); ++frame) scripted.StepFrame(1.0 / 60);
        EXPECT_TRUE(script->Finished());
        return script->Failure();
    }
};

TEST_F(ScriptTest, TapsOpenAndCloseWindowsWithTheirMaskAndTheGroupRule) {
    EXPECT_EQ(Play(R"(# open the shop from home
tap Win_Home/Root/btnOpen_Shop
wait 0.5
expect Win_Shop active
expect UIRoot/ModalCanvas/Mask active
# the spin window shares the shop's group: opening it closes the shop
tap Win_Shop/Root/btnOpen_Spin
wait 0.2
expect Win_Shop inactive
expect Win_Spin active
expect UIRoot/ModalCanvas/Mask active
# the mask keeps taps from the window below it
tap Win_Home/Root/btnOpen_Shop
wait 0.2
expect Win_Shop inactive
tap Win_Spin/Root/BG/btnClose
wait 0.2
expect Win_Spin inactive
expect UIRoot/ModalCanvas/Mask inactive
expect Win_Home active
)"),
              "");
    EXPECT_EQ(WindowMgr::Instance().OpenList(), std::vector<std::string>{"Home"});
    // Both masked windows are closed by now, yet one mask is still listed: closing leaves it
    // inactive and ready for the next window.
    EXPECT_EQ(WindowMgr::Instance().Masks().size(), 1u);  // the spin window reused the shop's mask
}

TEST_F(ScriptTest, AFailedExpectationNamesItsLineAndWhatWasFound) {
    struct Case {
        const char* script;
        const char* failure;
    } cases[] = {
        {"wait 0.1\nexpect Win_Home inactive", "script line 2: expect Win_Home inactive: found it active"},
        {"expect Win_Home/Root/BG text Hello", "script line 1: expect Win_Home/Root/BG text Hello: found an object without a label"},
        {"\n\ntap Win_Nowhere/btnClose", "script line 3: tap Win_Nowhere/btnClose: there is no such object"},
        {"expect Nothing active", "script line 1: expect Nothing active: found no such object"},
        // A path whose names hold spaces is written in double quotes.
        {"expect \"Win_Home/Root/BG/Text (2)\" text a b", "script line 1: expect \"Win_Home/Root/BG/Text (2)\" text a b: found no such object"},
    };
    // The cases share one fixture and so one open Home. None of them gets as far as changing it,
    // which keeps their order unimportant.
    for (const auto& c : cases) EXPECT_EQ(Play(c.script), c.failure) << c.script;
}

TEST_F(ScriptTest, ScriptsThatCannotBeReadAreRefusedWithTheirLine) {
    for (const char* bad : {"tap", "tap 1 2 3", "drag 1 2 3 4", "wait soon", "wait -1", "focus maybe", "expect A maybe",
                            "shot", "jump 3", "hold A", "hold A -1", "hold A soon", "expect A apart", "clipboard",
                            "clipboard text", "clipboard paste x"}) {
        std::string error;
        EXPECT_FALSE(ScriptPlayer::Parse(std::string("wait 1\n") + bad, error)) << bad;
        EXPECT_EQ(error.rfind("line 2: ", 0), 0u) << error;
    }
    std::string error;
    // Comments, blank lines and surrounding spaces are accepted. The doubled backslash reaches the
    // parser as a backslash and an n, so it does not split the expect line in two.
    EXPECT_TRUE(ScriptPlayer::Parse("# comment\n\n  tap 540 960  \nexpect A text two words\\nand more\n", error)) << error;
    EXPECT_TRUE(ScriptPlayer::Parse("hold A/B 2.5\nexpect A apart B\n", error)) << error;
}

TEST_F(ScriptTest, TheClipboardIsFilledFromTextOrAFileAndWrittenOut) {
    TempDir dir;
    const std::string in = (dir.Path() / "in.txt").string(), out = (dir.Path() / "out.txt").string();
    // The temporary stream closes at the end of this statement, so the text is on disk before Play
    // reads it.
    std::ofstream(in) << "IF2-abc\nrest";
    EXPECT_EQ(Play("clipboard from " + in + "\nclipboard to " + out + "\n"), "");
    std::ifstream got(out, std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(got), {}), "IF2-abc\nrest");
    // The text runs to the end of the line, spaces included, and its written \n becomes a real
    // line break. Writing to the same file again replaces the earlier content.
    EXPECT_EQ(Play("clipboard text two words\\nand more\nclipboard to " + out + "\n"), "");
    std::ifstream again(out, std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(again), {}), "two words\nand more");
    // The file is looked for when the line runs, not when it is parsed: an error from Parse would
    // also trip the check inside Play.
    std::string failure = Play("clipboard from " + (dir.Path() / "missing.txt").string() + "\n");
    EXPECT_NE(failure.find("script line 1: clipboard from"), std::string::npos) << failure;
}

TEST(ScriptBinaryTest, TheGameShowsItsLoadingScreenThenTheMainScreenAndScreenshotsWithoutADisplay) {
    TempDir dir;
    std::string shot = (dir.Path() / "main.png").string();
    // The main window is already active behind the loading screen at 0.1 seconds. The percent
    // label is read after its window has become inactive, so a path must also reach inactive
    // objects.
    std::ofstream(dir.Path() / "ok.script") << "wait 0.1\n"
                                               "expect Win_LoadingWindow active\n"
                                               "expect Win_MainWindow active\n"
                                               "expect Win_TopDataWindow active\n"
                                               "wait 1\n"
                                               "expect Win_LoadingWindow inactive\n"
                                               "expect Win_LoadingWindow/Root/Bar/txtPercent text 100%\n"
                                               "focus lost\n"
                                               "focus gained\n"
                                               "shot " << shot << "\n";
    std::string common = " --headless --save-dir " + (dir.Path() / "save").string();
    RunResult ok = RunGame("--script " + (dir.Path() / "ok.script").string() + common);
    EXPECT_EQ(ok.code, 0) << ok.err;
    EXPECT_TRUE(std::filesystem::exists(shot));

    std::ofstream(dir.Path() / "bad.script") << "wait 0.5\nexpect Win_MainWindow inactive\n";
    RunResult bad = RunGame("--script " + (dir.Path() / "bad.script").string() + common);
    // Exit code 1 means the game ran and an expectation failed; arguments refused at the start
    // give 2, as the last loop checks.
    EXPECT_EQ(bad.code, 1);
    EXPECT_NE(bad.err.find("idlefactory: script line 2: expect Win_MainWindow inactive: found it active"), std::string::npos)
        << bad.err;

    // The last frame, drawn offscreen at the size asked for: a PNG 540 pixels wide.
    std::string png = (dir.Path() / "last.png").string();
    RunResult last = RunGame("--seconds 2 --screenshot " + png + " --size 540x960" + common);
    ASSERT_EQ(last.code, 0) << last.err;
    std::ifstream in(png, std::ios::binary);
    unsigned char header[24] = {};
    in.read(reinterpret_cast<char*>(header), sizeof header);
    EXPECT_EQ(std::string(reinterpret_cast<char*>(header + 1), 3), "PNG");
    // A PNG holds its width as four bytes from offset 16, highest byte first. For 540 they are 0,
    // 0, 2, 28, and 2 * 256 + 28 = 540. A short read leaves zeros in the header and fails here.
    EXPECT_EQ((header[16] << 24) | (header[17] << 16) | (header[18] << 8) | header[19], 540);

    for (const char* args : {"--size 12x12", "--size 1920x400", "--size big", "--script /nowhere/at/all"}) {
        RunResult r = RunGame(std::string(args) + common);
        EXPECT_EQ(r.code, 2) << args;
        EXPECT_EQ(Lines(r.err).size(), 1u) << args << ": " << r.err;
    }
}

// A screenshot the disk refuses is a failed run, whether asked on the command line or by
// the script, and never leaves part of a picture under the name asked for.
TEST(ScriptBinaryTest, AScreenshotTheDiskRefusesFailsAndLeavesNoPartialFile) {
    TempDir dir;
    std::string common = " --headless --frames 2 --save-dir " + (dir.Path() / "save").string();
    // On Linux /dev/full opens normally and refuses each write for lack of space, so the failure
    // comes while the picture is being written, not when the file is opened.
    std::ofstream(dir.Path() / "full.script") << "wait 0.01\nshot /dev/full\n";
    fs::path png = dir.Path() / "shots" / "last.png";
    fs::create_directories(png.parent_path());
    std::ofstream(png) << "the earlier picture";
    struct Case {
        // The shell text of the last case ignores XFSZ, because that signal would otherwise kill
        // the game at the limit; ignored, it lets the write fail with "File too large". The limit
        // is 600 * 512 = 307200 bytes.
        std::string args, shell, says;
    } cases[] = {
        {"--screenshot /dev/full", "", "--screenshot /dev/full: No space left on device"},
        {"--script " + (dir.Path() / "full.script").string(), "", "shot /dev/full: No space left on device"},
        // A file size limit (in 512-byte blocks) that holds the store but not the picture.
        {"--screenshot " + png.string(), "trap '' XFSZ; ulimit -f 600;", "File too large"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args);
        RunResult r = RunGame(c.args + common, c.shell);
        EXPECT_EQ(r.code, 1) << r.err;
        EXPECT_NE(r.err.find(c.says), std::string::npos) << r.err;
    }
    std::ifstream in(png);
    // The extra parentheses around the first iterator keep this from being parsed as a function
    // declaration.
    std::string kept((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(kept, "the earlier picture");
    // A single entry in the folder shows that no half-written picture was left under another name
    // either.
    EXPECT_EQ(std::distance(fs::directory_iterator(png.parent_path()), fs::directory_iterator()), 1);
}

}  // namespace
