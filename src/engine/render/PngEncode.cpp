/*
 * Turns 32-bit ARGB pixels into a complete PNG in memory: rows are filtered into one buffer, zlib
 * deflates it in a single call, and the result is wrapped in chunks between a header and an end
 * mark. Bad dimensions or a zlib failure return before any PNG bytes are assembled, so a caller
 * gets a whole file or nothing.
 */
#include "engine/render/PngEncode.h"

#include <zlib.h>

#include <cstring>
#include <vector>

namespace engine {
namespace {

// PNG integers go most significant byte first on any machine: 300 is written as 0, 0, 1, 44.
void Put32(std::string& out, std::uint32_t v) {
    out.push_back(static_cast<char>(v >> 24));
    out.push_back(static_cast<char>(v >> 16));
    out.push_back(static_cast<char>(v >> 8));
    out.push_back(static_cast<char>(v));
}

void Chunk(std::string& out, const char type[4], const std::string& data) {
    Put32(out, static_cast<std::uint32_t>(data.size()));
    // The checksum covers type and data but not the length, so the start is taken after the length
    // is written.
    std::size_t start = out.size();
    out.append(type, 4);
    out.append(data);
    auto crc = crc32(0, reinterpret_cast<const Bytef*>(out.data() + start), static_cast<uInt>(out.size() - start));
    Put32(out, static_cast<std::uint32_t>(crc));
}

}  // namespace

std::optional<std::string> EncodePngArgb(const void* pixels, int width, int height, int pitch) {
    if (!pixels || width <= 0 || height <= 0 || pitch < width * 4) return std::nullopt;
    // Each row filtered by its left neighbour: flat colour and gradients, most of a frame,
    // become runs of zeros that even the fastest level packs well.
    const std::size_t rowBytes = static_cast<std::size_t>(width) * 4 + 1;
    std::vector<unsigned char> raw(rowBytes * static_cast<std::size_t>(height));
    for (int y = 0; y < height; ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(static_cast<const unsigned char*>(pixels) +
                                                                 static_cast<std::size_t>(y) * static_cast<std::size_t>(pitch));
        unsigned char* out = raw.data() + rowBytes * static_cast<std::size_t>(y);
        *out++ = 1;  // "Sub"
        // Each row starts again from zero, so its first pixel is stored as is. Differences wrap
        // modulo 256: going from 250 to 4 stores 10, and a decoder adding 10 to 250 gets 4 back.
        unsigned char prev[4] = {0, 0, 0, 0};
        for (int x = 0; x < width; ++x) {
            const std::uint32_t p = row[x];
            // Shifts work on the value, not its bytes in memory: 0xFF102030 gives 10, 20, 30, FF
            // in hex.
            const unsigned char rgba[4] = {static_cast<unsigned char>(p >> 16), static_cast<unsigned char>(p >> 8),
                                           static_cast<unsigned char>(p), static_cast<unsigned char>(p >> 24)};
            for (int c = 0; c < 4; ++c) {
                *out++ = static_cast<unsigned char>(rgba[c] - prev[c]);
                prev[c] = rgba[c];
            }
        }
    }
    // The worst-case size goes in as the buffer's capacity; compress2 replaces it with the length
    // used, which the resize then keeps.
    uLongf packedSize = compressBound(static_cast<uLong>(raw.size()));
    std::string packed(packedSize, '\0');
    if (compress2(reinterpret_cast<Bytef*>(packed.data()), &packedSize, raw.data(), static_cast<uLong>(raw.size()),
                  Z_BEST_SPEED) != Z_OK)
        return std::nullopt;
    packed.resize(packedSize);

    std::string png("\x89PNG\r\n\x1a\n", 8);
    std::string header;
    Put32(header, static_cast<std::uint32_t>(width));
    Put32(header, static_cast<std::uint32_t>(height));
    header.append({8, 6, 0, 0, 0});  // 8 bits a channel, RGBA, deflate, adaptive filters, no interlace
    Chunk(png, "IHDR", header);
    Chunk(png, "IDAT", packed);
    Chunk(png, "IEND", {});
    return png;
}

}  // namespace engine
