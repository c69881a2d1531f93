#pragma once
// The device's haptic feedback. The game plays only the light impact, after a floor
// level-up; a device without haptics ignores it. On the desktop it is logged.
#include <memory>

#include "core/EnumNames.h"

enum class HapticTypes { Selection = 0, Success = 1, Warning = 2, Failure = 3, LightImpact = 4, MediumImpact = 5, HeavyImpact = 6 };

template <>
struct EnumTraits<HapticTypes> {
    static constexpr const char* typeName = "HapticTypes";
    static constexpr std::pair<HapticTypes, const char*> members[] = {
        {HapticTypes::Selection, "Selection"},       {HapticTypes::Success, "Success"},
        {HapticTypes::Warning, "Warning"},           {HapticTypes::Failure, "Failure"},
        {HapticTypes::LightImpact, "LightImpact"},   {HapticTypes::MediumImpact, "MediumImpact"},
        {HapticTypes::HeavyImpact, "HeavyImpact"}};
};

class Haptics {
public:
    virtual ~Haptics() = default;
    virtual void Play(HapticTypes kind) = 0;

    // The installed implementation (the desktop one until another is installed).
    static Haptics& Get();
    // An empty pointer puts the desktop one back.
    static void Install(std::unique_ptr<Haptics> haptics);
};
