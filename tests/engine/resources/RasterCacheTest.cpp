/*
 * Checks that a raster kept by the cache can stand in for a fresh one, that unusable bytes are
 * turned down, and that size and use limit what is kept. The tests pass data along one path:
 * pixels are added, written to a string, read by a second cache, then found and copied or drawn.
 * The device reaches a cache only through the one set with Use, so a guard sets it for a scope and
 * clears it afterwards.
 */
#include "engine/resources/RasterCache.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/RenderDevice.h"

namespace {

// Flat fills, a gradient and a curve: runs of one colour and stretches of many.
const std::string kArt =
    R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="30" viewBox="0 0 40 30">)svg"
    R"svg(<defs><linearGradient id="g" x1="0" x2="1"><stop offset="0" stop-color="#f80"/>)svg"
    R"svg(<stop offset="1" stop-color="#08f" stop-opacity="0.5"/></linearGradient></defs>)svg"
    R"svg(<rect x="2" y="2" width="36" height="12" fill="url(#g)"/>)svg"
    R"svg(<circle cx="20" cy="22" r="7" fill="#3a3" stroke="#000" stroke-width="1.5"/></svg>)svg";

// Twice the art's 40 by 30 at the same proportions; the first test's device has this size too, so
// the whole raster fits on it.
constexpr int W = 80, H = 60;

// Every pixel of the art drawn at its raster's own size onto a cleared device.
std::vector<engine::Color> Drawn(engine::RenderDevice& device, const engine::Texture& texture) {
    // The clear colour is not black, so a wrong alpha in the half-transparent gradient shows up in
    // the blended result.
    device.BeginFrame({0.2f, 0.1f, 0.3f, 1});
    device.DrawRect(&texture, {0, 0, static_cast<float>(texture.width), static_cast<float>(texture.height)}, {0, 0, 1, 1},
                    {1, 1, 1, 1});
    device.EndFrame();
    std::vector<engine::Color> pixels;
    for (int y = 0; y < texture.height; ++y)
        for (int x = 0; x < texture.width; ++x) pixels.push_back(device.PixelAt(x, y));
    return pixels;
}

bool Same(const std::vector<engine::Color>& a, const std::vector<engine::Color>& b) {
    // Checked first, because the loop indexes b by a's length.
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (a[i].r != b[i].r || a[i].g != b[i].g || a[i].b != b[i].b || a[i].a != b[i].a) return false;
    return true;
}

// A cache holding one raster of the given pixels, as written.
std::string WrittenWith(const std::string& build, const std::vector<std::uint32_t>& pixels, int w, int h) {
    engine::RasterCache cache(build, 1 << 20);
    EXPECT_TRUE(cache.Add(kArt, w, h, 7, pixels.data(), w * 4));
    return cache.Write();
}

// Declare it after its cache, so that it is destroyed first and the device never holds a pointer
// to a dead cache. It clears rather than restores, so guards must not be nested.
struct ActiveCache {
    explicit ActiveCache(engine::RasterCache& cache) { engine::RasterCache::Use(&cache); }
    ~ActiveCache() { engine::RasterCache::Use(nullptr); }
};

}  // namespace

TEST(RasterCacheTest, AKeptRasterDrawsPixelForPixelAsAFreshOne) {
    std::string error;
    auto device = engine::MakeOffscreenDevice(W, H, error);
    ASSERT_TRUE(device) << error;
    auto fresh = device->RasteriseSvg(kArt, W, H, error);
    ASSERT_TRUE(fresh) << error;
    const auto expected = Drawn(*device, *fresh);

    std::string written;
    {
        engine::RasterCache first("build-1", 1 << 20);
        ActiveCache use(first);
        ASSERT_TRUE(device->RasteriseSvg(kArt, W, H, error));
        EXPECT_TRUE(first.Changed());
        written = first.Write();
    }
    // The raw pixels alone would take 80 * 60 * 4 = 19200 bytes.
    EXPECT_LT(written.size(), static_cast<std::size_t>(W * H * 4));  // kept as runs

    engine::RasterCache second("build-1", 1 << 20);
    ASSERT_TRUE(second.Read(written, error)) << error;
    ASSERT_TRUE(second.Find(kArt, W, H));
    EXPECT_FALSE(second.Find(kArt, W, H + 1));  // another size is another raster
    EXPECT_FALSE(second.Find(kArt + " ", W, H));
    ActiveCache use(second);
    auto kept = device->RasteriseSvg(kArt, W, H, error);
    ASSERT_TRUE(kept) << error;
    // The two missed lookups above do not count as changes either.
    EXPECT_FALSE(second.Changed());  // served from the cache, not rasterised again
    EXPECT_TRUE(Same(Drawn(*device, *kept), expected));
}

TEST(RasterCacheTest, DamagedOrForeignBytesAreNotUsed) {
    std::vector<std::uint32_t> pixels(W * H, 0);
    // Multiples of 7 win over multiples of 5, so pixel 35 is 0xff00ff00 and pixel 5 is 0x80102030;
    // the rest are 0. This mixes single pixels with short runs.
    for (int i = 0; i < W * H; ++i) pixels[i] = i % 7 == 0 ? 0xff00ff00u : i % 5 == 0 ? 0x80102030u : 0;
    const std::string good = WrittenWith("build-1", pixels, W, H);
    struct Case {
        const char* what;
        std::function<std::string()> bytes;
        std::string build;
    };
    // The changed size is reached by a fixed offset past the build string, 7 being that string's
    // length, so this case must follow any change to the written layout.
    const Case cases[] = {
        {"nothing", [] { return std::string(); }, "build-1"},
        {"another build's", [&] { return good; }, "build-2"},
        {"cut short", [&] { return good.substr(0, good.size() - 9); }, "build-1"},
        {"a pixel changed", [&] { std::string b = good; b[b.size() - 3] ^= 0x10; return b; }, "build-1"},
        {"a size changed", [&] { std::string b = good; b[good.find("build-1") + 7 + 4 + 16] ^= 1; return b; }, "build-1"},
        {"not a cache", [] { return std::string(300, 'x'); }, "build-1"},
    };
    for (const Case& c : cases) {
        engine::RasterCache cache(c.build, 1 << 20);
        std::string why;
        // A failed Read must give a reason and leave a cache that is empty but still accepts new
        // rasters.
        EXPECT_FALSE(cache.Read(c.bytes(), why)) << c.what;
        EXPECT_FALSE(why.empty()) << c.what;
        EXPECT_FALSE(cache.Find(kArt, W, H)) << c.what;
        // What is rasterised instead is kept anew.
        EXPECT_TRUE(cache.Add(kArt, W, H, 7, pixels.data(), W * 4)) << c.what;
    }
    // The same bytes, unaltered and under their own build, are accepted, so each refusal above
    // comes from what its case changed.
    engine::RasterCache cache("build-1", 1 << 20);
    std::string why;
    ASSERT_TRUE(cache.Read(good, why)) << why;
    const auto* image = cache.Find(kArt, W, H);
    ASSERT_TRUE(image);
    EXPECT_EQ(7u, image->format);
    // Into rows with room to spare at their ends, as a surface may have them.
    std::vector<std::uint32_t> copied((W + 3) * H, 0xdeadbeefu);
    // The last argument is the row stride in bytes, here 83 * 4 = 332, so row y starts at word y *
    // 83 in the copy but y * 80 in the source.
    ASSERT_TRUE(cache.Copy(image, copied.data(), (W + 3) * 4));
    for (int y = 0; y < H; ++y)
        EXPECT_EQ(0, std::memcmp(&copied[y * (W + 3)], &pixels[y * W], W * 4)) << "row " << y;
}

TEST(RasterCacheTest, ItKeepsNoMoreThanItsBoundAndWritesOnlyWhatThisRunUsed) {
    std::vector<std::uint32_t> pixels(10 * 10, 0xff123456u);
    // Room for exactly two rasters of 400 bytes. The third is refused although one flat colour
    // would pack very small, so the bound counts unpacked pixels.
    engine::RasterCache cache("b", 2 * 10 * 10 * 4);
    EXPECT_TRUE(cache.Add("<svg a/>", 10, 10, 1, pixels.data(), 40));
    EXPECT_TRUE(cache.Add("<svg b/>", 10, 10, 1, pixels.data(), 40));
    EXPECT_FALSE(cache.Add("<svg c/>", 10, 10, 1, pixels.data(), 40));
    std::string why;
    engine::RasterCache next("b", 1 << 20);
    ASSERT_TRUE(next.Read(cache.Write(), why)) << why;
    EXPECT_EQ(2u, next.Entries());
    // Find is what marks an entry as used, so next writes only this one; in the first cache, Add
    // alone was enough for both to be written.
    ASSERT_TRUE(next.Find("<svg a/>", 10, 10));  // b is not asked for in this run
    engine::RasterCache after("b", 1 << 20);
    ASSERT_TRUE(after.Read(next.Write(), why)) << why;
    EXPECT_EQ(1u, after.Entries());
    std::vector<std::uint32_t> copied(10 * 10, 0);
    EXPECT_TRUE(after.Copy(after.Find("<svg a/>", 10, 10), copied.data(), 40));  // written on as it was read
    EXPECT_EQ(pixels, copied);
}
