// The recording's binary form: what is written reads back the same, and a damaged or cut
// file is refused with a reason, never read past its end.
#include <gtest/gtest.h>

#include "Fixtures.h"
#include "app/ReplayFile.h"
#include "app/ReplayState.h"
#include "core/LocalSave.h"
#include "core/SaveKeys.h"

namespace {

std::string Sample(Replay& expected) {
    ReplayHeader h;
    h.build = "1.1.0";
    h.dataDigest = "0123456789abcdef";
    h.seed = 1ull << 40;
    h.startClock = 1'798'000'000'123'456;
    h.checkEvery = 300;
    h.width = 540;
    h.height = 960;
    h.origin = "window";
    h.store = {{"Gold", std::string("1000")}, {"FLOOR_LEVEL_1_1", -3}, {"Volume", 0.25f}};
    ReplayWriter w;
    w.Header(h);
    expected.header = h;
    auto checkpoint = [&](std::uint64_t frame, std::vector<std::string> previous, ReplayCheckpoint c) {
        c.frame = frame;
        w.Checkpoint(c, previous);
        expected.checkpoints.push_back(c);
    };
    checkpoint(0, {}, {0, 42, false, {}, {{"/a/b", "1"}, {"/a/c", "\"x\""}, {"/z", "2.5"}}});
    // Runs of the base step, whole milliseconds near and far, an exact odd step, a stall.
    std::vector<double> steps;
    for (int i = 0; i < 300; ++i) steps.push_back(1.0 / 60.0);
    for (double s : {0.016, 0.017, 0.017, 0.05, 0.25, 1.0 / 30.0, 0.0, 0.016})
        steps.push_back(s);
    for (std::size_t i = 0; i < steps.size(); ++i) {
        w.Frame(steps[i], h.baseStep);
        expected.frames.push_back({steps[i], std::nullopt, {}});
        if (i == 3) {
            w.Clock(-7);
            expected.frames.back().clock = -7;
        }
        if (i == 300) {
            ReplayEvent focus;
            focus.type = ReplayEvent::Type::Focus;
            focus.focus = true;
            ReplayEvent command;
            command.kind = 16;
            command.point = 3;
            command.target = -1;
            command.number = 2;
            command.amount = 12345.5;
            for (const auto& e : {focus, command}) {
                w.Event(e);
                expected.frames.back().events.push_back(e);
            }
        }
    }
    checkpoint(steps.size(), {"/a/b", "/a/c", "/z"}, {0, 43, true, {"/a/c"}, {{"/a/b", "2"}, {"/a/d", "[]"}}});
    w.End();
    expected.complete = true;
    return w.Take();
}

}  // namespace

TEST(ReplayFile, WhatIsWrittenReadsBackTheSame) {
    Replay expected;
    std::string bytes = Sample(expected);
    std::string error;
    std::optional<Replay> read = ReadReplay(bytes, error);
    ASSERT_TRUE(read) << error;
    EXPECT_EQ(read->header.build, "1.1.0");
    EXPECT_EQ(read->header.seed, expected.header.seed);
    EXPECT_EQ(read->header.startClock, expected.header.startClock);
    EXPECT_EQ(read->header.store, expected.header.store);
    EXPECT_EQ(read->header.width, 540);
    ASSERT_EQ(read->frames.size(), expected.frames.size());
    for (std::size_t i = 0; i < expected.frames.size(); ++i) {
        EXPECT_EQ(read->frames[i].step, expected.frames[i].step) << "frame " << i;
        EXPECT_EQ(read->frames[i].clock, expected.frames[i].clock) << "frame " << i;
        ASSERT_EQ(read->frames[i].events.size(), expected.frames[i].events.size());
    }
    const auto& events = read->frames[300].events;
    EXPECT_EQ(events[0].type, ReplayEvent::Type::Focus);
    EXPECT_TRUE(events[0].focus);
    EXPECT_EQ(events[1].kind, 16);
    EXPECT_EQ(events[1].point, 3u);
    EXPECT_EQ(events[1].number, 2);
    EXPECT_EQ(events[1].amount, 12345.5);
    ASSERT_EQ(read->checkpoints.size(), 2u);
    EXPECT_EQ(read->checkpoints[1].changed, expected.checkpoints[1].changed);
    EXPECT_EQ(read->checkpoints[1].removed, expected.checkpoints[1].removed);
    EXPECT_TRUE(read->checkpoints[1].final);
    EXPECT_TRUE(read->complete);
    // 300 frames of the base step take three bytes, the whole sample a few hundred.
    EXPECT_LT(bytes.size(), 260u);
}

TEST(ReplayFile, ADamagedOrCutFileIsRefusedWithAReason) {
    Replay expected;
    std::string bytes = Sample(expected);
    std::string error;
    // Cut anywhere: refused, or (after the last checkpoint) read as a run that did not finish.
    for (std::size_t n = 0; n < bytes.size(); ++n) {
        std::optional<Replay> read = ReadReplay(bytes.substr(0, n), error);
        if (read) EXPECT_FALSE(read->complete) << "cut at " << n;
        else EXPECT_FALSE(error.empty());
    }
    // Any byte changed: read or refused, never past the end (the sanitizers watch).
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        std::string damaged = bytes;
        damaged[i] = static_cast<char>(damaged[i] ^ 0x5A);
        (void)ReadReplay(damaged, error);
    }
    EXPECT_FALSE(ReadReplay("PK\x03\x04 not ours", error));
    EXPECT_EQ(error, "not a recording of this game");
    std::string later = bytes;
    later[4] = 9;
    EXPECT_FALSE(ReadReplay(later, error));
    EXPECT_EQ(error, "a recording in format version 9; this build reads version 1");
}

// Values only the look moves are no part of what a playback must reproduce: the guide's
// hand advances on what the screen showed, and the minutes outside an ad follow the ads
// shown, which a playback does not show.
TEST_F(GameTest, TheCheckpointLeavesOutTheGuidesStepAndTheMinutesOutsideAds) {
    LocalSave::SetString(SaveKeys::Diamond, "7");
    LocalSave::SetInt(SaveKeys::FirstGuideStep, 2);
    LocalSave::SetInt(SaveKeys::VantoSdkCountRealMinute, 4);
    FlatState state = ModelState();
    EXPECT_EQ(state.count("/save/values/" + SaveKeys::FirstGuideStep), 0u);
    EXPECT_EQ(state.count("/save/values/" + SaveKeys::VantoSdkCountRealMinute), 0u);
    EXPECT_EQ(state.count("/save/values/" + SaveKeys::Diamond), 1u);
}
