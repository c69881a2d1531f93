#pragma once
// A PNG of 8-bit RGBA pixels, compressed for speed rather than size: a screenshot is
// written while the player (or a test) waits, and the fast level costs a fraction of the
// default one for files a little larger.
#include <cstdint>
#include <optional>
#include <string>

namespace engine {

// The PNG file of an image whose rows are `pitch` bytes apart, each pixel 32 bits of
// 0xAARRGGBB in native byte order. Nothing when the image has no pixels or cannot be compressed.
std::optional<std::string> EncodePngArgb(const void* pixels, int width, int height, int pitch);

}  // namespace engine
