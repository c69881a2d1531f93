#pragma once
// The main screen's window (state Main). Its panels (top, bottom, flying bonus) come
// with the main-screen work; for now it is the empty frame they will fill.
#include "ui/BaseWindowWrapper.h"

class MainWindow : public BaseWindowWrapper<MainWindow> {};
