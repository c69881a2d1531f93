#pragma once
// One day of the daily sign-in calendar and whether it is signed, can be signed now or
// is still locked.
#include "core/EnumNames.h"

class RefSign;

enum class SignState { CanSign = 0, Signed = 1, SignLock = 2 };

template <>
struct EnumTraits<SignState> {
    static constexpr const char* typeName = "SignState";
    static constexpr std::pair<SignState, const char*> members[] = {
        {SignState::CanSign, "CanSign"}, {SignState::Signed, "Signed"}, {SignState::SignLock, "SignLock"}};
};

class SignInfo {
public:
    explicit SignInfo(const RefSign* record) : refSign(record) {}
    const RefSign* refSign;
    SignState signState = SignState::SignLock;
};
