#pragma once
// Which keyboard picture fills the Settings dialog's picture frame: the art
// is drawn for 100, 125, 150 and 200 %, and a frame between two sizes gets
// the larger reduced, never the smaller enlarged.
#include <cstddef>
#include <cstdint>

struct PictureSize {
    int32_t width, height;
};

// The art's sizes, smallest first; index 0 is the 96-dpi bitmap.
constexpr size_t kLayoutArtCount = 4;
extern const PictureSize kLayoutArtSizes[kLayoutArtCount];

// The picture's size in a frame of the dialog at dpi: 230 x 165 at the
// scale, but no larger than the frame the dialog's font gave the picture
// control (fonts do not grow quite in step with the scale), aspect kept.
// An empty frame leaves the scale alone.
PictureSize FitLayoutPicture(PictureSize frame, uint32_t dpi);

struct ArtChoice {
    size_t index;   // into kLayoutArtSizes
    bool reduce;    // shrink it to the frame; otherwise show it at its own size
};

// The smallest art that covers the frame, reduced to it unless it fits
// exactly; for a frame larger than every size (or an empty one), the art
// closest to it at its own size: enlarged, a picture only blurs.
ArtChoice ChooseLayoutArt(PictureSize frame);
