#pragma once
// Rasterised art kept between runs. Rasterising the vector art of a first frame is most of
// a phone browser's start, and a returning visit draws the same art at the same sizes: the
// pixels are kept, each entry keyed by the document's content, the size it was rasterised
// at and the build that made it, so that the next start copies them instead. Flat vector
// art is mostly runs of one colour, so the pixels are kept as runs.
// What is kept is a cache and never data: bytes that are damaged, of another build or of
// another format are simply not used, and an entry that fails its check is left out. Its
// size is bounded, and what is written keeps only the entries this run used.
#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

namespace engine {

class RasterCache {
public:
    struct Image {
        int width = 0, height = 0;
        std::uint32_t format = 0;           // the pixel format the rasteriser handed out (opaque here)
        // When added: width * 4 bytes a row, no padding, held in own or by keep.
        const std::uint8_t* pixels = nullptr;
        std::vector<std::uint8_t> own;
        std::shared_ptr<const void> keep;
        std::string_view packed;  // when read: the runs, where Read keeps them
        bool used = false;                  // asked for or added in this run
    };

    // build: what made the pixels (the program's build); entries of another are not used.
    // maxBytes bounds the pixels kept.
    RasterCache(std::string build, std::size_t maxBytes);
    // Entries point into the bytes they were read from.
    RasterCache(const RasterCache&) = delete;
    RasterCache& operator=(const RasterCache&) = delete;

    // The cache the drawing backend consults, or none (rasterise every time).
    static RasterCache* Active();
    static void Use(RasterCache* cache);

    // Takes what an earlier run wrote, in place of what the cache held. False with the
    // reason when nothing of it can be used (the cache is then empty); entries that fail
    // their check are left out and counted in Skipped().
    bool Read(std::string bytes, std::string& why);
    // The raster of svg at width x height, or nothing.
    const Image* Find(std::string_view svg, int width, int height);
    // Its pixels into rows pitch bytes apart. False when they do not come out whole (the
    // entry is then dropped, and a fresh raster may take its place).
    bool Copy(const Image* image, void* to, int pitch);
    // Keeps a fresh raster (rows pitch bytes apart) as a copy; refused once the bound is
    // reached.
    bool Add(std::string_view svg, int width, int height, std::uint32_t format, const void* pixels, int pitch);
    // The same without a copy, for rows width * 4 bytes apart that stay as they are while
    // keep is held (the rasteriser's own image): a first visit's frame pays nothing more.
    bool Add(std::string_view svg, int width, int height, std::uint32_t format, const void* pixels,
             std::shared_ptr<const void> keep);
    // Something was added since the bytes were read: worth writing again.
    bool Changed() const { return changed_; }
    // The entries used in this run, for Read in a later one.
    std::string Write();

    std::size_t Entries() const { return images_.size(); }
    int Skipped() const { return skipped_; }

private:
    // The document's content hash and length, and the raster's size.
    using Key = std::tuple<std::uint64_t, std::uint64_t, int, int>;
    static Key KeyOf(std::string_view svg, int width, int height);
    // The new entry under this key, or nullptr when the key is held already or its bytes
    // would pass the bound.
    Image* Insert(const Key& key, int width, int height, std::uint32_t format, std::size_t size);

    std::string build_;
    std::size_t maxBytes_;
    std::string read_;  // what Read took, which entries point into until unpacked
    std::map<Key, Image> images_;
    std::size_t bytes_ = 0;  // pixels held or promised, unpacked
    bool changed_ = false;
    int skipped_ = 0;
};

}  // namespace engine
