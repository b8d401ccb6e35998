// Paints the logo with the board's own cube painter and a bold typeface.
#include "ui/Logo.h"

#include "game/Board.h"
#include "render/CubePainter.h"
#include "surface/ImageCanvas.h"
#include "ui/UiFont.h"

#include <QColor>
#include <QPainter>
#include <QRect>
#include <QString>

namespace talvo {

namespace {

// Cubes of 30 pixels with a 3-pixel bevel, one every 31 pixels: the five
// fill the 154-pixel width, two pixels of white between neighbours.
constexpr int CubeSize = 30;
constexpr int CubePitch = 31;
constexpr int Bevel = 3;
constexpr int CubeTop = (LogoHeight - CubeSize) / 2;
constexpr int LetterPixels = 19;

QColor ToColor(Rgb c)
{
    return QColor(c.Red, c.Green, c.Blue);
}

} // namespace

QImage PaintLogo()
{
    QImage logo(LogoWidth, LogoHeight, QImage::Format_RGB32);
    logo.fill(Qt::white);
    ImageCanvas canvas(logo);
    const QString letters = QStringLiteral("TALVO");
    for (int i = 0; i < letters.size(); ++i)
        PaintCube(canvas, i * CubePitch, CubeTop, CubeSize, Bevel, i % 2 == 0 ? Green : Red);

    QPainter painter(&logo);
    QFont font = UiFont(12, true);
    font.setPixelSize(LetterPixels);
    painter.setFont(font);
    for (int i = 0; i < letters.size(); ++i) {
        // The letter in the other cube's colour, its bright highlight shade,
        // which stands out more against the face than its face shade.
        const CubeShades other = *ShadesOf(i % 2 == 0 ? Red : Green);
        painter.setPen(ToColor(other.Highlight));
        const QRect face(i * CubePitch + 1, CubeTop + 1, CubeSize - 1, CubeSize - 1);
        painter.drawText(face, Qt::AlignCenter, letters.mid(i, 1));
    }
    return logo;
}

} // namespace talvo
