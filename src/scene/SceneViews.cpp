/*
 * Passes two model messages on to the scene's singletons; the sound cues get no per-frame call, as
 * they work from their own subscriptions.
 */
#include "scene/SceneViews.h"

#include "core/Send.h"
#include "scene/CameraViewMgr.h"
#include "scene/FactoryViewMgr.h"
#include "scene/SoundCues.h"

void SceneViews::Init() {
    // Dropping the old subscriptions keeps a repeated Init from running each handler twice.
    subs_.Reset();
    subs_ += Send::Instance().Subscribe<SendType::ModelReady>(this, &SceneViews::OnModelReady);
    subs_ += Send::Instance().Subscribe<SendType::ModelTicked>(this, &SceneViews::OnModelTicked);
}

void SceneViews::OnModelReady(const NoArgs&) {
    FactoryViewMgr::Instance().Init();
    CameraViewMgr::Instance().Init();
    SoundCues::Instance().Init();
}

void SceneViews::OnModelTicked(const ModelTickedArgs&) {
    FactoryViewMgr::Instance().Update();
    CameraViewMgr::Instance().Update();
}
