#pragma once
// The one place where play enters the model is also where it is written down: every
// command notes itself here before it acts, so that a run can be recorded and played back
// to the same state. Only the outermost command of a call is noted (a command that
// runs another is one action of the player's).
//
// While a recording is played back the model must follow the recording alone: commands
// from anywhere else (a window that opened in the playback and offers its reward, say)
// are refused, quietly, and the played-back ones are let through.
#include <cstdint>
#include <functional>

namespace commands {

// The values are written into recordings: new kinds are added at the end, none reused.
enum class CommandKind : std::uint8_t {
    BuildFloor = 1,
    LevelFloor = 2,
    SkipCountdown = 3,
    CollectFactory = 4,
    PrestigeFloor = 5,
    GoToFactory = 6,
    EnterNextWorld = 7,
    OpenOfflineOffer = 8,
    TakeOfflineOffer = 9,
    OfferGift = 10,
    TakeGift = 11,
    OfferChest = 12,
    SellChest = 13,
    DismissTip = 14,
    ChooseFlyReward = 15,
    OpenFlyOffer = 16,
    TakeFlyReward = 17,
    BuyResearch = 18,
    FreeResearch = 19,
    HireCEO = 20,
    LevelCEO = 21,
    BuyShopItem = 22,
    Spin = 23,
    CollectSpinPrize = 24,
    CollectMission = 25,
    CollectAchievement = 26,
};
constexpr std::uint8_t LAST_COMMAND_KIND = 26;
const char* CommandKindName(CommandKind kind);

// What a command was asked: the object it acts on (a floor, a research item ...), a
// number (a factory ID, a choice, seconds) and an amount (a sum fixed elsewhere).
struct CommandNote {
    CommandKind kind = CommandKind::BuildFloor;
    const void* target = nullptr;
    std::int64_t number = 0;
    double amount = 0;
};

class CommandJournal {
public:
    using Sink = std::function<void(const CommandNote&)>;
    // Every outermost command from now on is handed to the sink (none: nobody listens).
    static void SetSink(Sink sink);
    // Playback: only commands issued inside a Replaying scope act.
    static void SetPlayback(bool on);
    static bool Playback();

    // Held by every command for its whole run.
    class Entry {
    public:
        explicit Entry(const CommandNote& note);
        ~Entry();
        Entry(const Entry&) = delete;
        Entry& operator=(const Entry&) = delete;
        // The command must not act (playback, and not the playback's own).
        bool Refused() const { return refused_; }

    private:
        bool refused_ = false;
    };

    // Held by the playback while it issues a recorded command.
    class Replaying {
    public:
        Replaying();
        ~Replaying();
        Replaying(const Replaying&) = delete;
        Replaying& operator=(const Replaying&) = delete;
    };
};

}  // namespace commands
