#pragma once

class BitmapObject;
class Spread;

// A PNG picture of 90 by 60 pixels, a ramp of red across and green down
// with blue the shade, placed at the page point (document units) of the
// spread's first layer, one pixel of it a pixel of the page.
BitmapObject* AddPagePicture(Spread* spread, int shade, int left, int top);
// The colour of the picture's pixel.
unsigned int PagePicturePixel(int shade, int x, int y);
