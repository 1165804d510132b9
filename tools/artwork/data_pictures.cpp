/*
 * Pairs the window background and eight puzzle scenes with their paths and one shared set of JPEG
 * options; the images stay in memory and nothing is written here.
 */
#include "tools/artwork/data_pictures.h"

#include "tools/artwork/scenes.h"

namespace artwork {

std::vector<DataPicture> DataPictures()
{
    tools::JpegOptions fine;
    fine.quality = 92;
    // Every call runs the scene functions again, so keep the result.
    return {
        {QStringLiteral("bg.jp_"), Felt(900, 620), fine},
        {QStringLiteral("puzzle/washington.jpg"), MountainLake(), fine},
        {QStringLiteral("puzzle/balloons.jpg"), Balloons(), fine},
        {QStringLiteral("puzzle/ladybird.jpg"), Ladybird(), fine},
        {QStringLiteral("puzzle/harbour.jpeg"), Harbour(), fine},
        {QStringLiteral("puzzle/quilt.jpg"), Quilt(), fine},
        {QStringLiteral("puzzle/tulips.jpg"), Tulips(), fine},
        {QStringLiteral("puzzle/lighthouse.jpg"), Lighthouse(), fine},
        {QStringLiteral("puzzle/reef.jpg"), Reef(), fine},
    };
}

}  // namespace artwork
