#pragma once
// One segment of the prize wheel: cash worth some seconds of the income at the moment
// it is paid, or a number of diamonds.
class RefSpin;

class SpinInfo {
public:
    explicit SpinInfo(const RefSpin* record) : refSpin(record) {}
    const RefSpin* refSpin;

    // Coin: income per second × Value; Diamond: Value; Item: 1.
    double GetRewardValue() const;
    // Pays the prize (an Item prize pays nothing).
    void GetReward() const;
};
