#pragma once
// Starts and moves the factory scene's views on the model's word: the factory views, the
// camera and the sound cues are built when the model is ready (ModelReady, once the
// managers exist), and the views and the camera follow each frame the model has run
// (ModelTicked). app/ calls Init once, before the start-up runs.
#include "core/SendType.h"
#include "core/Singleton.h"
#include "engine/base/Subscription.h"

class SceneViews : public Singleton<SceneViews> {
public:
    void Init();

private:
    friend class Singleton<SceneViews>;
    SceneViews() = default;

    void OnModelReady(const NoArgs&);
    void OnModelTicked(const ModelTickedArgs&);

    engine::Subscriptions subs_;
};
