#pragma once
// What the first scene holds besides the start-up object and the bundle object: the
// interface root with its four layers ("ui/Prefab/UIRoot") and the main camera
// ("Prefab/MainCamera"). Also tells the screen adaptation where to find the screen size
// and an element's layout rectangle.
void BuildFirstScene();
