/*
 * Holds rasters of SVG art and turns them to and from one string of bytes that only the same build
 * accepts. Read checks the entries but leaves them packed, and Copy unpacks one when its pixels
 * are wanted. Add takes fresh rasters, and both ways in go through Insert, which keeps one entry
 * per key and the total within the byte budget. Find and Add mark an entry as used, and Write puts
 * out only the used ones, so art nobody asked for drops out. Entries that were read point into
 * read_, which must stay unchanged while they live.
 */
#include "engine/resources/RasterCache.h"

#include <cstring>
#include <utility>

namespace engine {
namespace {

constexpr char kMagic[8] = {'I', 'F', 'R', 'A', 'S', 'T', 'E', 'R'};
// Read refuses any other number, so a change to the layout or to Pack needs a new one here.
constexpr std::uint32_t kFormatVersion = 1;
// Larger than any screen's art: a side beyond it is damage, not a raster.
constexpr int kMaxSide = 16384;
// The top bit of a head word marks a run and the other 31 bits hold the count, so a count must
// stay below this value.
constexpr std::uint32_t kRun = 0x80000000u;  // a run of one word; else that many words as they are

// Not owned: the cache set by Use has to outlive its time as the active one.
RasterCache* g_active = nullptr;

// Spreads each input bit over the whole word. Zero maps to zero, which is why CheckOf adds offsets
// to values before mixing them.
std::uint64_t Mix(std::uint64_t h) {
    h ^= h >> 33;
    h *= 0xff51afd7ed558ccdULL;
    h ^= h >> 33;
    h *= 0xc4ceb9fe1a85ec53ULL;
    h ^= h >> 33;
    return h;
}

// A fast 64-bit hash, eight bytes at a time: the art of a whole screen is checked on every
// start, on a slow phone.
std::uint64_t Hash(const void* data, std::size_t size, std::uint64_t seed) {
    const auto* p = static_cast<const unsigned char*>(data);
    // The size goes into the start value because the tail is padded with zeros: without it, data
    // ending in zero bytes could hash like the same data cut short.
    std::uint64_t h = seed ^ (size * 0x9E3779B97F4A7C15ULL);
    std::size_t i = 0;
    for (; i + 8 <= size; i += 8) {
        std::uint64_t w;
        // Copied rather than read through a cast pointer, as the data may start at any address.
        std::memcpy(&w, p + i, 8);
        h ^= w * 0x9E3779B97F4A7C15ULL;
        h = ((h << 27) | (h >> 37)) * 0xC2B2AE3D27D4EB4FULL;
    }
    std::uint64_t tail = 0;
    if (size > i) std::memcpy(&tail, p + i, size - i);
    h ^= tail * 0x9E3779B97F4A7C15ULL;
    return Mix(h);
}

template <typename T>
void Put(std::string& out, T value) {
    // Writes the value in the machine's own byte order, and Reader::Get takes it back the same
    // way.
    out.append(reinterpret_cast<const char*>(&value), sizeof value);
}

// Reads values from bytes; once something runs past the end, nothing more.
struct Reader {
    std::string_view bytes;
    std::size_t at = 0;
    bool ok = true;
    template <typename T>
    T Get() {
        T value{};
        // Since at never passes the end, the subtraction cannot wrap, while at plus a huge length
        // could. After a failure the values are zeros, so callers may read several fields and test
        // ok once.
        if (!ok || bytes.size() - at < sizeof value) {
            ok = false;
            return value;
        }
        std::memcpy(&value, bytes.data() + at, sizeof value);
        at += sizeof value;
        return value;
    }
    std::string_view Take(std::size_t n) {
        if (!ok || bytes.size() - at < n) {
            ok = false;
            return {};
        }
        std::string_view part = bytes.substr(at, n);
        at += n;
        return part;
    }
};

// The check of an entry covers its key and format as well as its bytes.
std::uint64_t CheckOf(std::uint64_t hash, std::uint64_t length, int width, int height, std::uint32_t format,
                      std::string_view packed) {
    std::uint64_t seed = Mix(hash ^ Mix(length + 1) ^
                             Mix((static_cast<std::uint64_t>(width) << 32) | static_cast<std::uint32_t>(height)) ^
                             Mix(format + 7));
    return Hash(packed.data(), packed.size(), seed);
}

std::uint32_t WordAt(const std::uint8_t* pixels, std::size_t i) {
    std::uint32_t w;
    std::memcpy(&w, pixels + 4 * i, 4);
    return w;
}

// Pixels as runs of one word (three or more) and stretches of words as they are.
void Pack(const std::uint8_t* p, std::size_t size, std::string& out) {
    // Counts whole words of four bytes, one pixel each; size is expected to be a multiple of 4.
    const std::size_t n = size / 4;
    std::size_t i = 0;
    while (i < n) {
        const std::uint32_t w = WordAt(p, i);
        std::size_t j = i + 1;
        while (j < n && j - i < kRun - 1 && WordAt(p, j) == w) ++j;
        // A run costs two words, so two equal words would gain nothing as one. The words A A A A B
        // C become a run head of 4, A, a plain head of 2, B, C: five words instead of six.
        if (j - i >= 3) {
            Put(out, static_cast<std::uint32_t>(kRun | (j - i)));
            Put(out, w);
            i = j;
            continue;
        }
        // The stretch goes on until three equal words lie ahead, and leaves those to the next
        // round as a run. It holds at least one word, so the loop always moves on.
        std::size_t k = i + 1;
        while (k < n && k - i < kRun - 1 &&
               !(k + 2 < n && WordAt(p, k) == WordAt(p, k + 1) && WordAt(p, k) == WordAt(p, k + 2)))
            ++k;
        Put(out, static_cast<std::uint32_t>(k - i));
        out.append(reinterpret_cast<const char*>(p + 4 * i), 4 * (k - i));
        i = k;
    }
}

// False when the runs do not make exactly size bytes.
bool Unpack(std::string_view packed, std::size_t size, std::uint8_t* out) {
    const std::size_t n = size / 4;
    Reader r{packed};
    std::size_t at = 0;
    while (at < n) {
        const std::uint32_t head = r.Get<std::uint32_t>();
        const std::size_t count = head & ~kRun;
        // A count of 0 would never advance, and one above what is left would write past the end of
        // out.
        if (!r.ok || count == 0 || count > n - at) return false;
        if (head & kRun) {
            const std::uint32_t w = r.Get<std::uint32_t>();
            if (!r.ok) return false;
            for (std::size_t i = 0; i < count; ++i) std::memcpy(out + 4 * (at + i), &w, 4);
        } else {
            std::string_view words = r.Take(4 * count);
            if (!r.ok) return false;
            std::memcpy(out + 4 * at, words.data(), words.size());
        }
        at += count;
    }
    // Bytes left over after the last pixel count as damage too.
    return r.at == packed.size();
}

}  // namespace

RasterCache::RasterCache(std::string build, std::size_t maxBytes) : build_(std::move(build)), maxBytes_(maxBytes) {}

RasterCache* RasterCache::Active() { return g_active; }
void RasterCache::Use(RasterCache* cache) { g_active = cache; }

RasterCache::Key RasterCache::KeyOf(std::string_view svg, int width, int height) {
    // The length is part of the key, so two texts are confused only if both their hash and their
    // length agree.
    return {Hash(svg.data(), svg.size(), 0x5356470000000000ULL), svg.size(), width, height};
}

bool RasterCache::Read(std::string bytes, std::string& why) {
    // The old entries go first, because their packed views point into the string replaced on the
    // next line. From here on a failed Read leaves the cache empty.
    images_.clear();
    read_ = std::move(bytes);
    bytes_ = 0;
    skipped_ = 0;
    changed_ = false;
    Reader r{read_};
    std::string_view magic = r.Take(sizeof kMagic);
    // The version is read only once the magic matches; if the bytes end there, Get gives 0, which
    // is refused as well.
    if (!r.ok || magic != std::string_view(kMagic, sizeof kMagic) || r.Get<std::uint32_t>() != kFormatVersion) {
        why = "not a raster cache of this format";
        return false;
    }
    std::uint32_t buildLength = r.Get<std::uint32_t>();
    // An entry's key knows nothing of the code that drew it, so rasters of another build are
    // turned away as a whole.
    if (!r.ok || buildLength > 4096 || r.Take(buildLength) != build_) {
        why = "made by another build";
        return false;
    }
    std::uint32_t count = r.Get<std::uint32_t>();
    for (std::uint32_t n = 0; r.ok && n < count; ++n) {
        auto hash = r.Get<std::uint64_t>();
        auto length = r.Get<std::uint64_t>();
        auto width = r.Get<std::int32_t>();
        auto height = r.Get<std::int32_t>();
        auto format = r.Get<std::uint32_t>();
        auto packedSize = r.Get<std::uint64_t>();
        auto check = r.Get<std::uint64_t>();
        // A size that cannot be right means the lengths cannot be trusted from here on:
        // what follows is not read.
        if (!r.ok || width <= 0 || height <= 0 || width > kMaxSide || height > kMaxSide ||
            packedSize > read_.size())
            break;
        // The size was compared with the whole input before this cast, so nothing is lost where
        // size_t has 32 bits.
        std::string_view packed = r.Take(static_cast<std::size_t>(packedSize));
        if (!r.ok) break;
        // With both sides at most 16384 this is at most 1 GiB, so the product cannot overflow.
        const std::size_t size = static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4;
        // A wrong check, a key already present or a full budget costs only this entry: its length
        // has already led the reader to the next one. The budget counts the unpacked size,
        // although the entry stays packed.
        Image* image = CheckOf(hash, length, width, height, format, packed) == check
                           ? Insert(Key{hash, length, width, height}, width, height, format, size)
                           : nullptr;
        if (image)
            image->packed = packed;
        else
            ++skipped_;
    }
    if (images_.empty()) {
        why = "no usable entry";
        return false;
    }
    return true;
}

const RasterCache::Image* RasterCache::Find(std::string_view svg, int width, int height) {
    auto it = images_.find(KeyOf(svg, width, height));
    if (it == images_.end()) return nullptr;
    // Entries that were read start out unused, and this mark is what carries them into the next
    // Write.
    it->second.used = true;
    return &it->second;
}

// Fills rows that lie pitch bytes apart. False for no image or too narrow a pitch, with nothing
// changed; also when the packed data does not unpack, and then the entry is erased, so the
// caller's pointer is dead and the target may be partly written.
bool RasterCache::Copy(const Image* image, void* to, int pitch) {
    if (!image || pitch < image->width * 4) return false;
    const std::size_t row = static_cast<std::size_t>(image->width) * 4;
    const std::size_t size = row * static_cast<std::size_t>(image->height);
    auto* out = static_cast<std::uint8_t*>(to);
    bool whole = true;
    if (image->pixels) {
        for (int y = 0; y < image->height; ++y)
            std::memcpy(out + static_cast<std::size_t>(pitch) * y, image->pixels + row * y, row);
    } else if (static_cast<std::size_t>(pitch) == row) {
        whole = Unpack(image->packed, size, out);  // straight into place, no copy between
    } else {
        // Unpack writes rows without gaps, so a wider pitch needs a buffer in between.
        std::vector<std::uint8_t> pixels(size);
        whole = Unpack(image->packed, size, pixels.data());
        for (int y = 0; whole && y < image->height; ++y)
            std::memcpy(out + static_cast<std::size_t>(pitch) * y, pixels.data() + row * y, row);
    }
    if (whole) return true;
    // Checked, yet not whole: rasterised again and kept anew.
    for (auto it = images_.begin(); it != images_.end(); ++it)
        if (&it->second == image) {
            // Gives back what Insert counted, before the entry goes.
            bytes_ -= size;
            images_.erase(it);
            break;
        }
    ++skipped_;
    return false;
}

bool RasterCache::Add(std::string_view svg, int width, int height, std::uint32_t format, const void* pixels,
                      int pitch) {
    if (width <= 0 || height <= 0 || width > kMaxSide || height > kMaxSide || pitch < width * 4) return false;
    const std::size_t row = static_cast<std::size_t>(width) * 4;
    const std::size_t size = row * static_cast<std::size_t>(height);
    Image* image = Insert(KeyOf(svg, width, height), width, height, format, size);
    if (!image) return false;
    image->used = true;
    changed_ = true;
    image->own.resize(size);
    const auto* from = static_cast<const std::uint8_t*>(pixels);
    // Row by row, since the source may have padding after each row that the kept copy leaves out.
    for (int y = 0; y < height; ++y)
        std::memcpy(image->own.data() + row * static_cast<std::size_t>(y), from + static_cast<std::size_t>(pitch) * y, row);
    image->pixels = image->own.data();
    return true;
}

RasterCache::Image* RasterCache::Insert(const Key& key, int width, int height, std::uint32_t format,
                                        std::size_t size) {
    // Returns null for a key already held, so the first raster stays, and for one that would break
    // the budget; nothing is evicted to make room. The caller must fill in packed or pixels on the
    // image it gets.
    if (images_.count(key) || bytes_ + size > maxBytes_) return nullptr;
    Image& image = images_[key];
    image.width = width;
    image.height = height;
    image.format = format;
    bytes_ += size;
    return &image;
}

// Takes the pixels without copying them: keep holds their owner alive for as long as the entry
// exists. There is no pitch, so the rows must follow each other without gaps, and the pixels must
// not change, as Copy and Write read them later.
bool RasterCache::Add(std::string_view svg, int width, int height, std::uint32_t format, const void* pixels,
                      std::shared_ptr<const void> keep) {
    if (width <= 0 || height <= 0 || width > kMaxSide || height > kMaxSide || !pixels || !keep) return false;
    const std::size_t size = static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4;
    Image* image = Insert(KeyOf(svg, width, height), width, height, format, size);
    if (!image) return false;
    image->used = true;
    changed_ = true;
    image->pixels = static_cast<const std::uint8_t*>(pixels);
    image->keep = std::move(keep);
    return true;
}

std::string RasterCache::Write() {
    std::string out;
    out.append(kMagic, sizeof kMagic);
    Put(out, kFormatVersion);
    Put(out, static_cast<std::uint32_t>(build_.size()));
    out += build_;
    std::uint32_t count = 0;
    // The count stands before the entries, so it is taken with the same test the loop below uses;
    // otherwise Read would stop early or run on past the last one.
    for (const auto& entry : images_) count += entry.second.used ? 1 : 0;
    Put(out, count);
    std::string packed;
    for (const auto& [key, image] : images_) {
        if (!image.used) continue;
        const auto& [hash, length, width, height] = key;
        packed.clear();
        // What was read is written as it was; only fresh rasters are packed.
        if (!image.pixels) packed.assign(image.packed.data(), image.packed.size());
        else Pack(image.pixels, static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4, packed);
        Put(out, hash);
        Put(out, length);
        Put(out, static_cast<std::int32_t>(width));
        Put(out, static_cast<std::int32_t>(height));
        Put(out, image.format);
        Put(out, static_cast<std::uint64_t>(packed.size()));
        // Made anew from the fields just written, in the form Read computes it again.
        Put(out, CheckOf(hash, length, width, height, image.format, packed));
        out += packed;
    }
    return out;
}

}  // namespace engine
