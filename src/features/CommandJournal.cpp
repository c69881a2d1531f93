/*
 * Decides for each command whether it is noted, refused or let through, using one state shared by
 * the whole program. An Entry checks playback and calls the sink only at depth 0; nested ones just
 * raise the depth. Its destructor lowers it again, so an Entry has to live as long as the command
 * it guards. A Replaying scope lets commands through while playback is on.
 */
#include "features/CommandJournal.h"

namespace commands {

namespace {
struct JournalState {
    CommandJournal::Sink sink;
    bool playback = false;
    int replaying = 0;
    int depth = 0;
};
// The state is built on the first call, so its use does not depend on the order in which source
// files initialise their statics.
JournalState& State() {
    static JournalState state;
    return state;
}
}  // namespace

const char* CommandKindName(CommandKind kind) {
    static constexpr const char* names[] = {"?",
                                            "BuildFloor",
                                            "LevelFloor",
                                            "SkipCountdown",
                                            "CollectFactory",
                                            "PrestigeFloor",
                                            "GoToFactory",
                                            "EnterNextWorld",
                                            "OpenOfflineOffer",
                                            "TakeOfflineOffer",
                                            "OfferGift",
                                            "TakeGift",
                                            "OfferChest",
                                            "SellChest",
                                            "DismissTip",
                                            "ChooseFlyReward",
                                            "OpenFlyOffer",
                                            "TakeFlyReward",
                                            "BuyResearch",
                                            "FreeResearch",
                                            "HireCEO",
                                            "LevelCEO",
                                            "BuyShopItem",
                                            "Spin",
                                            "CollectSpinPrize",
                                            "CollectMission",
                                            "CollectAchievement"};
    auto i = static_cast<std::uint8_t>(kind);
    // The enum value is the index, so a new kind needs its name at the same position and a higher
    // LAST_COMMAND_KIND; 0 and larger values give "?".
    return i <= LAST_COMMAND_KIND ? names[i] : names[0];
}

void CommandJournal::SetSink(Sink sink) { State().sink = std::move(sink); }
void CommandJournal::SetPlayback(bool on) { State().playback = on; }
bool CommandJournal::Playback() { return State().playback; }

CommandJournal::Entry::Entry(const CommandNote& note) {
    JournalState& s = State();
    if (s.depth == 0) {
        if (s.playback && s.replaying == 0) {
            refused_ = true;
            return;  // not counted: nothing runs inside a refused command
        }
        // The sink runs before the depth rises, so a command issued from inside the sink would
        // itself count as outermost.
        if (s.sink) s.sink(note);
    }
    ++s.depth;
}

CommandJournal::Entry::~Entry() {
    // A refused Entry never raised the depth; lowering it here would leave -1, and the next
    // command would no longer be seen as outermost.
    if (!refused_) --State().depth;
}

// A counter rather than a flag, so the end of an inner scope does not close an outer one.
CommandJournal::Replaying::Replaying() { ++State().replaying; }
CommandJournal::Replaying::~Replaying() { --State().replaying; }

}  // namespace commands
