/*
 * Checks the PNG encoder and the device's screenshots by reading their output back and comparing
 * pixels as 32-bit words, alpha in the top byte, then red, green and blue. Decode walks the
 * chunks, joins the compressed data, inflates it with zlib and undoes the row filters. One test
 * hands the encoder a padded buffer, then arguments it must refuse; the other draws on an
 * offscreen device, saves a file and holds it against PixelAt.
 */
#include "engine/render/PngEncode.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "Fixtures.h"
#include "engine/render/RenderDevice.h"

namespace {

// Big-endian, as PNG stores numbers. Going through unsigned char stops a byte such as 0x89 from
// being sign-extended over the higher ones.
std::uint32_t Get32(const std::string& s, std::size_t at) {
    auto b = [&](std::size_t i) { return static_cast<std::uint32_t>(static_cast<unsigned char>(s[at + i])); };
    return (b(0) << 24) | (b(1) << 16) | (b(2) << 8) | b(3);
}

struct Decoded {
    int width = 0, height = 0;
    std::vector<std::uint32_t> argb;
};

// A reader of what a PNG viewer reads: chunks with their checksums, the header, the
// inflated rows and their filters. Nothing when any of it is wrong.
std::optional<Decoded> Decode(const std::string& png) {
    if (png.compare(0, 8, std::string("\x89PNG\r\n\x1a\n", 8)) != 0) return std::nullopt;
    Decoded d;
    std::string idat;
    bool ended = false;
    // Twelve bytes is the smallest chunk: length, type and checksum with no data.
    for (std::size_t at = 8; at + 12 <= png.size() && !ended;) {
        std::uint32_t length = Get32(png, at);
        if (at + 12 + length > png.size()) return std::nullopt;
        std::string type = png.substr(at + 4, 4), data = png.substr(at + 8, length);
        // The checksum covers the type and the data but not the length field, hence the start at
        // +4 and the 4 extra bytes.
        auto crc = crc32(0, reinterpret_cast<const Bytef*>(png.data() + at + 4), length + 4);
        if (crc != Get32(png, at + 8 + length)) return std::nullopt;
        if (type == "IHDR") {
            d.width = static_cast<int>(Get32(data, 0));
            d.height = static_cast<int>(Get32(data, 4));
            // The explicit length keeps the zero bytes. Only 8-bit RGBA without interlacing is
            // accepted.
            if (data.substr(8, 5) != std::string("\x08\x06\x00\x00\x00", 5)) return std::nullopt;
        }
        // One zlib stream may be split over several IDAT chunks, so it is inflated only once
        // joined.
        if (type == "IDAT") idat += data;
        ended = type == "IEND";
        at += 12 + length;
    }
    if (!ended || d.width <= 0 || d.height <= 0) return std::nullopt;
    const std::size_t stride = static_cast<std::size_t>(d.width) * 4;
    // Each row has a filter byte ahead of its pixels: 7 x 5 pixels take (28 + 1) * 5 = 145 bytes.
    std::vector<unsigned char> raw((stride + 1) * static_cast<std::size_t>(d.height));
    uLongf size = static_cast<uLongf>(raw.size());
    // A stream that is too short still returns Z_OK, so the size written is compared too.
    if (uncompress(raw.data(), &size, reinterpret_cast<const Bytef*>(idat.data()), static_cast<uLong>(idat.size())) != Z_OK ||
        size != raw.size())
        return std::nullopt;
    std::vector<unsigned char> prev(stride, 0), row(stride);
    for (int y = 0; y < d.height; ++y) {
        const unsigned char* in = raw.data() + (stride + 1) * static_cast<std::size_t>(y);
        for (std::size_t i = 0; i < stride; ++i) {
            int a = i >= 4 ? row[i - 4] : 0, b = prev[i], c = i >= 4 ? prev[i - 4] : 0;
            int p = a + b - c, pa = std::abs(p - a), pb = std::abs(p - b), pc = std::abs(p - c);
            // Filter 4 (Paeth) picks the neighbour nearest to a + b - c: 10, 20 and 15 give 15, so
            // c. Types above 4 also land here but are refused below.
            int predicted = in[0] == 0 ? 0 : in[0] == 1 ? a : in[0] == 2 ? b : in[0] == 3 ? (a + b) / 2
                          : (pa <= pb && pa <= pc) ? a : pb <= pc ? b : c;
            if (in[0] > 4) return std::nullopt;
            // The sum wraps modulo 256: 250 + 10 gives 4.
            row[i] = static_cast<unsigned char>(in[1 + i] + predicted);
        }
        for (std::size_t x = 0; x < stride; x += 4)
            d.argb.push_back((std::uint32_t{row[x + 3]} << 24) | (std::uint32_t{row[x]} << 16) | (std::uint32_t{row[x + 1]} << 8) |
                             row[x + 2]);
        prev = row;
    }
    return d;
}

TEST(PngEncodeTest, ThePictureReadsBackPixelForPixelWhateverItsRowsPadding) {
    // Rows padded past their pixels (as a surface's may be), every channel apart, and
    // neighbours that differ both ways, so a filter's wrap-around would show.
    const int w = 7, h = 5, pitch = 40;
    // The pitch is in bytes, so a row holds 10 words, and the last 3 keep the filler, which must
    // not reach the picture.
    std::vector<std::uint32_t> pixels(pitch / 4 * h, 0xDEADBEEF);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            pixels[y * (pitch / 4) + x] = (static_cast<std::uint32_t>(255 - x * 30) << 24) |
                                          (static_cast<std::uint32_t>(x * 37 + y) << 16) |
                                          (static_cast<std::uint32_t>(255 - y * 50) << 8) | static_cast<std::uint32_t>((x * y * 23) & 0xFF);
    auto png = engine::EncodePngArgb(pixels.data(), w, h, pitch);
    ASSERT_TRUE(png);
    auto back = Decode(*png);
    ASSERT_TRUE(back);
    ASSERT_EQ(back->width, w);
    ASSERT_EQ(back->height, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) EXPECT_EQ(back->argb[y * w + x], pixels[y * (pitch / 4) + x]) << x << "," << y;

    EXPECT_FALSE(engine::EncodePngArgb(pixels.data(), 0, h, pitch));
    EXPECT_FALSE(engine::EncodePngArgb(pixels.data(), w, h, 4));  // rows overlapping
    EXPECT_FALSE(engine::EncodePngArgb(nullptr, w, h, pitch));
}

class PngScreenshotTest : public GameTest {};

TEST_F(PngScreenshotTest, AScreenshotHoldsTheFramesPixels) {
    std::string error;
    auto device = engine::MakeOffscreenDevice(64, 48, error);
    ASSERT_TRUE(device) << error;
    device->BeginFrame({0, 0, 0.5f, 1});
    device->DrawRect(nullptr, {10, 5, 30, 20}, {0, 0, 1, 1}, {1, 0.5f, 0, 1});
    device->DrawRect(nullptr, {20, 15, 30, 20}, {0, 0, 1, 1}, {1, 1, 1, 0.5f});
    device->EndFrame();
    TempDir dir;
    std::string file = (dir.Path() / "shot.png").string();
    ASSERT_TRUE(device->SavePng(file, error)) << error;
    std::ifstream in(file, std::ios::binary);
    auto back = Decode(std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>()));
    ASSERT_TRUE(back);
    ASSERT_EQ(back->width, 64);
    ASSERT_EQ(back->height, 48);
    // Background, first rectangle, their blended overlap, second rectangle, and the last pixel.
    for (auto [x, y] : {std::pair{0, 0}, {15, 10}, {25, 20}, {45, 30}, {63, 47}}) {
        engine::Color c = device->PixelAt(x, y);
        // Rounds, since truncating would turn a value just under a whole step into the step below.
        auto byte = [](float v) { return static_cast<std::uint32_t>(std::lround(v * 255)); };
        EXPECT_EQ(back->argb[y * 64 + x], (byte(c.a) << 24) | (byte(c.r) << 16) | (byte(c.g) << 8) | byte(c.b)) << x << "," << y;
    }
}

}  // namespace
