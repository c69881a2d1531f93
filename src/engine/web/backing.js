// How many canvas pixels the game draws per CSS pixel of the page. SDL sizes the canvas's
// backing store by the screen's device pixel ratio; on a 3x phone that is 1170 x 2532
// pixels to fill every frame, which a phone's GPU (and a software one) cannot keep up at
// 60 a second, for detail nobody sees: the art is drawn for a 1080-pixel-wide view and the
// text is already sharp at two pixels a point. So the ratio is capped, and the browser
// scales the canvas up to the screen.
mergeInto(LibraryManager.library, {
  emscripten_get_device_pixel_ratio: function () {
    var screen = (typeof devicePixelRatio == 'number' && devicePixelRatio) || 1;
    return Math.min(screen, 2);
  },
});
