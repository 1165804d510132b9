#pragma once

#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <functional>

// The pieces the skin pictures are assembled from. All coordinates are in
// output pixels; the drawing happens four times larger and is averaged down.
namespace artwork {

using Drawing = std::function<void(QPainter&)>;

/// Draws at four times the size on `ground` and averages every 4 x 4 block into
/// one pixel, so edges are smooth and untouched corners keep `ground` exactly.
QImage Supersampled(int width, int height, QColor ground, const Drawing& draw,
                    QImage::Format format = QImage::Format_RGB888);

/// Fills `shape` with a soft shadow below and right of it, as cast by light
/// from the top-left.
void CastShadow(QPainter& painter, const QPainterPath& shape, QColor colour, double offset = 1.0);

/// The pale yellow button of the side panel, with its bevel and shadow.
void PaintButtonFace(QPainter& painter, QSizeF size, bool glowing = false);

// The symbols on the button face, each centred on the 55 x 40 button.
void PaintBinoculars(QPainter& painter);
void PaintBulb(QPainter& painter, bool lit);
void PaintCogWithTick(QPainter& painter);
void PaintGlobe(QPainter& painter);
void PaintCheckMark(QPainter& painter);
void PaintCrossMark(QPainter& painter);

// The title-bar buttons, 19 x 19.
QImage CloseButton();
QImage MinimizeButton();
QImage QuestionButton();
/// Shown beside them while the game's sounds are off.
QImage MutedMark();
/// Opens the window of the player's games.
QImage GamesButton();
QImage PieceBoxButton();
/// Edge pieces first, off or lit.
QImage EdgesFirstButton(bool on);

QImage Logo();
/// The application icon, drawn for 128 x 128 and scaled to `size` before it
/// is sampled, so every size is as sharp as its pixels allow.
QImage ApplicationIcon(int size = 128);

/// The word "Quiltara" as strokes: a baseline at y 0, lower-case letters 10
/// units high, capital 14. `width` receives the length of the word.
QPainterPath Lettering(double& width);
inline constexpr double kLetterStroke = 2.7;

}  // namespace artwork
