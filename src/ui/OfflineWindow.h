#pragma once
// The welcome-back offer after time away. Its content comes with the reward windows;
// until then it is an empty frame that a tap anywhere closes.
#include "ui/BaseWindowWrapper.h"

class OfflineWindow : public BaseWindowWrapper<OfflineWindow> {};
