#pragma once
// Where a customer figure is on its way through a floor.
#include <cstdint>

enum class CustomerState : std::int32_t { None = 0, ToWait = 1, Wait = 2, Enter = 3, Poop = 4, Leave = 5 };
