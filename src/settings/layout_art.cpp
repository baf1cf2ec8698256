/*
 * Sizes the keyboard picture for a frame and picks the drawn bitmap to show in it. Both functions
 * work from the same size table: the first entry is the design whose proportions are kept, and the
 * search runs from the front, so the order of the entries matters.
 */
#include "settings/layout_art.h"

#include "common/dpi.h"

// As res/art/generate.py draws them: 230 x 165 scaled and rounded.
const PictureSize kLayoutArtSizes[kLayoutArtCount] = {{230, 165}, {288, 206}, {345, 248}, {460, 330}};

PictureSize FitLayoutPicture(PictureSize frame, uint32_t dpi)
{
    const PictureSize design = kLayoutArtSizes[0];
    const PictureSize scaled = {ScaleToDpi(design.width, dpi), ScaleToDpi(design.height, dpi)};
    if (frame.width <= 0 || frame.height <= 0 || (scaled.width <= frame.width && scaled.height <= frame.height))
        return scaled;  // rounded as the art for the scale was drawn
    int64_t width = scaled.width < frame.width ? scaled.width : frame.width;
    // The width the frame's height allows. At 120 dpi a frame of 280 x 190 allows 264 by height,
    // less than 280, and the height then comes to 189.
    const int64_t byHeight = static_cast<int64_t>(frame.height) * design.width / design.height;
    if (byHeight < width)
        width = byHeight;
    // Adding half the divisor rounds to the nearest pixel.
    const int64_t height = (width * design.height + design.width / 2) / design.width;
    return PictureSize{static_cast<int32_t>(width), static_cast<int32_t>(height)};
}

ArtChoice ChooseLayoutArt(PictureSize frame)
{
    if (frame.width <= 0 || frame.height <= 0)
        return ArtChoice{0, false};
    for (size_t i = 0; i < kLayoutArtCount; ++i) {
        const PictureSize& art = kLayoutArtSizes[i];
        // Both sides must cover the frame: 264 x 189 passes over 230 x 165 and takes 288 x 206,
        // reduced.
        if (art.width >= frame.width && art.height >= frame.height) {
            const bool exact = art.width == frame.width && art.height == frame.height;
            return ArtChoice{i, !exact};
        }
    }
    return ArtChoice{kLayoutArtCount - 1, false};
}
