#pragma once
// Wires the presentation to the model: the scene's views start and move on the model's
// messages, and the windows open on what the model and the scene ask for. Called once
// before the start-up runs (and again whenever the bus is made afresh, as tests do).
void WirePresentation();
