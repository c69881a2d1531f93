#pragma once
// Registers the factory scene's component kinds with the template reader:
//   FxEarnProxy        txtEarn (child path of the pop-up's text, default "txtEarn")
//   RotateProxy        speed [x, y, z] (degrees per second)
// and the animation-state behaviour
//   CustomerBehaviour  m_name (integer parameter, default "act"), m_actId (default [0, 1, 2, 3])
void RegisterSceneComponents();
