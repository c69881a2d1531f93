// The SDL drawing backend: SVG art through SDL_image, text through SDL_ttf, drawing
// through an SDL renderer (a window's, or the software renderer onto a surface).
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>
#include <map>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "engine/base/Log.h"
#include "engine/render/PngEncode.h"
#include "engine/resources/RasterCache.h"
#include "engine/sdl/SdlBackend.h"
#include "engine/store/FileWrite.h"

namespace engine {
namespace {

// An SDL stream into memory, so that a PNG is encoded whole before any of it reaches a
// file, and the file's writes can be checked one by one.
struct MemoryStream {
    std::string bytes;
    std::size_t at = 0;

    static MemoryStream& Of(SDL_RWops* rw) { return *static_cast<MemoryStream*>(rw->hidden.unknown.data1); }
    static Sint64 Size(SDL_RWops* rw) { return static_cast<Sint64>(Of(rw).bytes.size()); }
    static Sint64 Seek(SDL_RWops* rw, Sint64 offset, int whence) {
        MemoryStream& m = Of(rw);
        Sint64 base = whence == RW_SEEK_SET ? 0 : whence == RW_SEEK_CUR ? static_cast<Sint64>(m.at)
                                                                         : static_cast<Sint64>(m.bytes.size());
        if (base + offset < 0) return SDL_SetError("seek before the start");
        m.at = static_cast<std::size_t>(base + offset);
        return static_cast<Sint64>(m.at);
    }
    static size_t Read(SDL_RWops*, void*, size_t, size_t) { return 0; }
    static size_t Write(SDL_RWops* rw, const void* data, size_t size, size_t count) {
        MemoryStream& m = Of(rw);
        std::size_t n = size * count;
        if (m.bytes.size() < m.at + n) m.bytes.resize(m.at + n);
        std::memcpy(m.bytes.data() + m.at, data, n);
        m.at += n;
        return count;
    }
    static int Close(SDL_RWops* rw) {
        SDL_FreeRW(rw);
        return 0;
    }
    SDL_RWops* Open() {
        SDL_RWops* rw = SDL_AllocRW();
        if (!rw) return nullptr;
        rw->size = Size;
        rw->seek = Seek;
        rw->read = Read;
        rw->write = Write;
        rw->close = Close;
        rw->type = SDL_RWOPS_UNKNOWN;
        rw->hidden.unknown.data1 = this;
        return rw;
    }
};

// SDL_ttf is started once for the whole run; fonts are shared by every device.
bool EnsureTtf(std::string& error) {
    static bool ok = [] { return TTF_Init() == 0; }();
    if (!ok) error = std::string("SDL_ttf: ") + TTF_GetError();
    return ok;
}

TTF_Font* FontFor(const std::string& file, int pixelSize, std::string& error) {
    static std::map<std::pair<std::string, int>, TTF_Font*> fonts;
    auto key = std::make_pair(file, pixelSize);
    if (auto it = fonts.find(key); it != fonts.end()) return it->second;
    if (!EnsureTtf(error)) return nullptr;
    TTF_Font* f = TTF_OpenFont(file.c_str(), pixelSize);
    if (!f) {
        error = std::string("cannot open font ") + file + ": " + TTF_GetError();
        return nullptr;
    }
    fonts[key] = f;
    return f;
}

Uint8 Byte(float v) { return static_cast<Uint8>(std::lround(std::fmin(1.f, std::fmax(0.f, v)) * 255.f)); }

class SdlTexture : public Texture {
public:
    SdlTexture(SDL_Texture* t, std::weak_ptr<bool> rendererAlive)
        : texture(t), alive(std::move(rendererAlive)), serial(++serials) {}
    ~SdlTexture() override {
        if (budget) *budget -= Bytes();
        if (twinBytes) *twinBytes -= Bytes();
        if (alive.expired()) return;
        if (twin) SDL_DestroyTexture(twin);
        ForgetSolid(solid);
        for (Scaled& copy : scaled) ForgetScaled(copy);
        if (texture) SDL_DestroyTexture(texture);
    }
    SDL_Texture* texture;
    std::weak_ptr<bool> alive;
    std::uint64_t serial;  // never reused, unlike the address of a freed texture
    // A rectangle of it whose every pixel is fully opaque (empty when none was found): an
    // untinted copy of that part needs no blending, which in software is a plain copy of
    // rows instead of a blend of every pixel. The part is copied into a texture of its own
    // that is never blended, as switching a texture between blending and not costs the
    // software renderer new blitters (and an allocation) every time.
    struct Solid {
        SDL_Rect area{0, 0, 0, 0};
        SDL_Texture* texture = nullptr;
        std::shared_ptr<std::size_t> bytes;  // the device's running total, once made
    };
    mutable Solid solid;
    static void ForgetSolid(Solid& s) {
        if (s.bytes) *s.bytes -= static_cast<std::size_t>(s.area.w) * static_cast<std::size_t>(s.area.h) * 4;
        if (s.texture) SDL_DestroyTexture(s.texture);
        s.texture = nullptr;
        s.bytes.reset();
    }

    // The same art mirrored left to right, made the first time it is drawn so: the software
    // renderer otherwise flips through temporary images on every mirrored copy. A copy like
    // this counts its bytes against the device's budget.
    mutable std::unique_ptr<SdlTexture> mirrored;
    mutable bool mirrorRefused = false;
    std::shared_ptr<std::size_t> budget;

    // The software renderer builds new blitters (and allocates) whenever a texture is
    // copied with tinting or transparency switched on after off or the other way round. Art
    // drawn both ways in a frame (a label and its shadow) keeps a twin for the other way.
    // The kinds: bit 0 tinted, bit 1 transparent; -1 none yet.
    mutable int kind = -1;
    mutable std::uint64_t kindFrame = 0;
    mutable SDL_Texture* twin = nullptr;
    mutable std::shared_ptr<std::size_t> twinBytes;

    // The whole texture already scaled to a size it is drawn at, so that drawing it there
    // is a plain copy instead of a stretch into a temporary image every frame. A size
    // asked for in two frames running is kept (a scale animation passes through sizes
    // once each); the bytes of all copies count against the device's budget.
    struct Scaled {
        SDL_Texture* texture = nullptr;
        int width = 0, height = 0;
        std::uint64_t lastFrame = 0;
        std::shared_ptr<std::size_t> bytes;  // the device's running total
        Solid solid;
    };
    // One raster may serve several sizes in a frame (the same art on floors at different
    // distances), so enough sizes are kept for each of them to stay.
    static constexpr std::size_t SIZES_KEPT = 6;
    mutable std::vector<Scaled> scaled;
    // Sizes asked for and not kept yet, by the frame they were last asked in.
    struct Asked {
        int width = 0, height = 0;
        std::uint64_t frame = 0;
    };
    mutable std::array<Asked, SIZES_KEPT> asked{};

    static void ForgetScaled(Scaled& copy) {
        if (copy.bytes) *copy.bytes -= static_cast<std::size_t>(copy.width) * static_cast<std::size_t>(copy.height) * 4;
        ForgetSolid(copy.solid);
        if (copy.texture) SDL_DestroyTexture(copy.texture);
        copy = {};
    }

private:
    static inline std::uint64_t serials = 0;
};

class SdlRenderDevice : public RenderDevice {
public:
    SdlRenderDevice(SDL_Renderer* renderer, bool owned, SDL_Surface* target)
        : renderer_(renderer), owned_(owned), target_(target), alive_(std::make_shared<bool>(true)) {
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
        SDL_RendererInfo info{};
        software_ = target_ != nullptr ||
                    (SDL_GetRendererInfo(renderer_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0);
    }
    ~SdlRenderDevice() override {
        for (auto& [key, warp] : warps_) {
            SdlTexture::ForgetSolid(warp.solid);
            SDL_DestroyTexture(warp.texture);
        }
        if (scratch_) SDL_DestroyTexture(scratch_);
        alive_.reset();  // textures still held elsewhere no longer touch the renderer
        if (owned_) SDL_DestroyRenderer(renderer_);
        if (target_) SDL_FreeSurface(target_);
    }

    const char* Name() const override { return target_ ? "offscreen" : "window"; }
    int Width() const override {
        int w = 0, h = 0;
        SDL_GetRendererOutputSize(renderer_, &w, &h);
        return w;
    }
    int Height() const override {
        int w = 0, h = 0;
        SDL_GetRendererOutputSize(renderer_, &w, &h);
        return h;
    }

    void BeginFrame(Color clear) override {
        ++frame_;
        TrimWarps();
        SDL_RenderSetClipRect(renderer_, nullptr);
        clip_.reset();
        // Cleared when the first drawing comes: an opaque fill of the whole output before
        // it (a camera's background) takes the clear's place instead of painting over it.
        pendingClear_ = clear;
    }

    std::shared_ptr<Texture> FromSurface(SDL_Surface* surface, std::string& error) {
        // The software renderer blends only its own byte order on the fast path; the SVG
        // rasteriser hands out another, so convert once here instead of per pixel per frame.
        if (software_ && surface->format->format != SDL_PIXELFORMAT_ARGB8888) {
            SDL_Surface* converted = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
            if (converted) {
                SDL_FreeSurface(surface);
                surface = converted;
            }
        }
        SDL_Rect solid{0, 0, 0, 0};
        if (software_ && surface->format->format == SDL_PIXELFORMAT_ARGB8888 && SDL_LockSurface(surface) == 0) {
            solid = SolidPart(surface->pixels, surface->pitch, surface->w, surface->h);
            SDL_UnlockSurface(surface);
        }
        SDL_Texture* t = SDL_CreateTextureFromSurface(renderer_, surface);
        int w = surface->w, h = surface->h;
        SDL_FreeSurface(surface);
        if (!t) {
            error = SDL_GetError();
            return nullptr;
        }
        SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
        auto out = std::make_shared<SdlTexture>(t, alive_);
        out->width = w;
        out->height = h;
        out->solid.area = solid;
        return out;
    }

    std::shared_ptr<Texture> RasteriseSvg(const std::string& svg, int width, int height, std::string& error) override {
        RasterCache* cache = RasterCache::Active();
        if (cache)
            if (const RasterCache::Image* kept = cache->Find(svg, width, height))
                if (auto texture = FromKeptPixels(*cache, kept, error)) return texture;
        SDL_RWops* rw = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
        if (!rw) {
            error = SDL_GetError();
            return nullptr;
        }
        SDL_Surface* s = IMG_LoadSizedSVG_RW(rw, width, height);
        SDL_RWclose(rw);
        if (!s) {
            error = std::string("SVG: ") + IMG_GetError();
            return nullptr;
        }
        if (cache && s->w == width && s->h == height && s->pitch == width * 4 && !SDL_MUSTLOCK(s)) {
            // The cache holds the rasteriser's image as it is (SDL counts the holders of a
            // surface) and packs it only when it is written, after the start.
            ++s->refcount;
            std::shared_ptr<const void> keep(s, [](const void* p) { SDL_FreeSurface(static_cast<SDL_Surface*>(const_cast<void*>(p))); });
            cache->Add(svg, width, height, s->format->format, s->pixels, std::move(keep));
        }
        return FromSurface(s, error);
    }

    // A raster kept from an earlier run, as the rasteriser would have handed it out.
    std::shared_ptr<Texture> FromKeptPixels(RasterCache& cache, const RasterCache::Image* kept, std::string& error) {
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, kept->width, kept->height, 32, kept->format);
        if (!s) return nullptr;
        if (SDL_LockSurface(s) != 0) {
            SDL_FreeSurface(s);
            return nullptr;
        }
        const bool whole = cache.Copy(kept, s->pixels, s->pitch);
        SDL_UnlockSurface(s);
        if (!whole) {
            SDL_FreeSurface(s);
            return nullptr;
        }
        return FromSurface(s, error);
    }

    std::shared_ptr<Texture> RenderText(const std::string& text, const TextStyle& style, std::string& error) override {
        TTF_Font* font = FontFor(style.fontFile, style.pixelSize, error);
        if (!font) return nullptr;
        TTF_SetFontWrappedAlign(font, style.align == 0   ? TTF_WRAPPED_ALIGN_LEFT
                                      : style.align == 2 ? TTF_WRAPPED_ALIGN_RIGHT
                                                         : TTF_WRAPPED_ALIGN_CENTER);
        SDL_Color white{255, 255, 255, 255};
        SDL_Surface* s = TTF_RenderUTF8_Blended_Wrapped(font, text.c_str(), white,
                                                         static_cast<Uint32>(std::max(0, style.wrapWidth)));
        if (!s) {
            error = std::string("text: ") + TTF_GetError();
            return nullptr;
        }
        return FromSurface(s, error);
    }

    Vec2 MeasureText(const std::string& text, const TextStyle& style) override {
        std::string error;
        TTF_Font* font = FontFor(style.fontFile, style.pixelSize, error);
        if (!font) return {};
        int widest = 0, lines = 0;
        std::size_t start = 0;
        while (start <= text.size()) {
            std::size_t end = text.find('\n', start);
            std::string line = text.substr(start, end == std::string::npos ? std::string::npos : end - start);
            int w = 0, h = 0;
            if (!line.empty()) TTF_SizeUTF8(font, line.c_str(), &w, &h);
            widest = std::max(widest, w);
            ++lines;
            if (end == std::string::npos) break;
            start = end + 1;
        }
        return {static_cast<float>(widest), static_cast<float>(lines * TTF_FontLineSkip(font))};
    }

    void DrawRect(const Texture* texture, const Rect& d, const Rect& uv, Color color) override {
        // Edges on whole pixels: rectangles that meet (the nine parts of a sliced image)
        // then leave no seam, as they would when the renderer truncates position and size apart.
        float x0 = std::round(d.x), y0 = std::round(d.y);
        SDL_FRect dst{x0, y0, std::round(d.x + d.width) - x0, std::round(d.y + d.height) - y0};
        if (dst.w <= 0 || dst.h <= 0) return;
        if (!texture && pendingClear_ && color.a >= 1 && CoversOutput(dst)) {
            pendingClear_ = color;
            return;
        }
        ClearIfPending();
        if (!texture) {
            // An opaque fill needs no blending, which is much cheaper in software.
            bool opaque = color.a >= 1;
            if (opaque) SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
            SDL_SetRenderDrawColor(renderer_, Byte(color.r), Byte(color.g), Byte(color.b), Byte(color.a));
            SDL_RenderFillRectF(renderer_, &dst);
            if (opaque) SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
            return;
        }
        auto* t = static_cast<const SdlTexture*>(texture)->texture;
        bool mirror = uv.width < 0;
        float u0 = mirror ? uv.x + uv.width : uv.x, uw = std::fabs(uv.width);
        SDL_Rect src{static_cast<int>(std::lround(u0 * static_cast<float>(texture->width))),
                     static_cast<int>(std::lround(uv.y * static_cast<float>(texture->height))),
                     std::max(1, static_cast<int>(std::lround(uw * static_cast<float>(texture->width)))),
                     std::max(1, static_cast<int>(std::lround(uv.height * static_cast<float>(texture->height))))};
        if (software_) {
            // The software renderer scales a destination that runs past the target whole
            // into a temporary image before clipping it; cut source and destination to what
            // shows first, in the whole pixels it would have used itself.
            SDL_Rect out{static_cast<int>(dst.x), static_cast<int>(dst.y), static_cast<int>(dst.w),
                         static_cast<int>(dst.h)};
            if (out.w <= 0 || out.h <= 0) return;
            const SdlTexture* source = static_cast<const SdlTexture*>(texture);
            if (mirror) {
                if (const SdlTexture* flipped = MirroredCopy(*source)) {
                    // The same part, counted from the other side of the mirrored copy.
                    src.x = flipped->width - src.x - src.w;
                    source = flipped;
                    t = flipped->texture;
                    mirror = false;
                }
            }
            if (src.x == 0 && src.y == 0 && src.w == source->width && src.h == source->height &&
                (out.w != src.w || out.h != src.h)) {
                if (SDL_Texture* scaled = ScaledCopy(*source, out.w, out.h)) {
                    t = scaled;
                    src = {0, 0, out.w, out.h};
                }
            }
            if (!CropToVisible(out, src, mirror)) return;
            if (!mirror && (src.w != out.w || src.h != out.h)) {
                if (SDL_Texture* stretched = Stretched(t, src, out.w, out.h)) {
                    t = stretched;
                    src = {0, 0, out.w, out.h};
                }
            }
            if (t == source->texture) t = HandleFor(*source, color);
            SDL_SetTextureColorMod(t, Byte(color.r), Byte(color.g), Byte(color.b));
            SDL_SetTextureAlphaMod(t, Byte(color.a));
            const bool untinted = Byte(color.r) == 255 && Byte(color.g) == 255 && Byte(color.b) == 255 && Byte(color.a) == 255;
            if (mirror) SDL_RenderCopyEx(renderer_, t, &src, &out, 0, nullptr, SDL_FLIP_HORIZONTAL);
            else if (untinted && src.w == out.w && src.h == out.h) CopySolidApart(t, src, out, SolidOf(*source, t));
            else SDL_RenderCopy(renderer_, t, &src, &out);
            return;
        }
        SDL_SetTextureColorMod(t, Byte(color.r), Byte(color.g), Byte(color.b));
        SDL_SetTextureAlphaMod(t, Byte(color.a));
        // The plain copy is the fast path of the software renderer; mirroring needs the other.
        if (mirror) SDL_RenderCopyExF(renderer_, t, &src, &dst, 0, nullptr, SDL_FLIP_HORIZONTAL);
        else SDL_RenderCopyF(renderer_, t, &src, &dst);
    }

    void DrawTriangles(const Texture* texture, const DeviceVertex* v, int count, Color color) override {
        ClearIfPending();
        if (!texture && software_) {
            FillTriangles(v, count, color);
            return;
        }
        if (texture && software_ && DrawWarped(*static_cast<const SdlTexture*>(texture), v, count, color)) return;
        SDL_Color c{Byte(color.r), Byte(color.g), Byte(color.b), Byte(color.a)};
        vertices_.clear();
        for (int i = 0; i < count; ++i) vertices_.push_back(SDL_Vertex{{v[i].x, v[i].y}, c, {v[i].u, v[i].v}});
        SDL_Texture* t = texture ? static_cast<const SdlTexture*>(texture)->texture : nullptr;
        if (t) {
            SDL_SetTextureColorMod(t, 255, 255, 255);
            SDL_SetTextureAlphaMod(t, 255);
        }
        SDL_RenderGeometry(renderer_, t, vertices_.data(), count, nullptr, 0);
    }

    void SetClip(const PixelRect* clip) override {
        if (!clip) {
            clip_.reset();
            SDL_RenderSetClipRect(renderer_, nullptr);
            return;
        }
        SDL_Rect r{clip->x, clip->y, std::max(0, clip->width), std::max(0, clip->height)};
        clip_ = r;
        SDL_RenderSetClipRect(renderer_, &r);
    }

    void EndFrame() override {
        ClearIfPending();
        if (target_) SDL_RenderFlush(renderer_);
        else SDL_RenderPresent(renderer_);
    }

    bool SavePng(const std::string& path, std::string& error) override {
        ClearIfPending();
        SDL_RenderFlush(renderer_);
        SDL_Surface* s = target_;
        SDL_Surface* copy = nullptr;
        if (!s) {
            int w = Width(), h = Height();
            copy = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
            if (!copy || SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, copy->pixels, copy->pitch) != 0) {
                error = SDL_GetError();
                if (copy) SDL_FreeSurface(copy);
                return false;
            }
            s = copy;
        }
#ifdef IDLEFACTORY_FAST_PNG
        std::optional<std::string> fast;
        if (s->format->format == SDL_PIXELFORMAT_ARGB8888 && SDL_LockSurface(s) == 0) {
            fast = EncodePngArgb(s->pixels, s->w, s->h, s->pitch);
            SDL_UnlockSurface(s);
        }
        if (fast) {
            if (copy) SDL_FreeSurface(copy);
            return WriteWholeFile(path, *fast, error);
        }
#endif
        MemoryStream png;
        SDL_RWops* rw = png.Open();
        int rc = rw ? IMG_SavePNG_RW(s, rw, 1) : -1;
        if (copy) SDL_FreeSurface(copy);
        if (rc != 0 || png.bytes.empty()) {
            error = rw ? IMG_GetError() : SDL_GetError();
            if (error.empty()) error = "the picture could not be encoded";
            return false;
        }
        return WriteWholeFile(path, png.bytes, error);
    }

    Color PixelAt(int x, int y) override {
        ClearIfPending();
        SDL_RenderFlush(renderer_);
        Uint32 argb = 0;
        SDL_Rect r{x, y, 1, 1};
        if (SDL_RenderReadPixels(renderer_, &r, SDL_PIXELFORMAT_ARGB8888, &argb, 4) != 0) return {0, 0, 0, 0};
        auto channel = [argb](int shift) { return static_cast<float>((argb >> shift) & 0xFF) / 255.f; };
        return {channel(16), channel(8), channel(0), channel(24)};
    }

private:
    void ClearIfPending() {
        if (!pendingClear_) return;
        const Color c = *pendingClear_;
        pendingClear_.reset();
        SDL_RenderSetClipRect(renderer_, nullptr);
        SDL_SetRenderDrawColor(renderer_, Byte(c.r), Byte(c.g), Byte(c.b), Byte(c.a));
        SDL_RenderClear(renderer_);
        if (clip_) SDL_RenderSetClipRect(renderer_, &*clip_);
    }

    // Whether a fill of `dst` reaches every pixel of the output (a clip included).
    bool CoversOutput(const SDL_FRect& dst) const {
        int w = 0, h = 0;
        SDL_GetRendererOutputSize(renderer_, &w, &h);
        if (clip_ && (clip_->x > 0 || clip_->y > 0 || clip_->x + clip_->w < w || clip_->y + clip_->h < h)) return false;
        return dst.x <= 0 && dst.y <= 0 && dst.x + dst.w >= static_cast<float>(w) && dst.y + dst.h >= static_cast<float>(h);
    }

    // A large rectangle of fully opaque pixels: the widest opaque run of a middle row (or
    // of one lower down, where the ground of a landscape is), grown up and down while its
    // rows stay opaque. It reads little more than the pixels it finds.
    static SDL_Rect SolidPart(const void* pixels, int pitch, int width, int height) {
        SDL_Rect best{0, 0, 0, 0};
        if (width * height < SOLID_MIN_AREA) return best;
        auto row = [&](int y) {
            return reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(pixels) + static_cast<std::ptrdiff_t>(y) * pitch);
        };
        auto solidRun = [&](int y, int x0, int x1) {
            const Uint32* r = row(y);
            for (int x = x0; x < x1; ++x)
                if ((r[x] >> 24) != 0xFF) return false;
            return true;
        };
        for (int seed : {height / 2, height * 3 / 4}) {
            const Uint32* r = row(seed);
            int x0 = 0, x1 = 0;
            for (int x = 0; x < width;) {
                while (x < width && (r[x] >> 24) != 0xFF) ++x;
                int start = x;
                while (x < width && (r[x] >> 24) == 0xFF) ++x;
                if (x - start > x1 - x0) x0 = start, x1 = x;
            }
            if (x1 <= x0) continue;
            int y0 = seed, y1 = seed + 1;
            while (y0 > 0 && solidRun(y0 - 1, x0, x1)) --y0;
            while (y1 < height && solidRun(y1, x0, x1)) ++y1;
            if ((x1 - x0) * (y1 - y0) > best.w * best.h) best = {x0, y0, x1 - x0, y1 - y0};
        }
        return best;
    }

    // The solid part of what is copied from: the texture itself, or one of its scaled copies.
    static SdlTexture::Solid* SolidOf(const SdlTexture& texture, SDL_Texture* t) {
        if (t == texture.texture) return &texture.solid;
        for (SdlTexture::Scaled& copy : texture.scaled)
            if (copy.texture == t) return &copy.solid;
        return nullptr;
    }

    // The same-size copy of src to out, its part inside the solid one without blending
    // (the same pixels where the output is opaque, which a frame's clear makes it) and the
    // rest, up to four bands around it, blended.
    void CopySolidApart(SDL_Texture* t, const SDL_Rect& src, const SDL_Rect& out, SdlTexture::Solid* solid) {
        SDL_Rect inner;
        if (!solid || solid->area.w <= 0 || !SDL_IntersectRect(&src, &solid->area, &inner) ||
            inner.w * inner.h < SOLID_MIN_AREA || !MakeSolid(t, *solid)) {
            SDL_RenderCopy(renderer_, t, &src, &out);
            return;
        }
        auto copy = [&](SDL_Rect from) {
            if (from.w <= 0 || from.h <= 0) return;
            SDL_Rect to{out.x + from.x - src.x, out.y + from.y - src.y, from.w, from.h};
            SDL_RenderCopy(renderer_, t, &from, &to);
        };
        copy({src.x, src.y, src.w, inner.y - src.y});
        copy({src.x, inner.y + inner.h, src.w, src.y + src.h - inner.y - inner.h});
        copy({src.x, inner.y, inner.x - src.x, inner.h});
        copy({inner.x + inner.w, inner.y, src.x + src.w - inner.x - inner.w, inner.h});
        SDL_Rect from{inner.x - solid->area.x, inner.y - solid->area.y, inner.w, inner.h};
        SDL_Rect to{out.x + inner.x - src.x, out.y + inner.y - src.y, inner.w, inner.h};
        SDL_RenderCopy(renderer_, solid->texture, &from, &to);
    }

    bool MakeSolid(SDL_Texture* t, SdlTexture::Solid& solid) {
        if (solid.texture) return true;
        const std::size_t bytes = static_cast<std::size_t>(solid.area.w) * static_cast<std::size_t>(solid.area.h) * 4;
        if (solid.bytes || *scaledBytes_ + bytes > SCALED_BUDGET) return false;
        SDL_Texture* target =
            SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, solid.area.w, solid.area.h);
        if (!target) return false;
        DrawInto(target, t, [&] { SDL_RenderCopy(renderer_, t, &solid.area, nullptr); });
        SDL_SetTextureBlendMode(target, SDL_BLENDMODE_NONE);
        solid.texture = target;
        solid.bytes = scaledBytes_;
        *scaledBytes_ += bytes;
        return true;
    }

    // A target texture the renderer draws into with the source's pixels replacing what is
    // there; the clip of the output is put back afterwards.
    template <class F>
    void DrawInto(SDL_Texture* target, SDL_Texture* source, F&& draw) {
        SDL_SetRenderTarget(renderer_, target);
        SDL_SetTextureColorMod(source, 255, 255, 255);
        SDL_SetTextureAlphaMod(source, 255);
        SDL_SetTextureBlendMode(source, SDL_BLENDMODE_NONE);
        draw();
        SDL_SetTextureBlendMode(source, SDL_BLENDMODE_BLEND);
        SDL_SetRenderTarget(renderer_, nullptr);
        if (clip_) SDL_RenderSetClipRect(renderer_, &*clip_);
        else SDL_RenderSetClipRect(renderer_, nullptr);
    }

    SDL_Texture* HandleFor(const SdlTexture& texture, Color color) {
        const int kind = (Byte(color.r) & Byte(color.g) & Byte(color.b)) != 255 ? 1 : 0;
        const int wanted = kind | (Byte(color.a) != 255 ? 2 : 0);
        if (texture.kind == wanted || texture.kind < 0) {
            texture.kind = wanted;
            texture.kindFrame = frame_;
            return texture.texture;
        }
        if (texture.twin) return texture.twin;
        const std::size_t bytes = texture.Bytes();
        if (texture.kindFrame != frame_ || texture.width > WARP_MAX_SIDE || texture.height > WARP_MAX_SIDE ||
            *scaledBytes_ + bytes > SCALED_BUDGET) {
            texture.kind = wanted;
            texture.kindFrame = frame_;
            return texture.texture;
        }
        SDL_Texture* twin =
            SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, texture.width, texture.height);
        if (!twin) return texture.texture;
        DrawInto(twin, texture.texture, [&] { SDL_RenderCopy(renderer_, texture.texture, nullptr, nullptr); });
        SDL_SetTextureBlendMode(twin, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(twin, SDL_ScaleModeLinear);
        texture.twin = twin;
        texture.twinBytes = scaledBytes_;
        *scaledBytes_ += bytes;
        return twin;
    }

    const SdlTexture* MirroredCopy(const SdlTexture& texture) {
        if (texture.mirrored) return texture.mirrored.get();
        const std::size_t bytes = texture.Bytes();
        if (texture.mirrorRefused || texture.width > WARP_MAX_SIDE || texture.height > WARP_MAX_SIDE ||
            *scaledBytes_ + bytes > SCALED_BUDGET)
            return nullptr;
        SDL_Texture* target =
            SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, texture.width, texture.height);
        if (!target) {
            texture.mirrorRefused = true;
            return nullptr;
        }
        DrawInto(target, texture.texture,
                 [&] { SDL_RenderCopyEx(renderer_, texture.texture, nullptr, nullptr, 0, nullptr, SDL_FLIP_HORIZONTAL); });
        SDL_SetTextureBlendMode(target, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(target, SDL_ScaleModeLinear);
        auto copy = std::make_unique<SdlTexture>(target, alive_);
        copy->width = texture.width;
        copy->height = texture.height;
        copy->solid.area = texture.solid.area;
        copy->solid.area.x = texture.width - texture.solid.area.x - texture.solid.area.w;
        copy->budget = scaledBytes_;
        *scaledBytes_ += bytes;
        texture.mirrored = std::move(copy);
        return texture.mirrored.get();
    }

    // The software renderer stretches a blended or tinted copy into a new zero-filled image
    // every time; the same stretch into one image kept for it, then copied from there with
    // the draw's colour and blending, makes the same pixels.
    SDL_Texture* Stretched(SDL_Texture* source, const SDL_Rect& src, int w, int h) {
        if (w > WARP_MAX_SIDE || h > WARP_MAX_SIDE) return nullptr;
        if (!scratch_ || scratchWidth_ < w || scratchHeight_ < h) {
            const int sw = std::max(w, scratchWidth_), sh = std::max(h, scratchHeight_);
            SDL_Texture* grown = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, sw, sh);
            if (!grown) return nullptr;
            if (scratch_) SDL_DestroyTexture(scratch_);
            scratch_ = grown;
            scratchWidth_ = sw;
            scratchHeight_ = sh;
            SDL_SetTextureBlendMode(scratch_, SDL_BLENDMODE_BLEND);
        }
        const SDL_Rect to{0, 0, w, h};
        DrawInto(scratch_, source, [&] { SDL_RenderCopy(renderer_, source, &src, &to); });
        return scratch_;
    }

    // Cuts `out` to the target and the clip, and `src` by the same share of each side
    // (mirrored: left and right swap). False when nothing is left.
    bool CropToVisible(SDL_Rect& out, SDL_Rect& src, bool mirror) const {
        int w = 0, h = 0;
        SDL_GetRendererOutputSize(renderer_, &w, &h);
        SDL_Rect bounds{0, 0, w, h};
        if (clip_ && !SDL_IntersectRect(&bounds, &*clip_, &bounds)) return false;
        SDL_Rect visible;
        if (!SDL_IntersectRect(&out, &bounds, &visible)) return false;
        if (visible.x == out.x && visible.y == out.y && visible.w == out.w && visible.h == out.h) return true;
        const double kx = static_cast<double>(src.w) / out.w, ky = static_cast<double>(src.h) / out.h;
        int left = visible.x - out.x, right = out.x + out.w - (visible.x + visible.w);
        int top = visible.y - out.y, bottom = out.y + out.h - (visible.y + visible.h);
        if (mirror) std::swap(left, right);
        // Whole source pixels only: the software renderer takes an integer source rectangle.
        int sx0 = src.x + static_cast<int>(std::lround(left * kx));
        int sx1 = src.x + src.w - static_cast<int>(std::lround(right * kx));
        int sy0 = src.y + static_cast<int>(std::lround(top * ky));
        int sy1 = src.y + src.h - static_cast<int>(std::lround(bottom * ky));
        if (sx1 <= sx0) sx1 = sx0 + 1;
        if (sy1 <= sy0) sy1 = sy0 + 1;
        src = {sx0, sy0, sx1 - sx0, sy1 - sy0};
        out = visible;
        return true;
    }

    // Plain-colour triangles as runs of whole rows: the software renderer's triangle filler
    // walks every pixel of the triangle's box (a ground plane in perspective runs far past
    // the image), while row fills are the fast path. A pixel is filled when its centre is
    // inside, left and top edges included, so triangles sharing an edge neither overlap
    // nor leave a gap.
    void FillTriangles(const DeviceVertex* v, int count, Color color) {
        int w = 0, h = 0;
        SDL_GetRendererOutputSize(renderer_, &w, &h);
        spans_.clear();
        for (int t = 0; t + 2 < count; t += 3) {
            const DeviceVertex* p = v + t;
            const std::size_t firstSpan = spans_.size();
            float ymin = std::min({p[0].y, p[1].y, p[2].y}), ymax = std::max({p[0].y, p[1].y, p[2].y});
            if (!std::isfinite(ymin) || !std::isfinite(ymax) || !std::isfinite(p[0].x + p[1].x + p[2].x)) continue;
            int first = std::max(0, static_cast<int>(std::ceil(ymin - 0.5f)));
            int last = std::min(h - 1, static_cast<int>(std::ceil(ymax - 0.5f)) - 1);
            for (int row = first; row <= last; ++row) {
                const float yc = static_cast<float>(row) + 0.5f;
                float xl = 0, xr = 0;
                int found = 0;
                for (int e = 0; e < 3; ++e) {
                    const DeviceVertex& a = p[e];
                    const DeviceVertex& b = p[(e + 1) % 3];
                    if (a.y == b.y || yc < std::min(a.y, b.y) || yc >= std::max(a.y, b.y)) continue;
                    float x = a.x + (yc - a.y) * (b.x - a.x) / (b.y - a.y);
                    if (found++ == 0) xl = xr = x;
                    else {
                        xl = std::min(xl, x);
                        xr = std::max(xr, x);
                    }
                }
                if (found < 2) continue;
                int x0 = std::max(0, static_cast<int>(std::ceil(xl - 0.5f)));
                int x1 = std::min(w, static_cast<int>(std::ceil(xr - 0.5f)));
                if (x1 <= x0) continue;
                // A row like the one above it (a straight side) makes that one taller.
                const float fx = static_cast<float>(x0), fw = static_cast<float>(x1 - x0), fy = static_cast<float>(row);
                if (!spans_.empty() && spans_.size() > firstSpan && spans_.back().x == fx && spans_.back().w == fw &&
                    spans_.back().y + spans_.back().h == fy)
                    spans_.back().h += 1;
                else
                    spans_.push_back(SDL_FRect{fx, fy, fw, 1});
            }
        }
        if (spans_.empty()) return;
        bool opaque = color.a >= 1;
        if (opaque) SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(renderer_, Byte(color.r), Byte(color.g), Byte(color.b), Byte(color.a));
        // The renderer copies the rectangles it is given, into a new array unless they are a
        // few; a few at a time keeps that copy on its stack.
        constexpr std::size_t kFew = 7;
        for (std::size_t i = 0; i < spans_.size(); i += kFew)
            SDL_RenderFillRectsF(renderer_, spans_.data() + i, static_cast<int>(std::min(kFew, spans_.size() - i)));
        if (opaque) SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    }

    // Textured triangles through the software renderer cost many times a plain copy of the
    // same pixels. Art drawn at the same shape in two frames running (a still camera) is
    // drawn once into an image of its box, with the renderer's own triangle blitter and
    // without blending, and from then on copied with blending: the same pixels, at the
    // price of a copy. What changes shape every frame (a scroll) is drawn directly.
    struct Warp {
        SDL_Texture* texture = nullptr;
        int width = 0, height = 0;
        std::uint64_t lastFrame = 0;
        SdlTexture::Solid solid;  // found in its pixels once, when it is made
    };
    using WarpKey = std::vector<std::int64_t>;
    static constexpr std::size_t WARP_BUDGET = 16u << 20;
    static constexpr int WARP_MAX_SIDE = 2048;
    static constexpr int SOLID_MIN_AREA = 64 * 64;

    bool DrawWarped(const SdlTexture& texture, const DeviceVertex* v, int count, Color color) {
        if (count <= 0 || count % 3 != 0) return false;
        float minX = v[0].x, minY = v[0].y, maxX = v[0].x, maxY = v[0].y;
        for (int i = 1; i < count; ++i) {
            minX = std::min(minX, v[i].x);
            minY = std::min(minY, v[i].y);
            maxX = std::max(maxX, v[i].x);
            maxY = std::max(maxY, v[i].y);
        }
        if (!std::isfinite(minX + minY + maxX + maxY)) return false;
        const float ox = std::floor(minX), oy = std::floor(minY);
        const int w = static_cast<int>(std::ceil(maxX) - ox) + 1, h = static_cast<int>(std::ceil(maxY) - oy) + 1;
        if (w <= 0 || h <= 0 || w > WARP_MAX_SIDE || h > WARP_MAX_SIDE) return false;
        // The shape relative to the box, to a 256th of a pixel, and what fills it.
        key_.clear();
        key_.push_back(static_cast<std::int64_t>(texture.serial));
        key_.push_back((Byte(color.r) << 24) | (Byte(color.g) << 16) | (Byte(color.b) << 8) | Byte(color.a));
        for (int i = 0; i < count; ++i) {
            key_.push_back(std::llround((v[i].x - ox) * 256));
            key_.push_back(std::llround((v[i].y - oy) * 256));
            key_.push_back(std::llround(v[i].u * 1048576));
            key_.push_back(std::llround(v[i].v * 1048576));
        }
        auto it = warps_.find(key_);
        if (it == warps_.end()) {
            // Seen for the first time: drawn directly, and remembered for the next frame.
            auto seen = seen_.find(key_);
            if (seen == seen_.end() || seen->second + 1 < frame_) {
                seen_[key_] = frame_;
                return false;
            }
            seen_.erase(seen);
            SDL_Texture* target = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
            if (!target) return false;
            SDL_SetRenderTarget(renderer_, target);
            SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
            SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
            SDL_RenderClear(renderer_);
            SDL_Color c{Byte(color.r), Byte(color.g), Byte(color.b), Byte(color.a)};
            vertices_.clear();
            for (int i = 0; i < count; ++i)
                vertices_.push_back(SDL_Vertex{{v[i].x - ox, v[i].y - oy}, c, {v[i].u, v[i].v}});
            SDL_SetTextureColorMod(texture.texture, 255, 255, 255);
            SDL_SetTextureAlphaMod(texture.texture, 255);
            SDL_SetTextureBlendMode(texture.texture, SDL_BLENDMODE_NONE);
            SDL_RenderGeometry(renderer_, texture.texture, vertices_.data(), count, nullptr, 0);
            SDL_SetTextureBlendMode(texture.texture, SDL_BLENDMODE_BLEND);
            SdlTexture::Solid solid;
            readBack_.resize(static_cast<std::size_t>(w) * static_cast<std::size_t>(h));
            if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, readBack_.data(), w * 4) == 0)
                solid.area = SolidPart(readBack_.data(), w * 4, w, h);
            SDL_SetRenderTarget(renderer_, nullptr);
            SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
            if (clip_) SDL_RenderSetClipRect(renderer_, &*clip_);
            else SDL_RenderSetClipRect(renderer_, nullptr);
            SDL_SetTextureBlendMode(target, SDL_BLENDMODE_BLEND);
            it = warps_.emplace(key_, Warp{target, w, h, frame_, solid}).first;
            warpBytes_ += static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4;
        }
        it->second.lastFrame = frame_;
        SDL_Rect src{0, 0, it->second.width, it->second.height};
        SDL_Rect out{static_cast<int>(ox), static_cast<int>(oy), it->second.width, it->second.height};
        if (CropToVisible(out, src, false)) CopySolidApart(it->second.texture, src, out, &it->second.solid);
        return true;
    }

    // The texture stretched once into an image of the drawn size, with the renderer's own
    // scaler and without blending (the pixels the stretch of every copy would make), or
    // nothing when that size is new or there is no room: then the copy scales as before.
    SDL_Texture* ScaledCopy(const SdlTexture& texture, int w, int h) {
        for (SdlTexture::Scaled& copy : texture.scaled)
            if (copy.width == w && copy.height == h) {
                copy.lastFrame = frame_;
                return copy.texture;
            }
        auto same = std::find_if(texture.asked.begin(), texture.asked.end(),
                                 [&](const SdlTexture::Asked& a) { return a.width == w && a.height == h; });
        const bool askedBefore = same != texture.asked.end() && same->frame + 1 >= frame_;
        if (same == texture.asked.end())
            same = std::min_element(texture.asked.begin(), texture.asked.end(),
                                    [](const SdlTexture::Asked& a, const SdlTexture::Asked& b) { return a.frame < b.frame; });
        *same = {w, h, frame_};
        const std::size_t bytes = static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4;
        if (!askedBefore || w > WARP_MAX_SIDE || h > WARP_MAX_SIDE || *scaledBytes_ + bytes > SCALED_BUDGET) return nullptr;
        SDL_Texture* target = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
        if (!target) return nullptr;
        SDL_SetRenderTarget(renderer_, target);
        SDL_SetTextureColorMod(texture.texture, 255, 255, 255);
        SDL_SetTextureAlphaMod(texture.texture, 255);
        SDL_SetTextureBlendMode(texture.texture, SDL_BLENDMODE_NONE);
        SDL_RenderCopy(renderer_, texture.texture, nullptr, nullptr);
        SDL_SetTextureBlendMode(texture.texture, SDL_BLENDMODE_BLEND);
        SDL_SetRenderTarget(renderer_, nullptr);
        if (clip_) SDL_RenderSetClipRect(renderer_, &*clip_);
        else SDL_RenderSetClipRect(renderer_, nullptr);
        SDL_SetTextureBlendMode(target, SDL_BLENDMODE_BLEND);
        // A new size replaces the one drawn longest ago.
        if (texture.scaled.size() >= SdlTexture::SIZES_KEPT) {
            auto oldest = std::min_element(texture.scaled.begin(), texture.scaled.end(),
                                           [](const auto& a, const auto& b) { return a.lastFrame < b.lastFrame; });
            SdlTexture::ForgetScaled(*oldest);
            texture.scaled.erase(oldest);
        }
        *scaledBytes_ += bytes;
        // Scaled smoothly, a pixel is opaque where all the pixels it is made from are: the
        // solid part shrinks by what each side could take from beyond it.
        SdlTexture::Solid solid;
        if (const SDL_Rect& a = texture.solid.area; a.w > 0 && a.h > 0) {
            const double kx = static_cast<double>(w) / texture.width, ky = static_cast<double>(h) / texture.height;
            const int x0 = static_cast<int>(std::ceil(a.x * kx)) + 2, x1 = static_cast<int>(std::floor((a.x + a.w) * kx)) - 2;
            const int y0 = static_cast<int>(std::ceil(a.y * ky)) + 2, y1 = static_cast<int>(std::floor((a.y + a.h) * ky)) - 2;
            if (x1 > x0 && y1 > y0) solid.area = {x0, y0, x1 - x0, y1 - y0};
        }
        texture.scaled.push_back({target, w, h, frame_, scaledBytes_, solid});
        return target;
    }

    // Drops what was not drawn last frame once over budget, and the shapes seen only once.
    void TrimWarps() {
        for (auto it = seen_.begin(); it != seen_.end();) it = it->second + 1 < frame_ ? seen_.erase(it) : std::next(it);
        if (warpBytes_ <= WARP_BUDGET) return;
        for (auto it = warps_.begin(); it != warps_.end();) {
            if (it->second.lastFrame + 1 < frame_) {
                warpBytes_ -= static_cast<std::size_t>(it->second.width) * static_cast<std::size_t>(it->second.height) * 4;
                SdlTexture::ForgetSolid(it->second.solid);
                SDL_DestroyTexture(it->second.texture);
                it = warps_.erase(it);
            } else {
                ++it;
            }
        }
    }

    SDL_Renderer* renderer_;
    bool owned_;
    SDL_Surface* target_;
    std::shared_ptr<bool> alive_;
    std::vector<SDL_Vertex> vertices_;
    std::vector<SDL_FRect> spans_;
    std::vector<Uint32> readBack_;
    std::map<WarpKey, Warp> warps_;
    std::map<WarpKey, std::uint64_t> seen_;  // shapes drawn directly, by the frame they were
    WarpKey key_;
    std::size_t warpBytes_ = 0;
    static constexpr std::size_t SCALED_BUDGET = 48u << 20;
    std::shared_ptr<std::size_t> scaledBytes_ = std::make_shared<std::size_t>(0);
    std::uint64_t frame_ = 0;
    bool software_ = false;
    std::optional<SDL_Rect> clip_;
    std::optional<Color> pendingClear_;
    SDL_Texture* scratch_ = nullptr;
    int scratchWidth_ = 0, scratchHeight_ = 0;
};

}  // namespace

std::unique_ptr<RenderDevice> MakeSdlRenderDevice(SDL_Renderer* renderer, bool owned) {
    return std::make_unique<SdlRenderDevice>(renderer, owned, nullptr);
}

std::unique_ptr<RenderDevice> MakeOffscreenDevice(int width, int height, std::string& error) {
    if (width <= 0 || height <= 0 || width > 8192 || height > 8192) {
        error = "the image size must be between 1 and 8192 pixels a side";
        return nullptr;
    }
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!surface) {
        error = SDL_GetError();
        return nullptr;
    }
    SDL_Renderer* r = SDL_CreateSoftwareRenderer(surface);
    if (!r) {
        error = SDL_GetError();
        SDL_FreeSurface(surface);
        return nullptr;
    }
    return std::make_unique<SdlRenderDevice>(r, true, surface);
}

}  // namespace engine
