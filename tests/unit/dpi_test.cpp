#include "common/dpi.h"
#include "settings/layout_art.h"

#include <gtest/gtest.h>

namespace {

TEST(Dpi, ScalesDesignLengthsAndIgnoresAbsurdAnswers)
{
    const struct {
        int32_t length;
        uint32_t dpi;
        int32_t expected;
    } cases[] = {
        {64, 96, 64},   {64, 120, 80},  {64, 144, 96},  {64, 192, 128}, {64, 480, 320},
        {230, 120, 288}, {165, 120, 206}, {165, 144, 248}, {16, 144, 24},
        {64, 0, 64},    {64, 481, 64},  {64, 0xFFFFFFFF, 64},  // answers no display gives
        {0, 192, 0},    {-7, 144, -11},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ScaleToDpi(c.length, c.dpi), c.expected) << c.length << " at " << c.dpi;
    EXPECT_EQ(UsableDpi(0), 96u);
    EXPECT_EQ(UsableDpi(480), 480u);
    EXPECT_EQ(UsableDpi(481), 96u);
}

TEST(LayoutArt, TheSmallestArtThatCoversTheFrame)
{
    const struct {
        const char* name;
        PictureSize frame;
        size_t index;
        bool reduce;
    } cases[] = {
        {"100 %", {230, 165}, 0, false},
        {"125 %", {288, 206}, 1, false},
        {"150 %", {345, 248}, 2, false},
        {"200 %", {460, 330}, 3, false},
        {"a frame a little taller than the 150 % art", {344, 255}, 3, true},
        {"175 %", {403, 289}, 3, true},
        {"between 100 and 125 %", {250, 180}, 1, true},
        {"smaller than any", {100, 60}, 0, true},
        {"250 %: none covers it, the largest at its own size", {575, 413}, 3, false},
        {"empty", {0, 0}, 0, false},
        {"negative", {-5, 165}, 0, false},
    };
    for (const auto& c : cases) {
        const ArtChoice got = ChooseLayoutArt(c.frame);
        EXPECT_EQ(got.index, c.index) << c.name;
        EXPECT_EQ(got.reduce, c.reduce) << c.name;
    }
}

TEST(LayoutArt, ThePictureFitsTheScaleAndTheFrame)
{
    const struct {
        const char* name;
        PictureSize frame;
        uint32_t dpi;
        PictureSize expected;
    } cases[] = {
        {"Windows' own font at 100 %", {230, 166}, 96, {230, 165}},
        {"a wider font at 100 %: still the design size", {268, 166}, 96, {230, 165}},
        {"Windows at 150 %", {345, 249}, 144, {345, 248}},
        {"Windows at 200 %", {460, 331}, 192, {460, 330}},
        {"a frame less tall than the scale", {497, 306}, 192, {426, 306}},
        {"a frame less wide than the scale", {300, 300}, 192, {300, 215}},
        {"no frame measured", {0, 0}, 144, {345, 248}},
        {"an absurd dpi", {268, 166}, 0, {230, 165}},
    };
    for (const auto& c : cases) {
        const PictureSize got = FitLayoutPicture(c.frame, c.dpi);
        EXPECT_EQ(got.width, c.expected.width) << c.name;
        EXPECT_EQ(got.height, c.expected.height) << c.name;
    }
}

}  // namespace
