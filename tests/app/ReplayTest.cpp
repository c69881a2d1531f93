// Runs recorded with --record and played back with --replay through the game binary: half
// an hour of the greedy scripted player and half an hour after scripted taps replay the
// same, twice; a changed outcome stops at its checkpoint with the command before it and
// the values that differ; a file that cannot be played is refused by name.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "Fixtures.h"
#include "app/ReplayFile.h"
#include "GameProcess.h"
#include "core/SaveKeys.h"
#include "engine/store/PrefStore.h"
#include "engine/time/WallClock.h"

namespace {

std::string Slurp(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

void Spit(const std::filesystem::path& p, const std::string& bytes) { std::ofstream(p, std::ios::binary) << bytes; }

// The feature windows' save: floors, two missions done, an achievement reached, cash and diamonds.
void PrepareFeatureSave(const std::filesystem::path& dir) {
    engine::PrefStore store;
    ASSERT_TRUE(store.Open(dir / "progress.db"));
    store.SetInt(SaveKeys::FloorLevel(1, 1), 3);
    store.SetInt(SaveKeys::FloorLevel(2, 1), 1);
    store.SetInt(SaveKeys::FloorLevel(3, 1), 1);
    store.SetString(SaveKeys::MissionProgress(MissionType::ReachFloor, 1), "3");
    store.SetString(SaveKeys::MissionProgress(MissionType::ReachFloorAny, 0), "3");
    store.SetString(SaveKeys::Gold, "25000");
    store.SetString(SaveKeys::Diamond, "180");
    store.SetInt(SaveKeys::AchievementCurValue(101), 200);
    store.Commit();
    store.Close();
}

RunResult PlayBack(const std::filesystem::path& file, const std::string& more = "") {
    return RunGame("--replay " + file.string() + more);
}

}  // namespace

TEST(ReplayRun, HalfAnHourOfGreedyPlayReplaysTheSameTwice) {
    TempDir save;
    std::filesystem::path file = save.Path() / "greedy.rpl";
    RunResult rec = RunGame("--headless --seconds 1800 --autoplay greedy --seed 21 --dump-state --save-dir " +
                            (save.Path() / "s").string() + " --record " + file.string());
    ASSERT_EQ(rec.code, 0) << rec.err.substr(rec.err.size() > 2000 ? rec.err.size() - 2000 : 0);
    // Compact: a half hour of play in well under half of 200 KB.
    EXPECT_LT(std::filesystem::file_size(file), 100u * 1024);
    for (int run = 0; run < 2; ++run) {
        RunResult r = PlayBack(file, " --dump-state");
        ASSERT_EQ(r.code, 0) << r.err;
        EXPECT_EQ(r.err, "");
        // The playback ends where the recorded run ended.
        auto recorded = nlohmann::json::parse(rec.out), replayed = nlohmann::json::parse(r.out);
        EXPECT_EQ(replayed["economy"], recorded["economy"]);
        EXPECT_EQ(replayed["progression"], recorded["progression"]);
    }
}

TEST(ReplayRun, HalfAnHourAfterScriptedTapsReplaysTheSameTwice) {
    TempDir save;
    PrepareFeatureSave(save.Path());
    std::filesystem::path file = save.Path() / "taps.rpl";
    std::ifstream script(std::string(IDLEFACTORY_ASSETS) + "/../tests/replays/missions-shop-spin.script");
    ASSERT_TRUE(script);
    std::stringstream text;
    text << script.rdbuf() << "wait 1740\n";
    Spit(save.Path() / "play.script", text.str());
    RunResult rec = RunGame("--headless --seed 3 --ads fill=1,latency=0.5,rewarded-duration=1,interstitial-duration=0.5"
                            " --save-dir " + save.Path().string() + " --script " + (save.Path() / "play.script").string() +
                            " --record " + file.string() + " --record-every 600");
    ASSERT_EQ(rec.code, 0) << rec.err.substr(rec.err.size() > 2000 ? rec.err.size() - 2000 : 0);
    for (int run = 0; run < 2; ++run) {
        RunResult r = PlayBack(file);
        EXPECT_EQ(r.code, 0) << r.err;
        EXPECT_EQ(r.err, "");
    }
    // A moment of it, shown.
    RunResult shot = PlayBack(file, " --until 120 --screenshot " + (save.Path() / "at120.png").string());
    EXPECT_EQ(shot.code, 0) << shot.err;
    EXPECT_GT(std::filesystem::file_size(save.Path() / "at120.png"), 1000u);
}

TEST(ReplayRun, AWindowedRunFollowsTheRealClockAndReplaysHeadless) {
    TempDir save;
    std::filesystem::path file = save.Path() / "window.rpl";
    // A window on SDL's stand-in drivers: frames as the real clock gives them.
    RunResult rec = RunGame("--seconds 6 --save-dir " + save.Path().string() + " --record " + file.string() +
                                " --record-every 60",
                            "SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy");
    ASSERT_EQ(rec.code, 0) << rec.err.substr(0, 2000);
    RunResult r = PlayBack(file);
    EXPECT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(r.err, "");
}

TEST(ReplayRun, AChangedOutcomeStopsAtItsCheckpointWithTheCommandBeforeItAndTheDiff) {
    TempDir save;
    {
        engine::PrefStore store;
        ASSERT_TRUE(store.Open(save.Path() / "progress.db"));
        store.SetInt(SaveKeys::FloorLevel(1, 1), 3);
        store.SetString(SaveKeys::Gold, "1234");
        store.Commit();
        store.Close();
    }
    std::filesystem::path file = save.Path() / "run.rpl";
    Spit(save.Path() / "play.script",
         "wait 2\ntap Win_MainWindow/Root/Bottom/btnCollect\nwait 3\n");
    RunResult rec = RunGame("--headless --seed 3 --save-dir " + save.Path().string() + " --script " +
                            (save.Path() / "play.script").string() + " --record " + file.string() +
                            " --record-every 60");
    ASSERT_EQ(rec.code, 0) << rec.err;
    ASSERT_EQ(PlayBack(file).code, 0);
    // The same commands from another starting cash: everything after the start differs.
    std::string bytes = Slurp(file);
    std::size_t at = bytes.find("1234");
    ASSERT_NE(at, std::string::npos);
    bytes.replace(at, 4, "9234");
    Spit(file, bytes);
    RunResult r = PlayBack(file);
    EXPECT_EQ(r.code, 1);
    // The checksum covers the stored values too, so the other start shows at the first
    // checkpoint, before the first frame has loaded the cash into the economy.
    EXPECT_NE(r.err.find("idlefactory: the replay differs from the recording at frame 0 "), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("/save/values/Gold: recorded \"1234\", replayed \"9234\""), std::string::npos) << r.err;
    // The collect came later: before the first differing checkpoint no command was played.
    EXPECT_NE(r.err.find("no command before it"), std::string::npos) << r.err;
}

// A recording that was never closed (the page's download of a run still going, a killed
// run) ends at the checkpoint written out with it: that last checkpoint is compared too.
TEST(ReplayRun, ARecordingEndingAtACheckpointComparesThatCheckpoint) {
    TempDir save;
    std::filesystem::path file = save.Path() / "run.rpl";
    RunResult rec = RunGame("--headless --seconds 2 --seed 5 --save-dir " + save.Path().string() + " --record " +
                            file.string() + " --record-every 60");
    ASSERT_EQ(rec.code, 0) << rec.err;
    // The longest beginning of the file that ends at the checkpoint after frame 60.
    std::string bytes = Slurp(file), cut, why;
    std::optional<Replay> read;
    for (std::size_t n = bytes.size(); n > 0 && cut.empty(); --n) {
        read = ReadReplay(bytes.substr(0, n), why);
        if (read && !read->complete && !read->checkpoints.empty() && read->frames.size() == 60 &&
            read->checkpoints.back().frame == 60)
            cut = bytes.substr(0, n);
    }
    ASSERT_FALSE(cut.empty());
    Spit(file, cut);
    RunResult r = PlayBack(file);
    EXPECT_EQ(r.code, 0) << r.err;
    // A changed byte in that checkpoint's hash is a difference at its frame.
    std::uint64_t hash = read->checkpoints.back().hash;
    std::string le(reinterpret_cast<const char*>(&hash), 8);
    std::size_t at = cut.rfind(le);
    ASSERT_NE(at, std::string::npos);
    cut[at] = static_cast<char>(cut[at] ^ 0x01);
    Spit(file, cut);
    r = PlayBack(file);
    EXPECT_EQ(r.code, 1) << r.err;
    EXPECT_NE(r.err.find("the replay differs from the recording at frame 60 "), std::string::npos) << r.err;
}

TEST(ReplayRun, AFileThatCannotBePlayedIsRefusedByName) {
    TempDir save;
    std::filesystem::path file = save.Path() / "run.rpl";
    RunResult rec = RunGame("--headless --seconds 2 --save-dir " + save.Path().string() + " --record " + file.string());
    ASSERT_EQ(rec.code, 0) << rec.err;
    const std::string bytes = Slurp(file);

    struct Case {
        const char* name;
        std::string bytes;
        int code;
        const char* message;
    };
    std::string otherData = bytes;
    // The digest follows the version byte and the build's text ("1.1.0" or longer).
    std::size_t digestAt = 5 + 1 + static_cast<unsigned char>(bytes[5]) + 1;
    otherData[digestAt] = otherData[digestAt] == '0' ? '1' : '0';
    std::string killed = bytes.substr(0, bytes.size() - 1);  // no end: the run did not finish
    const Case cases[] = {
        {"not a recording", "hello", 2, "not a recording of this game"},
        {"cut in the header", bytes.substr(0, 12), 2, "the header is cut short"},
        {"other design data", otherData, 2, "recorded with other design data"},
        {"killed run", killed, 0, "the recording stops before its end"},
    };
    for (const Case& c : cases) {
        Spit(file, c.bytes);
        RunResult r = PlayBack(file);
        EXPECT_EQ(r.code, c.code) << c.name << ": " << r.err;
        EXPECT_NE(r.err.find(c.message), std::string::npos) << c.name << ": " << r.err;
    }
    RunResult missing = PlayBack(save.Path() / "none.rpl");
    EXPECT_EQ(missing.code, 2);
    EXPECT_NE(missing.err.find("cannot read it"), std::string::npos) << missing.err;
    // A boost the scripted player starts itself is no command: it is not recorded.
    RunResult boost = RunGame("--headless --seconds 1 --autoplay greedy:boost=2 --save-dir " + save.Path().string() +
                              " --record " + (save.Path() / "boost.rpl").string());
    EXPECT_EQ(boost.code, 2);
    EXPECT_NE(boost.err.find("cannot be played back"), std::string::npos) << boost.err;
    // A playback takes its commands from the recording alone.
    RunResult both = RunGame("--replay " + file.string() + " --autoplay greedy");
    EXPECT_EQ(both.code, 2);
    EXPECT_NE(both.err.find("no --script or --autoplay"), std::string::npos) << both.err;
}

namespace {

// The recording written again: what the writer of a live run would have made of it.
std::string Rewrite(const Replay& r) {
    ReplayWriter w;
    w.Header(r.header);
    std::map<std::string, std::string> state;
    std::size_t next = 0;
    auto checkpointsAt = [&](std::uint64_t frame) {
        for (; next < r.checkpoints.size() && r.checkpoints[next].frame == frame; ++next) {
            std::vector<std::string> previous;
            for (const auto& kv : state) previous.push_back(kv.first);
            w.Checkpoint(r.checkpoints[next], previous);
            for (const auto& p : r.checkpoints[next].removed) state.erase(p);
            for (const auto& kv : r.checkpoints[next].changed) state[kv.first] = kv.second;
        }
    };
    for (std::size_t i = 0; i < r.frames.size(); ++i) {
        checkpointsAt(i);
        w.Frame(r.frames[i].step, r.header.baseStep);
        if (r.frames[i].clock) w.Clock(*r.frames[i].clock);
        for (const auto& e : r.frames[i].events) w.Event(e);
    }
    checkpointsAt(r.frames.size());
    if (r.complete) w.End();
    return w.Take();
}

}  // namespace

// A page hidden between two frames: its focus change comes after the frame's last mark
// and is played before the next frame, as it happened, on the clock as the previous frame
// left it. A scripted focus change at the start of a frame, moved to the end of the one
// before, is that same moment but for the frame's step on the calendar: the playback still
// matches while no stamp's second turns in that step (stamps are rounded to whole
// seconds), and tells the moved focus apart by its stamps where one does.
TEST(ReplayRun, AFocusChangeBetweenFramesIsPlayedBeforeTheNextFrame) {
    struct Case {
        const char* name;
        std::int64_t phaseMicros;  // of the calendar's second at the start
        int code;
    };
    const Case cases[] = {
        {"the stamps' second stands over the step", 500'000, 0},
        // 30 frames on, the clock rounds to the next second during the focus change's frame.
        {"the stamps' second turns in the step", 991'353, 1},
    };
    for (const Case& c : cases) {
        TempDir save;
        // A store whose clock is ahead of the real one: the headless calendar starts there,
        // at a known point of its second.
        std::filesystem::create_directories(save.Path() / "s");
        {
            engine::PrefStore store;
            ASSERT_TRUE(store.Open(save.Path() / "s" / "progress.db"));
            store.SetMeta(engine::WallClock::SEEN_META,
                          (engine::WallClock::SystemMicros() / 1'000'000 + 86'400) * 1'000'000 + c.phaseMicros);
            store.Commit();
            store.Close();
        }
        std::filesystem::path script = save.Path() / "focus.txt", file = save.Path() / "run.rpl";
        Spit(script, "wait 0.5\nfocus lost\nwait 90\nfocus gained\nwait 0.5\n");
        RunResult rec = RunGame("--headless --seconds 92 --seed 5 --save-dir " + (save.Path() / "s").string() +
                                " --record " + file.string() + " --record-every 60 --script " + script.string());
        ASSERT_EQ(rec.code, 0) << c.name << ": " << rec.err;
        std::string why;
        std::optional<Replay> read = ReadReplay(Slurp(file), why);
        ASSERT_TRUE(read) << why;
        int moved = 0;
        for (std::size_t i = 1; i < read->frames.size(); ++i) {
            auto& events = read->frames[i].events;
            if (events.empty() || events.front().type != ReplayEvent::Type::Focus || events.front().point != 0) continue;
            ReplayEvent e = events.front();
            events.erase(events.begin());
            e.point = 1000;
            read->frames[i - 1].events.push_back(e);
            ++moved;
        }
        ASSERT_EQ(moved, 2);
        Spit(file, Rewrite(*read));
        RunResult r = PlayBack(file);
        EXPECT_EQ(r.code, c.code) << c.name << ": " << r.err;
        if (c.code == 0) continue;
        // The leaving time is stamped a second earlier, and nothing else differs.
        EXPECT_NE(r.err.find("at frame 60 (1.0 s of play); the last command before it: focus lost at frame 30"),
                  std::string::npos)
            << r.err;
        EXPECT_NE(r.err.find("/save/values/OfflineDate: recorded"), std::string::npos) << r.err;
        for (const std::string& line : Lines(r.err))
            if (line.rfind("  /", 0) == 0)
                EXPECT_TRUE(line.find("OfflineDate") != std::string::npos || line.find("offlineDate") != std::string::npos ||
                            line.find("BoostLastTime_") != std::string::npos)
                    << line;
    }
}
