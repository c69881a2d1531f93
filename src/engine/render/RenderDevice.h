#pragma once
// The drawing backend: textures from SVG art and from text, drawn as rectangles or
// triangles with a colour that multiplies them, optionally clipped. Positions are output
// pixels with the origin at the top left (y down). Backends: an SDL window, and an
// offscreen software renderer onto an image (screenshots, no display needed). A browser
// backend would implement the same calls on a 2D canvas.
#include <memory>
#include <string>

#include "engine/base/Math.h"
#include "engine/scene/DrawList.h"

namespace engine {

class Texture {
public:
    virtual ~Texture() = default;
    int width = 0, height = 0;
    std::size_t Bytes() const { return static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4; }
};

struct TextStyle {
    std::string fontFile;
    int pixelSize = 16;
    int wrapWidth = 0;  // pixels; 0 breaks at "\n" only
    int align = 1;      // 0 left, 1 centre, 2 right
};

struct PixelRect {
    int x = 0, y = 0, width = 0, height = 0;
};

struct DeviceVertex {
    float x, y;  // output pixels, y down
    float u, v;
};

class RenderDevice {
public:
    virtual ~RenderDevice() = default;
    virtual const char* Name() const = 0;
    virtual int Width() const = 0;
    virtual int Height() const = 0;

    virtual void BeginFrame(Color clear) = 0;
    virtual std::shared_ptr<Texture> RasteriseSvg(const std::string& svg, int width, int height, std::string& error) = 0;
    // White text on a transparent texture; the colour of the draw call tints it.
    virtual std::shared_ptr<Texture> RenderText(const std::string& text, const TextStyle& style, std::string& error) = 0;
    // The size in pixels the text would take: its widest line, and its lines' height.
    virtual Vec2 MeasureText(const std::string& text, const TextStyle& style) = 0;
    // A rectangle (x, y: top-left corner) showing the uv rectangle of the texture
    // (a negative width mirrors it); no texture fills it with the colour.
    virtual void DrawRect(const Texture* texture, const Rect& destination, const Rect& uv, Color color) = 0;
    virtual void DrawTriangles(const Texture* texture, const DeviceVertex* vertices, int count, Color color) = 0;
    virtual void SetClip(const PixelRect* clip) = 0;
    virtual void EndFrame() = 0;
    // The last frame as a PNG file, replacing path whole (see WriteWholeFile): a disk
    // that refuses any of it is a failure with the reason, and leaves no partial file.
    virtual bool SavePng(const std::string& path, std::string& error) = 0;
    // The colour of one output pixel of the last frame.
    virtual Color PixelAt(int x, int y) = 0;
};

// Draws onto an image of the given size in memory; works without a display.
std::unique_ptr<RenderDevice> MakeOffscreenDevice(int width, int height, std::string& error);

}  // namespace engine
