/*
 * Scales the step by frame time, so the turning rate does not depend on the frame rate.
 */
#include "scene/RotateProxy.h"

#include "engine/time/Time.h"

void RotateProxy::Update() { gameObject()->localEulerAngles = gameObject()->localEulerAngles + speed * engine::Time::DeltaTime(); }
