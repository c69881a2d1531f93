#pragma once
// The top bar with cash and diamonds (state Main). Its controls come with the reward
// and top-bar work; for now it is an empty frame.
#include "ui/BaseWindowWrapper.h"

class TopDataWindow : public BaseWindowWrapper<TopDataWindow> {};
