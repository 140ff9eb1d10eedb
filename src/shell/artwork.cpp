/*
 * Paints the program's images in memory with QPainter and hands them back as pixmaps. Each public
 * function makes its own Canvas, draws through its painter and finishes with result(), which must
 * come last because it ends the painting. Tiles, corner images and the logo switch to the 100 x
 * 100 grid first, so their coordinates do not depend on the size asked for; the two banners work
 * in real pixels and paste a smaller picture in. The helpers share the painter's state, so a pen,
 * brush or font set by one stays in force for the next until it is replaced. QPixmap needs a
 * running QGuiApplication, so nothing here can be called before that exists.
 */
#include "shell/artwork.h"

#include "common/command_pictures.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

namespace artwork {
namespace {

// siteBanner() repeats these three numbers with an alpha of its own, so a change of the blue has
// to be made there too.
const QColor kProductBlue(22, 60, 130);

// Every picture is drawn on a 100 x 100 grid, scaled to the size asked for.
class Canvas {
public:
    // A height of 0 or less means a square of the given width, which is how the tiles, corner
    // images and logo use it.
    explicit Canvas(int width, int height = 0) : m_pixmap(width, height > 0 ? height : width) {
        // A new QPixmap has undefined contents, so it is cleared to transparent. This has to come
        // before begin(), since a pixmap must not be filled while a painter is active on it.
        m_pixmap.fill(Qt::transparent);
        m_painter.begin(&m_pixmap);
        m_painter.setRenderHint(QPainter::Antialiasing);
        m_painter.setRenderHint(QPainter::TextAntialiasing);
    }
    QPainter& painter() { return m_painter; }
    // Scales the painter, so later coordinates, pen widths and font pixel sizes are all in grid
    // units: at size 48 the factor is 0.48 and grid point 50 falls on pixel 24. Call it once,
    // before drawing, because scale() multiplies whatever transform is already set.
    void useGrid() { m_painter.scale(m_pixmap.width() / 100.0, m_pixmap.height() / 100.0); }
    // Ends the painter before the pixmap is copied out, so the copy is taken from a finished
    // picture. Nothing can be drawn through painter() afterwards.
    QPixmap result() {
        m_painter.end();
        return m_pixmap;
    }

private:
    // Declared before the painter on purpose: members are destroyed in reverse order, so the
    // painter goes first and never outlives the pixmap it paints on.
    QPixmap m_pixmap;
    QPainter m_painter;
};

// Expects the grid. The shades are derived from the one colour, lighter at the top and darker at
// the bottom and on the border. The square runs from 3 to 97, which leaves room for half of the
// 1.5 wide outline, so the border is not cut at the edge.
void roundedBackground(QPainter& p, const QColor& colour) {
    QLinearGradient gradient(0, 0, 0, 100);
    gradient.setColorAt(0, colour.lighter(135));
    gradient.setColorAt(1, colour.darker(115));
    p.setPen(QPen(colour.darker(140), 1.5));
    p.setBrush(gradient);
    p.drawRoundedRect(QRectF(3, 3, 94, 94), 18, 18);
}

// Draws a head and shoulders, with `head` as the centre of the head and all other measures
// multiplied by `scale`. With head (50, 32) and scale 1.25 the head has radius 13.75 and ends at y
// 45.75, while the shoulders start at 49.5 and are 50 wide, from x 25 to 75. It leaves the painter
// without a pen, which drawAgenti() relies on.
void person(QPainter& p, QPointF head, double scale, const QColor& colour) {
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawEllipse(head, 11 * scale, 11 * scale);
    const double w = 40 * scale;
    // Qt counts angles in sixteenths of a degree, counterclockwise from three o'clock, so 0 to 180
    // * 16 is the upper half of the circle: a dome with its flat side down.
    p.drawPie(QRectF(head.x() - w / 2, head.y() + 14 * scale, w, w), 0, 180 * 16);
}

void drawClienti(QPainter& p) {
    // The half-transparent figure goes first, so that the larger white one is painted over it and
    // looks nearer.
    person(p, QPointF(64, 34), 0.85, QColor(255, 255, 255, 170));
    person(p, QPointF(40, 38), 1.05, Qt::white);
}

void drawAgenti(QPainter& p, const QColor& background) {
    person(p, QPointF(50, 32), 1.25, Qt::white);
    QPolygonF tie;
    tie << QPointF(47, 51) << QPointF(53, 51) << QPointF(56, 72) << QPointF(50, 78) << QPointF(44, 72);
    // No pen is set here: person() left Qt::NoPen, so the tie is filled without an outline. It
    // must be drawn after the figure, or the white shoulders would cover it.
    p.setBrush(background.darker(150));
    p.drawPolygon(tie);
}

void drawMagazzino(QPainter& p, const QColor& background) {
    p.setPen(QPen(background.darker(160), 1.5));
    // Two boxes stand side by side with a gap of 4, and the third sits centred above them, its
    // bottom at 50 and their tops at 52. The brush is set twice in each round because the box and
    // its strip of tape have different fills; for the first box the tape runs from x 31 to 37.
    for (const QRectF& box : {QRectF(20, 52, 28, 28), QRectF(52, 52, 28, 28), QRectF(36, 22, 28, 28)}) {
        p.setBrush(QColor(250, 232, 200));
        p.drawRect(box);
        p.setBrush(background.darker(120));
        p.drawRect(QRectF(box.center().x() - 3, box.top(), 6, 10));
    }
}

void drawScadenzario(QPainter& p, const QColor& background) {
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawRoundedRect(QRectF(20, 24, 60, 56), 6, 6);
    p.setBrush(background.darker(140));
    p.drawRoundedRect(QRectF(20, 24, 60, 15), 6, 6);
    // Squares off the lower corners of the page's header: the rounded shape above covers y 24 to
    // 39, and this plain one fills 32 to 39 again, so only the top corners stay round.
    p.drawRect(QRectF(20, 32, 60, 7));
    p.setBrush(QColor(90, 90, 90));
    p.drawRoundedRect(QRectF(33, 18, 5, 12), 2, 2);
    p.drawRoundedRect(QRectF(62, 18, 5, 12), 2, 2);
    // The day cells are 9 x 7, at steps of 13 across and 11 down: columns start at x 26, 39, 52
    // and 65, rows at y 45, 56 and 67. The last cell ends at 74, 74, inside the page, which ends
    // at 80. The cell in the second row and third column, at (52, 56), takes the tile's own colour
    // to stand out as the marked day.
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 4; ++column) {
            p.setBrush(row == 1 && column == 2 ? background : QColor(200, 205, 215));
            p.drawRect(QRectF(26 + column * 13, 45 + row * 11, 9, 7));
        }
}

void drawRegistro(QPainter& p, const QColor& background) {
    QPainterPath sheet;
    sheet.moveTo(28, 16);
    sheet.lineTo(72, 16);
    sheet.lineTo(72, 84);
    // Cuts the lower edge into six teeth, going from right to left, each 44 / 6 wide. The first
    // goes up to (68.33, 79) and back down to (64.67, 84); the last ends at x 28, exactly on the
    // left edge, so changing the sheet's width or the number of teeth means changing 44, 6 and 12
    // together.
    for (int i = 0; i < 6; ++i) {
        const double x = 72 - (i + 0.5) * 44.0 / 6;
        sheet.lineTo(x, 79);
        // The decimal point in 44.0 matters: 44 / 12 in integers would be 3 instead of 3.67, and
        // the teeth would no longer meet the left edge.
        sheet.lineTo(x - 44.0 / 12, 84);
    }
    sheet.lineTo(28, 84);
    sheet.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawPath(sheet);
    p.setPen(QPen(QColor(170, 175, 185), 2.5, Qt::SolidLine, Qt::RoundCap));
    // Lines of writing at y 27, 35, 43 and 51; the last stops at x 52 instead of 65, like the end
    // of a paragraph.
    for (int i = 0; i < 4; ++i)
        p.drawLine(QPointF(35, 27 + i * 8), QPointF(i == 3 ? 52 : 65, 27 + i * 8));
    QFont euro(QStringLiteral("DejaVu Sans"));
    // A pixel size rather than a point size, so the sign follows the grid's scale and not the
    // screen's resolution. Its box spans y 54 to 78, below the last line of writing and just above
    // the teeth, whose tips reach 79.
    euro.setPixelSize(22);
    euro.setBold(true);
    p.setFont(euro);
    p.setPen(background.darker(140));
    p.drawText(QRectF(28, 54, 44, 24), Qt::AlignCenter, QStringLiteral("\u20ac"));
}

void drawStatistiche(QPainter& p) {
    p.setPen(QPen(Qt::white, 3, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(18, 82), QPointF(84, 82));
    p.drawLine(QPointF(18, 82), QPointF(18, 16));
    p.setPen(Qt::NoPen);
    const double heights[] = {22, 38, 30, 52};
    const QColor colours[] = {QColor(255, 255, 255), QColor(255, 230, 120), QColor(255, 255, 255),
                              QColor(255, 230, 120)};
    for (int i = 0; i < 4; ++i) {
        p.setBrush(colours[i]);
        p.drawRect(QRectF(25 + i * 15, 78 - heights[i], 11, heights[i]));
    }
}

// Gives the base colour from which tilePicture() and the drawing helpers derive their shades. With
// no default case, a compiler that checks enum switches can point out a new Tile left without a
// colour.
QColor tileColour(Tile tile) {
    switch (tile) {
    case Tile::Clienti:
        return QColor(46, 111, 216);
    case Tile::Agenti:
        return QColor(31, 150, 137);
    case Tile::Magazzino:
        return QColor(222, 128, 40);
    case Tile::Scadenzario:
        return QColor(206, 66, 62);
    case Tile::Registro:
        return QColor(60, 150, 74);
    case Tile::Statistiche:
        return QColor(123, 79, 201);
    }
    // Reached only with a value outside the listed ones; without it such a call would leave the
    // function with no return value.
    return kProductBlue;
}

// Expects the grid. The gradient's centre lies above and to the left of the middle, which makes
// the disc look lit from that side. The white outline is 4 wide and straddles the circle's edge,
// so the badge covers 3 to 97 and stays inside the picture.
void roundBadge(QPainter& p, const QColor& colour) {
    QRadialGradient gradient(QPointF(38, 32), 70);
    gradient.setColorAt(0, colour.lighter(150));
    gradient.setColorAt(1, colour.darker(120));
    p.setPen(QPen(Qt::white, 4));
    p.setBrush(gradient);
    p.drawEllipse(QRectF(5, 5, 90, 90));
}

// `pixelSize` is in grid units, so the letter grows with the badge. The box is centred at y 48, 2
// units above the badge's own centre, which lifts the letter slightly. Call it after roundBadge(),
// which would otherwise paint over it.
void badgeLetter(QPainter& p, const QString& letter, int pixelSize) {
    QFont font(QStringLiteral("DejaVu Serif"));
    font.setPixelSize(pixelSize);
    font.setBold(true);
    p.setFont(font);
    p.setPen(Qt::white);
    p.drawText(QRectF(5, 3, 90, 90), Qt::AlignCenter, letter);
}

} // namespace

// The background goes first because the figure is painted over it. A new Tile needs a case both
// here and in tileColour(); without one here, the tile shows its background alone.
QPixmap tilePicture(Tile tile, int size) {
    Canvas canvas(size);
    canvas.useGrid();
    QPainter& p = canvas.painter();
    const QColor colour = tileColour(tile);
    roundedBackground(p, colour);
    switch (tile) {
    case Tile::Clienti:
        drawClienti(p);
        break;
    case Tile::Agenti:
        drawAgenti(p, colour);
        break;
    case Tile::Magazzino:
        drawMagazzino(p, colour);
        break;
    case Tile::Scadenzario:
        drawScadenzario(p, colour);
        break;
    case Tile::Registro:
        drawRegistro(p, colour);
        break;
    case Tile::Statistiche:
        drawStatistiche(p);
        break;
    }
    return canvas.result();
}

// The pictures share the badge and differ in its colour and in the sign on top. The first three
// signs are characters from the font, while the last is drawn by hand. A value with no case would
// give back an empty, transparent pixmap.
QPixmap cornerPicture(Corner corner, int size) {
    Canvas canvas(size);
    canvas.useGrid();
    QPainter& p = canvas.painter();
    switch (corner) {
    case Corner::Info:
        roundBadge(p, QColor(40, 110, 200));
        badgeLetter(p, QStringLiteral("i"), 58);
        break;
    case Corner::Guida:
        roundBadge(p, QColor(30, 150, 90));
        badgeLetter(p, QStringLiteral("?"), 58);
        break;
    case Corner::Copyright:
        roundBadge(p, QColor(110, 110, 125));
        badgeLetter(p, QStringLiteral("\u00a9"), 62);
        break;
    case Corner::Esci:
        roundBadge(p, QColor(200, 45, 45));
        p.setPen(QPen(Qt::white, 8, Qt::SolidLine, Qt::RoundCap));
        p.setBrush(Qt::NoBrush);
        // The arc starts at 120 degrees and runs 300 counterclockwise, ending at 420, which is 60
        // again. That leaves a gap of 60 degrees at the top of the ring, and the upright stroke
        // that follows passes through it, making the usual power sign.
        p.drawArc(QRectF(28, 30, 44, 44), 120 * 16, 300 * 16);
        p.drawLine(QPointF(50, 22), QPointF(50, 50));
        break;
    }
    return canvas.result();
}

// Also used by productBanner(), which asks for it at the size that fits its height. The wing is
// painted last so that it lies over the letter.
QPixmap productLogo(int size) {
    Canvas canvas(size);
    canvas.useGrid();
    QPainter& p = canvas.painter();
    roundBadge(p, kProductBlue);
    badgeLetter(p, QStringLiteral("C"), 64);
    // A wing over the letter: the crow of the name.
    QPainterPath wing;
    // Two curves enclose the shape: the upper one rises from (30, 30) to the tip at (80, 26), the
    // lower one comes back to the start along a flatter path. The end must match the start for the
    // outline to close.
    wing.moveTo(30, 30);
    wing.cubicTo(45, 12, 70, 14, 80, 26);
    wing.cubicTo(66, 22, 52, 24, 30, 30);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 210, 90));
    p.drawPath(wing);
    return canvas.result();
}

// Works in pixels, without useGrid(), because stretching the grid to a wide format would distort
// the logo and the text. The height has to be above 12, since the logo takes what is left after
// its margins.
QPixmap productBanner(int width, int height) {
    Canvas canvas(width, height);
    QPainter& p = canvas.painter();
    QLinearGradient gradient(0, 0, width, 0);
    gradient.setColorAt(0, kProductBlue);
    gradient.setColorAt(1, QColor(90, 150, 225));
    p.setPen(Qt::NoPen);
    p.setBrush(gradient);
    p.drawRoundedRect(QRectF(0, 0, width, height), 8, 8);
    // Leaves 6 pixels above and below the logo. With a height of 60 the logo is 48 wide and spans
    // x 8 to 56, and the name starts at 68; the text box's width is worked out so that it ends 8
    // pixels before the right edge. The logo comes from a Canvas of its own, so its grid and font
    // do not touch this painter.
    const int logo = height - 12;
    p.drawPixmap(8, 6, productLogo(logo));
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(height / 2);
    font.setBold(true);
    p.setFont(font);
    p.setPen(Qt::white);
    p.drawText(QRectF(logo + 20, 0, width - logo - 28, height), Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("Corvinaro"));
    return canvas.result();
}

// Works in pixels like productBanner(). The address is only painted as text, centred in the room
// right of the globe; the fill and the outline are partly transparent, so what lies behind the
// banner shows through.
QPixmap siteBanner(const QString& address, int width, int height) {
    Canvas canvas(width, height);
    QPainter& p = canvas.painter();
    p.setPen(QPen(QColor(255, 255, 255, 200), 2));
    p.setBrush(QColor(22, 60, 130, 200));
    // Moved in by 1 pixel because the pen is 2 wide and half of it falls outside the rectangle. A
    // radius of half the height turns the short sides into round ends.
    p.drawRoundedRect(QRectF(1, 1, width - 2, height - 2), height / 2.0, height / 2.0);
    // Leaves 5 pixels above and below the globe. With a height of 50 the globe is 40 wide, from x
    // 10 to 50, and the text box starts at 60 and ends 10 before the right edge.
    const int globe = height - 10;
    p.drawPixmap(10, 5, commandPicture(CommandPicture::Web, globe));
    QFont font(QStringLiteral("Liberation Sans"));
    // Multiplies before dividing, as these are integers: 50 * 2 / 5 is 20, whereas 2 / 5 on its
    // own would be 0.
    font.setPixelSize(height * 2 / 5);
    font.setBold(true);
    p.setFont(font);
    p.setPen(Qt::white);
    p.drawText(QRectF(globe + 20, 0, width - globe - 30, height), Qt::AlignCenter, address);
    return canvas.result();
}

} // namespace artwork
