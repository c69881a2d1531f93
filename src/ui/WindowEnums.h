#pragma once
// The settings kinds of the window layer.

// The layer a window is placed in: normal below modal below tips below system.
enum class WindowType { Normal = 0, Modal = 1, Tips = 2, System = 3 };
// How a window comes in and goes out.
enum class OpenAnimType { None = 0, Position = 1, Scale = 2, Alpha = 3, ScaleAndAlpha = 4, Custom = 5 };
enum class UIMaskState { None = 0, Use = 1 };
