#pragma once
// The game's view on the display: its size in pixels. The view keeps the portrait
// aspect of the interface's reference resolution; on a display of another shape it is
// centred with bars beside or above it, and Screen gives the size of the view itself.
// Pointer positions (Input) are relative to the view's lower-left corner.
namespace engine {

class Screen {
public:
    static constexpr int DEFAULT_WIDTH = 1080;
    static constexpr int DEFAULT_HEIGHT = 1920;

    static int Width() { return width_; }
    static int Height() { return height_; }
    static void SetSize(int width, int height) {
        width_ = width > 0 ? width : 1;
        height_ = height > 0 ? height : 1;
    }

private:
    static inline int width_ = DEFAULT_WIDTH;
    static inline int height_ = DEFAULT_HEIGHT;
};

// Where the view sits inside an output of the given size (pixels, top-left origin).
struct Viewport {
    int x = 0, y = 0, width = 0, height = 0;
    static Viewport Letterbox(int outputWidth, int outputHeight);
};

}  // namespace engine
