#pragma once
// Where the 640 x 480 picture stands in a window: the one placement that the window
// draws with and that its pointer events are mapped back through.

struct PicturePlace {
    int left, top;  // the picture's top left corner in the window's pixels
    int scale;      // window pixels per picture pixel, each way
};

// The largest whole-number scale that fits a window of width x height pixels (at least
// 1), centred, the rest black.
PicturePlace placePicture(int width, int height);

// The picture pixel under window pixel (x, y); false outside the picture (on the black
// around it).
bool picturePixelAt(const PicturePlace& place, int x, int y, int& pictureX, int& pictureY);
