#pragma once
// Whole-number powers that come out the same on every platform. The libraries' pow may
// round its last digit differently (the browser's and the desktop's do), and a cost or an
// income that differs by one digit makes a recording from one replay wrong on the other.

// base raised to exp. Powers of ten are the correctly rounded value (as a literal
// 1eN reads); other bases multiply by squaring, each step one rounded IEEE product.
double IntPower(double base, int exp);
