#pragma once
// The browser's clipboard (navigator.clipboard, through the page's script), for a game
// in a page; elsewhere nothing.
#include <memory>

#include "engine/platform/Clipboard.h"

namespace engine {

std::unique_ptr<ClipboardBackend> MakeBrowserClipboard();

}  // namespace engine
