#pragma once
// Screenshots: the current scene drawn by the offscreen renderer into a PNG file, with
// or without a display.
#include <memory>
#include <string>

namespace engine {
class RenderDevice;
class SceneRenderer;
}  // namespace engine

class Screenshotter {
public:
    Screenshotter(int width, int height);
    ~Screenshotter();
    bool Save(const std::string& file, std::string& error);

private:
    int width_, height_;
    std::unique_ptr<engine::RenderDevice> device_;
    std::unique_ptr<engine::SceneRenderer> renderer_;
};
