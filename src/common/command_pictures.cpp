/*
 * Draws the command pictures as shapes in code, with no image files. commandPicture() clears a
 * transparent image, scales a painter so that coordinates run from 0 to 100 whatever the pixel
 * size, and lets draw() pick the drawing function for the enum value; commandPictureIcon() repeats
 * that for a list of sizes. The drawing functions paint in layers, later shapes covering earlier
 * ones, so the order of their calls is part of the picture. They leave pen, brush, font and even
 * the transform changed, which works because every picture gets a painter of its own.
 */
#include "common/command_pictures.h"

#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <cmath>

namespace {

// The start window's tile colours, so that the commands belong to the same family.
const QColor kBlue(46, 111, 216);
const QColor kTeal(31, 150, 137);
const QColor kOrange(222, 128, 40);
const QColor kRed(206, 66, 62);
const QColor kGreen(60, 150, 74);
const QColor kNavy(22, 60, 130);
const QColor kInk(60, 65, 90);
const QColor kSlate(95, 105, 125);
const QColor kRule(170, 175, 185);
const QColor kGlass(205, 228, 250);

// Round caps and joins reach half the pen's width beyond the given points, so coordinates near 0
// or 100 need that much room or the stroke is cut off.
QPen roundPen(const QColor& colour, double width) {
    return QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

// A page with its top right corner folded over.
void sheet(QPainter& p, const QRectF& r, int lines = 0) {
    // The fold is a share of the width, so it keeps its look on pages of different sizes: 18 units
    // on a page 60 wide.
    const double fold = r.width() * 0.3;
    QPainterPath page;
    page.moveTo(r.topLeft());
    page.lineTo(r.right() - fold, r.top());
    page.lineTo(r.right(), r.top() + fold);
    page.lineTo(r.bottomRight());
    page.lineTo(r.bottomLeft());
    page.closeSubpath();
    p.setPen(roundPen(kInk, 5));
    p.setBrush(Qt::white);
    p.drawPath(page);
    p.setBrush(QColor(215, 220, 230));
    // The flap is painted over the cut corner with the page's pen still set, so its outline
    // matches the page's.
    p.drawPolygon(QPolygonF() << QPointF(r.right() - fold, r.top())
                              << QPointF(r.right() - fold, r.top() + fold)
                              << QPointF(r.right(), r.top() + fold));
    p.setPen(roundPen(kRule, 5));
    for (int i = 0; i < lines; ++i) {
        // Text lines start 8 units below the fold and are 12 apart. For the page of drawFoglio
        // (top 8, fold 18) the five lines lie at 34, 46, 58, 70 and 82, above the bottom edge at
        // 92. Nothing here stops a larger count from running off the page.
        const double y = r.top() + fold + 8 + i * 12;
        // The last line ends at the middle of the page, like the end of a paragraph; with a single
        // line, that one is the short one.
        const double right = i == lines - 1 ? r.center().x() : r.right() - 10;
        p.drawLine(QPointF(r.left() + 10, y), QPointF(right, y));
    }
}

// The round button under a white sign. The gradient's centre lies up and left of the disc's centre
// at (50, 50), which makes the light seem to fall from there. The 4 unit pen takes the disc from
// 6..94 out to 4..96.
void badge(QPainter& p, const QColor& colour) {
    QRadialGradient gradient(QPointF(38, 32), 70);
    gradient.setColorAt(0, colour.lighter(140));
    gradient.setColorAt(1, colour.darker(115));
    p.setPen(QPen(colour.darker(140), 4));
    p.setBrush(gradient);
    p.drawEllipse(QRectF(6, 6, 88, 88));
}

// Meant to follow badge(), since the white text needs the coloured disc beneath it. The font's
// pixel size is in grid units and is scaled by the painter: 62 becomes about 20 pixels in a 32
// pixel picture. The box sits 2 units higher than the disc's.
void badgeText(QPainter& p, const QString& text) {
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(62);
    font.setBold(true);
    p.setFont(font);
    p.setPen(Qt::white);
    p.drawText(QRectF(6, 4, 88, 88), Qt::AlignCenter, text);
}

void magnifier(QPainter& p, QPointF centre, double radius, QPointF handleEnd) {
    // Going this far both right and down puts the handle's start on the diagonal, 2 units outside
    // the lens radius. For radius 28 that is 30 / 1.414 = 21.2, so a lens at (42, 42) has its
    // handle start near (63, 63).
    const double reach = (radius + 2) / std::sqrt(2.0);
    p.setPen(roundPen(kInk, radius * 0.5));
    // The handle comes before the lens, whose rim and glass then hide its rounded inner end.
    p.drawLine(centre + QPointF(reach, reach), handleEnd);
    p.setPen(QPen(kNavy, radius * 0.28));
    p.setBrush(kGlass);
    p.drawEllipse(centre, radius, radius);
    p.setPen(roundPen(Qt::white, radius * 0.18));
    p.setBrush(Qt::NoBrush);
    const double glint = radius * 0.6;
    // QPainter counts arc angles in sixteenths of a degree, counter-clockwise from three o'clock,
    // so this glint runs from 100 to 170 degrees, at the upper left of the glass.
    p.drawArc(QRectF(centre.x() - glint, centre.y() - glint, 2 * glint, 2 * glint), 100 * 16, 70 * 16);
}

// The outline adds 3.5 units on each side, so a shape given as 12..88 covers 8.5..91.5. Leave room
// for that when placing other shapes beside it.
void filledPolygon(QPainter& p, const QColor& colour, const QPolygonF& shape) {
    // A pen of the fill's colour rounds the corners.
    p.setPen(roundPen(colour, 7));
    p.setBrush(colour);
    p.drawPolygon(shape);
}

void drawNuovo(QPainter& p) {
    sheet(p, QRectF(16, 8, 58, 84));
    // The white rim separates the green disc from the page it overlaps. The plus sign below is
    // centred on the same point, (70, 71), and has to move with the disc.
    p.setPen(QPen(Qt::white, 4));
    p.setBrush(kGreen);
    p.drawEllipse(QPointF(70, 71), 23, 23);
    p.setPen(roundPen(Qt::white, 8));
    p.drawLine(QPointF(58, 71), QPointF(82, 71));
    p.drawLine(QPointF(70, 59), QPointF(70, 83));
}

void drawSalva(QPainter& p) {
    filledPolygon(p, kBlue.darker(115),
                  QPolygonF() << QPointF(12, 12) << QPointF(76, 12) << QPointF(88, 24) << QPointF(88, 88)
                              << QPointF(12, 88));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(220, 226, 236));
    // The shutter and the label further down touch the body's edges at 12 and 88; the body's 3.5
    // unit outline keeps a blue margin showing beyond them.
    p.drawRoundedRect(QRectF(28, 12, 40, 26), 3, 3);
    p.setBrush(kBlue.darker(140));
    p.drawRect(QRectF(54, 17, 8, 16));
    p.setBrush(Qt::white);
    p.drawRoundedRect(QRectF(22, 50, 56, 38), 4, 4);
    p.setPen(roundPen(kRule, 5));
    p.drawLine(QPointF(30, 62), QPointF(70, 62));
    p.drawLine(QPointF(30, 74), QPointF(60, 74));
}

void drawCartella(QPainter& p) {
    const QColor back = kOrange;
    p.setPen(roundPen(back.darker(130), 4));
    p.setBrush(back);
    p.drawPolygon(QPolygonF() << QPointF(8, 18) << QPointF(38, 18) << QPointF(46, 27) << QPointF(90, 27)
                              << QPointF(90, 86) << QPointF(8, 86));
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    // The paper reaches from 34 to 64, but the front flap painted next starts at 44, so just the
    // upper strip shows, as if the paper stood inside the folder.
    p.drawRect(QRectF(18, 34, 64, 30));
    const QColor front(245, 186, 75);
    p.setPen(roundPen(back.darker(130), 4));
    p.setBrush(front);
    // The top edge is shifted 8 units to the right of the bottom one, which makes the flap look
    // tilted open.
    p.drawPolygon(QPolygonF() << QPointF(16, 44) << QPointF(96, 44) << QPointF(88, 86) << QPointF(8, 86));
}

void drawFile(QPainter& p) {
    // The wire is one open path from the inner end to the outer one. Each arcTo() turns half a
    // circle clockwise and must begin where the line before it ended, as Qt otherwise joins the
    // two with an extra line: the first box (41, 62, 16, 16) has its right end at (57, 70), just
    // where the line stops.
    QPainterPath clip;
    clip.moveTo(57, 34);
    clip.lineTo(57, 70);
    clip.arcTo(QRectF(41, 62, 16, 16), 0, -180);
    clip.lineTo(41, 25);
    clip.arcTo(QRectF(41, 12, 26, 26), 180, -180);
    clip.lineTo(67, 76);
    clip.arcTo(QRectF(33, 59, 34, 34), 0, -180);
    clip.lineTo(33, 36);
    // Transforms apply to the path in reverse order: the point (50, 52), about the clip's middle,
    // moves to the origin, is turned 40 degrees clockwise and lands at the picture's centre.
    p.translate(50, 50);
    p.rotate(40);
    p.translate(-50, -52);
    p.setPen(roundPen(kSlate, 8));
    p.setBrush(Qt::NoBrush);
    p.drawPath(clip);
}

void drawTrova(QPainter& p) {
    magnifier(p, QPointF(42, 42), 28, QPointF(86, 86));
}

void drawAnteprima(QPainter& p) {
    sheet(p, QRectF(10, 6, 58, 80), 4);
    magnifier(p, QPointF(64, 62), 19, QPointF(90, 90));
}

void drawStampa(QPainter& p) {
    p.setPen(roundPen(kInk, 4));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(26, 8, 48, 34));
    p.setPen(roundPen(kSlate.darker(130), 4));
    p.setBrush(kSlate);
    // The printer's body covers the lower end of the rear sheet, so that sheet seems to go in
    // behind it.
    p.drawRoundedRect(QRectF(8, 34, 84, 40), 8, 8);
    p.setPen(Qt::NoPen);
    p.setBrush(kInk.darker(130));
    p.drawRoundedRect(QRectF(18, 58, 64, 8), 3, 3);
    p.setBrush(QColor(120, 220, 120));
    p.drawEllipse(QPointF(80, 45), 4.5, 4.5);
    p.setPen(roundPen(kInk, 4));
    p.setBrush(Qt::white);
    // The printed sheet starts at 62, inside the slot that spans 58 to 66, and is painted after
    // it, so it seems to come out of the slot.
    p.drawRect(QRectF(26, 62, 48, 30));
    p.setPen(roundPen(kRule, 4));
    p.drawLine(QPointF(34, 73), QPointF(66, 73));
    p.drawLine(QPointF(34, 83), QPointF(56, 83));
}

void drawPdf(QPainter& p) {
    sheet(p, QRectF(20, 6, 62, 88));
    p.setPen(QPen(Qt::white, 3));
    p.setBrush(kRed);
    // The band starts at 8, left of the page's edge at 20, so that it stands out from the sheet.
    // The text below is centred in the same box; change both together.
    p.drawRoundedRect(QRectF(8, 48, 72, 30), 5, 5);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(23);
    font.setBold(true);
    p.setFont(font);
    p.setPen(Qt::white);
    p.drawText(QRectF(8, 48, 72, 30), Qt::AlignCenter, QStringLiteral("PDF"));
}

void drawRicontatta(QPainter& p) {
    // The handset curves around a centre at the top right; the ear and mouth pieces turn towards it.
    const QPointF centre(76, 24);
    const double radius = 52;
    p.setPen(QPen(kTeal, 16, Qt::SolidLine, Qt::FlatCap));
    p.setBrush(Qt::NoBrush);
    // The arc starts at 178 degrees and spans 94, ending at 272; the loop below places the two end
    // pieces at those same angles. Flat caps end the arc right there, under the pieces.
    p.drawArc(QRectF(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius), 178 * 16, 94 * 16);
    p.setPen(Qt::NoPen);
    p.setBrush(kTeal);
    for (double angle : {178.0, 272.0}) {
        p.save();
        p.translate(centre);
        // Arc angles grow counter-clockwise while rotate() turns clockwise, hence the minus sign.
        // With the origin at the arc's centre, x then measures the distance from it: the piece
        // runs from 29 to 62, reaching 23 units inwards from the arc and 10 outwards. save() and
        // restore() keep the second piece from being turned on top of the first.
        p.rotate(-angle);
        p.drawRoundedRect(QRectF(radius - 23, -12, 33, 24), 10, 10);
        p.restore();
    }
    p.setPen(roundPen(kOrange, 7));
    p.drawLine(QPointF(90, 10), QPointF(64, 36));
    p.drawPolyline(QPolygonF() << QPointF(64, 22) << QPointF(64, 36) << QPointF(78, 36));
}

void drawEsporta(QPainter& p) {
    const QRectF grid(8, 10, 62, 76);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawRoundedRect(grid, 5, 5);
    p.setBrush(kGreen);
    p.drawRoundedRect(QRectF(8, 10, 62, 18), 5, 5);
    // Squares off the lower corners of the rounded header, so that it meets the first row in a
    // straight edge at 28, where the column lines begin.
    p.drawRect(QRectF(8, 20, 62, 8));
    p.setPen(QPen(kGreen.lighter(140), 3));
    for (double x : {29.0, 49.0})
        p.drawLine(QPointF(x, 28), QPointF(x, 86));
    for (double y : {43.0, 58.0, 72.0})
        p.drawLine(QPointF(8, y), QPointF(70, y));
    p.setPen(QPen(kGreen.darker(130), 4));
    p.setBrush(Qt::NoBrush);
    // The frame is drawn after the grid lines to cover their ends, and before the arrow, which
    // lies over both.
    p.drawRoundedRect(grid, 5, 5);
    p.setPen(roundPen(Qt::white, 3));
    p.setBrush(kOrange);
    p.drawPolygon(QPolygonF() << QPointF(44, 60) << QPointF(70, 60) << QPointF(70, 48) << QPointF(95, 70)
                              << QPointF(70, 92) << QPointF(70, 80) << QPointF(44, 80));
}

void drawGuida(QPainter& p) {
    badge(p, QColor(30, 150, 90));
    badgeText(p, QStringLiteral("?"));
}

void drawEsci(QPainter& p) {
    badge(p, kRed);
    p.setPen(roundPen(Qt::white, 9));
    p.setBrush(Qt::NoBrush);
    // Starting at 120 degrees and spanning 300, the arc ends at 60, leaving a 60 degree gap at the
    // top through which the upright stroke passes.
    p.drawArc(QRectF(28, 30, 44, 44), 120 * 16, 300 * 16);
    p.drawLine(QPointF(50, 22), QPointF(50, 50));
}

// The mirror image of drawUltimo about x = 50: the tip at 38 answers the one at 62, and the bar at
// 14..27 the one at 73..86. drawIndietro and drawAvanti are paired the same way, so change each
// pair together.
void drawPrimo(QPainter& p) {
    p.setPen(Qt::NoPen);
    p.setBrush(kBlue);
    p.drawRoundedRect(QRectF(14, 18, 13, 64), 4, 4);
    filledPolygon(p, kBlue, QPolygonF() << QPointF(84, 21) << QPointF(38, 50) << QPointF(84, 79));
}

void drawIndietro(QPainter& p) {
    filledPolygon(p, kBlue, QPolygonF() << QPointF(74, 18) << QPointF(22, 50) << QPointF(74, 82));
}

void drawAvanti(QPainter& p) {
    filledPolygon(p, kBlue, QPolygonF() << QPointF(26, 18) << QPointF(78, 50) << QPointF(26, 82));
}

void drawUltimo(QPainter& p) {
    filledPolygon(p, kBlue, QPolygonF() << QPointF(16, 21) << QPointF(62, 50) << QPointF(16, 79));
    p.setPen(Qt::NoPen);
    p.setBrush(kBlue);
    p.drawRoundedRect(QRectF(73, 18, 13, 64), 4, 4);
}

void drawControlla(QPainter& p) {
    badge(p, kGreen);
    p.setPen(roundPen(Qt::white, 11));
    p.setBrush(Qt::NoBrush);
    p.drawPolyline(QPolygonF() << QPointF(29, 52) << QPointF(44, 67) << QPointF(72, 36));
}

void drawEmail(QPainter& p) {
    const QRectF body(8, 20, 84, 60);
    p.setPen(roundPen(kNavy, 5));
    p.setBrush(QColor(255, 250, 225));
    p.drawRoundedRect(body, 6, 6);
    p.setBrush(kGlass);
    // The flap's points lie 3 units inside the envelope's corners. The polygon is closed, so its
    // top side is stroked too, close to the envelope's own edge.
    p.drawPolygon(QPolygonF() << QPointF(11, 23) << QPointF(50, 55) << QPointF(89, 23));
}

void drawCancella(QPainter& p) {
    p.setPen(roundPen(kRule, 5));
    // Drawn before the painter is turned, so the line stays level while the eraser leans.
    p.drawLine(QPointF(14, 88), QPointF(86, 88));
    p.translate(50, 48);
    p.rotate(-35);
    p.translate(-50, -50);
    const QRectF eraser(12, 34, 76, 32);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(240, 128, 140));
    p.drawRoundedRect(eraser, 7, 7);
    p.setBrush(kBlue);
    p.drawRoundedRect(QRectF(46, 34, 42, 32), 7, 7);
    // Squares the rounded left end of the blue part, giving a straight seam at 46 across the
    // eraser; the right end stays round.
    p.drawRect(QRectF(46, 34, 10, 32));
    p.setPen(roundPen(kInk, 4));
    p.setBrush(Qt::NoBrush);
    // The outline is stroked last, over both colours, with no brush so that it does not hide them.
    p.drawRoundedRect(eraser, 7, 7);
}

void drawInfo(QPainter& p) {
    badge(p, QColor(40, 110, 200));
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(50, 29), 7.5, 7.5);
    p.drawRoundedRect(QRectF(43, 43, 14, 35), 5, 5);
}

void drawWeb(QPainter& p) {
    QRadialGradient gradient(QPointF(38, 34), 70);
    gradient.setColorAt(0, QColor(150, 210, 255));
    gradient.setColorAt(1, QColor(20, 90, 180));
    p.setPen(QPen(kNavy, 4));
    p.setBrush(gradient);
    p.drawEllipse(QRectF(6, 6, 88, 88));
    p.setPen(QPen(QColor(255, 255, 255, 220), 4));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QRectF(30, 7, 40, 86));
    p.drawLine(QPointF(50, 7), QPointF(50, 93));
    p.drawLine(QPointF(7, 50), QPointF(93, 50));
    p.drawArc(QRectF(12, -18, 76, 50), 200 * 16, 140 * 16);
    p.drawArc(QRectF(12, 68, 76, 50), 20 * 16, 140 * 16);
}

void drawFoglio(QPainter& p) {
    sheet(p, QRectF(20, 8, 60, 84), 5);
}

// There is no default branch, so compilers that check switches over enums can point out an
// enumerator without a case. A value outside the enum draws nothing and leaves the picture
// transparent.
void draw(QPainter& p, CommandPicture picture) {
    switch (picture) {
    case CommandPicture::Nuovo:
        return drawNuovo(p);
    case CommandPicture::Salva:
        return drawSalva(p);
    case CommandPicture::Cartella:
        return drawCartella(p);
    case CommandPicture::File:
        return drawFile(p);
    case CommandPicture::Trova:
        return drawTrova(p);
    case CommandPicture::Anteprima:
        return drawAnteprima(p);
    case CommandPicture::Stampa:
        return drawStampa(p);
    case CommandPicture::Pdf:
        return drawPdf(p);
    case CommandPicture::Ricontatta:
        return drawRicontatta(p);
    case CommandPicture::Esporta:
        return drawEsporta(p);
    case CommandPicture::Guida:
        return drawGuida(p);
    case CommandPicture::Esci:
        return drawEsci(p);
    case CommandPicture::Primo:
        return drawPrimo(p);
    case CommandPicture::Indietro:
        return drawIndietro(p);
    case CommandPicture::Avanti:
        return drawAvanti(p);
    case CommandPicture::Ultimo:
        return drawUltimo(p);
    case CommandPicture::Controlla:
        return drawControlla(p);
    case CommandPicture::Email:
        return drawEmail(p);
    case CommandPicture::Cancella:
        return drawCancella(p);
    case CommandPicture::Info:
        return drawInfo(p);
    case CommandPicture::Web:
        return drawWeb(p);
    case CommandPicture::Foglio:
        return drawFoglio(p);
    }
}

} // namespace

QPixmap commandPicture(CommandPicture picture, int size) {
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds uninitialised memory, so without this the background would show random
    // pixels.
    image.fill(Qt::transparent);
    {
        // Every picture is drawn on a 100 x 100 grid.
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::TextAntialiasing);
        // Dividing by 100.0 keeps the fraction; 28 / 100 in integers would give 0. At 28 pixels a
        // 5 unit pen comes out 1.4 pixels wide, which is why antialiasing is on.
        p.scale(size / 100.0, size / 100.0);
        draw(p, picture);
    }
    // The block above has ended the painter by now, so the drawing is complete before the image is
    // converted.
    return QPixmap::fromImage(image);
}

QIcon commandPictureIcon(CommandPicture picture) {
    QIcon icon;
    // Each size is drawn afresh instead of scaled from another. Every call draws them all again,
    // as nothing is cached here.
    for (int size : {16, 20, 24, 28, 32, 40, 48})
        icon.addPixmap(commandPicture(picture, size));
    return icon;
}
