#pragma once

#include <memory>

class BitmapObject;
class CString;
class QImage;
class Spread;

// A picture object of the image, stored as PNG under the file name, one
// pixel of the image a pixel of the page; on no page.
std::unique_ptr<BitmapObject> MakePictureObject(const QImage& image, const CString& fileName);

// A PNG picture of 90 by 60 pixels, a ramp of red across and green down
// with blue the shade, placed at the page point (document units) of the
// spread's first layer, one pixel of it a pixel of the page.
BitmapObject* AddPagePicture(Spread* spread, int shade, int left, int top);
// The colour of the picture's pixel.
unsigned int PagePicturePixel(int shade, int x, int y);
