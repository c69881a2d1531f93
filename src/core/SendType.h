#pragma once
// The message kinds of the bus and the payload each kind carries. Every kind has its
// own payload type, so a sender cannot post a layout its receivers do not expect.
// Kinds without arguments carry NoArgs.
#include <cstddef>
#include <cstdint>
#include <string>

#include "core/GameEnums.h"
#include "engine/base/Math.h"

class FloorInfo;
class ProductInfo;
class TipInfo;
enum class GameState : int;

enum class SendType : std::int32_t {
    TimeUpdate = 1,
    LoadingProgress = 2,
    SignChane = 3,
    GradeChange = 4,
    ExpChange = 5,
    GoldChange = 6,
    ScoreChange = 7,
    RoleChange = 8,
    SignDayChange = 9,
    TryUnLockItem = 10,
    UnLockItemSuccess = 11,
    UseItemChange = 12,
    TaskComplete = 13,
    TaskValueChange = 14,
    ProductProgressChange = 15,
    FactoryChange = 16,
    FloorEarnCoin = 17,
    DiamondChange = 18,
    TrySetTotalSecondIncome = 19,
    MissionValueAdd = 20,
    FloorUnlock = 21,
    FloorUpgrade = 22,
    ProductMoveComplete = 23,
    ShowRate = 24,
    CheckUnlockTimeChange = 25,
    FactoryCoinChange = 26,
    ProductInfoChange = 27,
    CameraToLastLockFloor = 28,
    CEOUpgrade = 29,
    TotalBoostMulChange = 30,
    BoostBackpackChange = 31,
    BoostTime = 32,
    ShowTopClose = 33,
    ShowFlyCoin = 34,
    MissionComplete = 35,
    MissionValueChange = 36,
    MissionTip = 37,
    FactoryCoinCollect = 38,
    OpenAutoCollect = 39,
    OpenBoost = 40,
    AutoCollectOpen = 41,
    SpeedBoostOpen = 42,
    OfflineTimeGain = 43,
    SaveGame = 44,
    ShowFlyReward = 45,
    HideFlyReward = 46,
    HidePortal = 47,
    RefreshNewWorld = 48,
    WorldChange = 49,
    ShowPortal = 50,
    HideTopPanel = 51,
    ShowTopPanel = 52,
    CameraClosetChange = 53,
    NextFactory = 54,
    PreFactory = 55,
    ShowNewFloor = 56,
    RefreshFloorView = 57,
    UnlockFloorSuccess = 58,
    UnlockAllView = 59,
    FloorPrestigeUpgrade = 60,
    ResearchRefresh = 61,
    AchievementProfitChange = 62,
    AchievementCanComplete = 63,
    AddAchievement = 64,
    ShowTip = 65,
    ChangeDoorState = 66,
    ShowFlyMoney = 67,
    // What the model and the scene ask of the presentation above them, which decides what
    // is drawn and which window opens.
    StateSwitched = 68,
    ModelReady = 69,
    ModelTicked = 70,
    SaveProblem = 71,
    ShowOfflineOffer = 72,
    ShowRatePrompt = 73,
    ShowNewFloorGreeting = 74,
    ShowNewWorldScreen = 75,
    HideNewWorldScreen = 76,
    ShowPrestigeOffer = 77,
    ShowFlyRewardOffer = 78,
    HeldWindowsChange = 79,
    SaveNotice = 80,
    SaveReplaced = 81,
};

constexpr int kSendTypeFirst = 1;
constexpr int kSendTypeLast = 81;

struct NoArgs {};

// Payload<K> is the argument layout of kind K, element by element in the listed order.
template <SendType K>
struct Payload {
    using type = NoArgs;
};
// The kind cannot be deduced from a parameter of this type, so callers name it, as in
// SendMsg<SendType::GoldChange>.
template <SendType K>
using PayloadOf = typename Payload<K>::type;

// SEND_PAYLOAD(GoldChange, double change = 0; double gold = 0;) defines GoldChangeArgs with two
// doubles and makes it the type of Payload<SendType::GoldChange>. Fields end in semicolons because
// they are pasted in as the struct body. The specialization must come before the first use of
// PayloadOf for its kind.
#define SEND_PAYLOAD(KIND, ...)            \
    struct KIND##Args {                    \
        __VA_ARGS__                        \
    };                                     \
    template <>                            \
    struct Payload<SendType::KIND> {       \
        using type = KIND##Args;           \
    };

SEND_PAYLOAD(LoadingProgress, float progress = 0;)
SEND_PAYLOAD(GradeChange, int change = 0; int grade = 0;)
SEND_PAYLOAD(ExpChange, int change = 0; int exp = 0; int expToNext = 0;)
SEND_PAYLOAD(GoldChange, double change = 0; double gold = 0;)
SEND_PAYLOAD(ScoreChange, int change = 0; int score = 0;)
SEND_PAYLOAD(SignDayChange, int day = 0;)
SEND_PAYLOAD(TryUnLockItem, int itemId = 0;)
SEND_PAYLOAD(UnLockItemSuccess, ShopItemState state = ShopItemState::Lock;)
SEND_PAYLOAD(UseItemChange, int itemId = 0;)
SEND_PAYLOAD(TaskComplete, int taskId = 0;)
// Posted with a task type by the sign-in and score managers, and without one (hasType
// false) by the task manager itself.
SEND_PAYLOAD(TaskValueChange, bool hasType = false; TaskType type = TaskType::Nothing;)
SEND_PAYLOAD(FloorEarnCoin, int floorId = 0; double coin = 0;)
SEND_PAYLOAD(MissionValueAdd, MissionType type = MissionType::Null; double amount = 0; int factoryId = 0;)
SEND_PAYLOAD(FloorUpgrade, int factoryId = 0; int floorId = 0;)
SEND_PAYLOAD(ProductMoveComplete, int floorId = 0; std::string sid; ProductInfo* product = nullptr;)
SEND_PAYLOAD(ShowRate, int floorId = 0; int level = 0;)
SEND_PAYLOAD(FactoryCoinChange, int factoryId = 0;)
SEND_PAYLOAD(ProductInfoChange, int floorId = 0;)
SEND_PAYLOAD(BoostTime, BoostType type = BoostType::Boost_x2; std::int64_t offsetTime = 0; float multiple = 0;)
SEND_PAYLOAD(ShowTopClose, std::string windowName;)
SEND_PAYLOAD(ShowFlyCoin, CurrencyType currency = CurrencyType::Cash; engine::Vec3 from{}; int count = 0;)
SEND_PAYLOAD(MissionComplete, int missionIndex = 0;)
SEND_PAYLOAD(AutoCollectOpen, bool open = false;)
SEND_PAYLOAD(SpeedBoostOpen, bool open = false;)
SEND_PAYLOAD(OfflineTimeGain, std::int64_t seconds = 0;)
SEND_PAYLOAD(WorldChange, int startFactoryId = 0;)
SEND_PAYLOAD(ShowNewFloor, FloorInfo* floor = nullptr;)
SEND_PAYLOAD(UnlockFloorSuccess, int floorId = 0; FloorState state = FloorState::Lock;)
SEND_PAYLOAD(AddAchievement, AchievementType type = AchievementType::Product; int productId = 0; int amount = 0;)
SEND_PAYLOAD(ShowTip, TipInfo* tip = nullptr;)
SEND_PAYLOAD(ChangeDoorState, int floorId = 0; bool open = false;)
SEND_PAYLOAD(ShowFlyMoney, engine::Vec3 position{};)
// The state just entered: its windows replace those of every group.
SEND_PAYLOAD(StateSwitched, GameState state{};)
// The model's frame has run (only while the simulation does): the views follow it.
SEND_PAYLOAD(ModelTicked, float dt = 0;)
// The store could not commit the frame; the values wait in memory for the next try.
SEND_PAYLOAD(SaveProblem, std::string error;)
// Time away long enough to be offered its earnings.
SEND_PAYLOAD(ShowOfflineOffer, std::int64_t seconds = 0;)
// The greeting of a floor just built, while the factory is on screen.
SEND_PAYLOAD(ShowNewFloorGreeting, FloorInfo* floor = nullptr;)
// The prestige offer of a floor.
SEND_PAYLOAD(ShowPrestigeOffer, FloorInfo* floor = nullptr;)
SEND_PAYLOAD(ShowFlyRewardOffer, FlyRewardType type = FlyRewardType::Coin; double reward = 0;)
// How many open windows hold the tower still (every one but a passing message tip).
SEND_PAYLOAD(HeldWindowsChange, std::size_t count = 0;)
// Something about the save the player should read (a damaged store restored from a backup).
SEND_PAYLOAD(SaveNotice, std::string text;)

#undef SEND_PAYLOAD

const char* SendTypeName(SendType type);
