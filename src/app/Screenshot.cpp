/*
 * Draws the current scene into a PNG; the device and renderer are made on the first Save and
 * reused, and a failed device creation is tried again next time.
 */
#include "app/Screenshot.h"

#include "engine/render/RenderDevice.h"
#include "engine/render/SceneRenderer.h"

Screenshotter::Screenshotter(int width, int height) : width_(width), height_(height) {}
Screenshotter::~Screenshotter() = default;

bool Screenshotter::Save(const std::string& file, std::string& error) {
    if (!device_) {
        device_ = engine::MakeOffscreenDevice(width_, height_, error);
        if (!device_) return false;
        renderer_ = std::make_unique<engine::SceneRenderer>(*device_);
    }
    renderer_->Render(engine::Scene::Current());
    return device_->SavePng(file, error);
}
