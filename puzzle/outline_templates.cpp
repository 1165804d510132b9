#include "puzzle/outline_templates.h"

#include "puzzle/geometry.h"

#include <array>
#include <optional>
#include <vector>

namespace puzzle {
namespace {

// A straight one-pixel run along a side line: from..to along the line,
// inclusive.
struct Stroke {
    bool vertical;  ///< true for a line x = at, false for a line y = at
    int at;
    int from;
    int to;
};

// The knob over a side's mouth: its pixels lie `outward` (+1 or -1) times d
// from the side line, d = 1..19, centred on the side's midpoint.
struct Knob {
    bool vertical;
    int at;
    int outward;
};

struct Template {
    std::vector<Stroke> strokes;
    std::optional<Knob> knob;
};

// One band of the knob's outline: for d in dFirst..dLast, the pixels at
// a = +-aNear..+-aFar along the side from its midpoint.
struct KnobBand {
    int dFirst;
    int dLast;
    int aNear;
    int aFar;
};

// 45 pixels: the walls step diagonally, so a 4-way fill cannot slip through.
constexpr std::array<KnobBand, 11> kKnobBands {{
    {1, 1, 6, 6},
    {2, 2, 7, 7},
    {3, 3, 8, 8},
    {4, 5, 9, 9},
    {6, 12, 10, 10},
    {13, 14, 9, 9},
    {15, 15, 8, 8},
    {16, 16, 7, 7},
    {17, 17, 6, 6},
    {18, 18, 4, 5},
    {19, 19, 0, 3},
}};

constexpr int kMidX = 56;  ///< midpoint of the top and bottom sides
constexpr int kMidY = 48;  ///< midpoint of the left and right sides
constexpr bool kAcross = false;  ///< a top or bottom side
constexpr bool kDown = true;     ///< a left or right side

Template TemplateGeometry(int number)
{
    switch (number) {
    case 0:  // the core's corners, with a gap in the middle of each side
        return {{{kAcross, CoreTop, 22, 48},    {kAcross, CoreTop, 63, 90},
                 {kAcross, CoreBottom, 22, 48}, {kAcross, CoreBottom, 63, 90},
                 {kDown, CoreLeft, 20, 40},     {kDown, CoreLeft, 56, 76},
                 {kDown, CoreRight, 20, 40},    {kDown, CoreRight, 56, 76}},
                std::nullopt};
    case edge::FlatTop:
        return {{{kAcross, CoreTop, 29, 83}}, std::nullopt};
    case edge::FlatBottom:
        return {{{kAcross, CoreBottom, 28, 83}}, std::nullopt};
    case edge::FlatLeft:
        return {{{kDown, CoreLeft, 27, 70}}, std::nullopt};
    case edge::FlatRight:
        return {{{kDown, CoreRight, 26, 67}}, std::nullopt};
    case edge::TabTop:
        return {{{kAcross, CoreTop, 29, 50}, {kAcross, CoreTop, 62, 81}}, Knob {kAcross, CoreTop, -1}};
    case edge::TabBottom:
        return {{{kAcross, CoreBottom, 30, 50}, {kAcross, CoreBottom, 62, 80}}, Knob {kAcross, CoreBottom, +1}};
    case edge::TabLeft:
        return {{{kDown, CoreLeft, 25, 42}, {kDown, CoreLeft, 54, 68}}, Knob {kDown, CoreLeft, -1}};
    case edge::TabRight:
        return {{{kDown, CoreRight, 26, 42}, {kDown, CoreRight, 54, 68}}, Knob {kDown, CoreRight, +1}};
    case edge::BlankTop:
        return {{{kAcross, CoreTop, 31, 50}, {kAcross, CoreTop, 62, 84}}, Knob {kAcross, CoreTop, +1}};
    case edge::BlankBottom:
        return {{{kAcross, CoreBottom, 29, 50}, {kAcross, CoreBottom, 62, 81}}, Knob {kAcross, CoreBottom, -1}};
    case edge::BlankLeft:
        return {{{kDown, CoreLeft, 26, 42}, {kDown, CoreLeft, 54, 70}}, Knob {kDown, CoreLeft, +1}};
    case edge::BlankRight:
        return {{{kDown, CoreRight, 27, 42}, {kDown, CoreRight, 54, 69}}, Knob {kDown, CoreRight, -1}};
    default:
        return {};
    }
}

void PutBlack(QImage& box, int x, int y)
{
    reinterpret_cast<QRgb*>(box.scanLine(y))[x] = qRgb(0, 0, 0);
}

// `along` runs along the side, `across` away from its line.
void PutOnSide(QImage& box, bool vertical, int along, int across)
{
    if (vertical)
        PutBlack(box, across, along);
    else
        PutBlack(box, along, across);
}

void DrawStroke(QImage& box, const Stroke& stroke)
{
    for (int i = stroke.from; i <= stroke.to; ++i)
        PutOnSide(box, stroke.vertical, i, stroke.at);
}

void DrawKnob(QImage& box, const Knob& knob)
{
    const int middle = knob.vertical ? kMidY : kMidX;
    for (const KnobBand& band : kKnobBands) {
        for (int d = band.dFirst; d <= band.dLast; ++d) {
            for (int a = band.aNear; a <= band.aFar; ++a) {
                const int across = knob.at + knob.outward * d;
                PutOnSide(box, knob.vertical, middle - a, across);
                PutOnSide(box, knob.vertical, middle + a, across);
            }
        }
    }
}

}  // namespace

QImage DrawOutlineTemplate(int number)
{
    QImage box(PieceBoxWidth, PieceBoxHeight, QImage::Format_RGB32);
    box.fill(qRgb(255, 255, 255));
    const Template geometry = TemplateGeometry(number);
    for (const Stroke& stroke : geometry.strokes)
        DrawStroke(box, stroke);
    if (geometry.knob)
        DrawKnob(box, *geometry.knob);
    return box;
}

toolkit::ImageList MakeOutlineTemplates()
{
    toolkit::ImageList list(PieceBoxWidth, PieceBoxHeight);
    for (int number = 0; number < OutlineTemplateCount; ++number)
        list.AddMasked(DrawOutlineTemplate(number), qRgb(255, 255, 255));
    return list;
}

void DrawCellOutline(QImage& canvas, int x, int y, const BoardCell& cell, const toolkit::ImageList& maskList)
{
    for (const int number : {0, int(cell.LeftEdge), int(cell.RightEdge), int(cell.TopEdge), int(cell.BottomEdge)})
        maskList.Draw(canvas, x, y, number, toolkit::DrawStyle::Transparent);
}

}  // namespace puzzle
