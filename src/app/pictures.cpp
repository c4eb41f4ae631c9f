/*
 * Draws in code every picture the window shows, and the splash, with QPainter. PictureSize,
 * ShownPictureSize and SmallestPictureSize give a picture's drawn, shown and smallest sizes from
 * its role name. PaintPicture picks a drawing routine by that role and scales it into the given
 * rectangle, and DrawPicture renders that into a transparent image at a device pixel ratio. The
 * controller pictures share one Pad geometry: the body outline and the stick, D-pad and face
 * positions are offsets from the pad's centre, so Controller, FreeKickPicture and Device draw the
 * same body at any scale. The button strips bring all their names to one font through FittingSize
 * and TwoLines.
 */
#include "app/pictures.h"

#include <QFontMetrics>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <string_view>

#include "app/picture_store.h"
#include "data/lists.h"
#include "model/control.h"

namespace kw::gui {

namespace {

using data::PictureRole;

// substr clamps to the length of s, so a prefix longer than s compares unequal instead of
// throwing; an empty prefix matches every string.
bool Starts(std::string_view s, std::string_view prefix) {
    return s.substr(0, prefix.size()) == prefix;
}

// Red comes from the lowest byte, green from the next and blue from the third; the top byte is
// ignored. For example, 0x0000FF gives pure red and 0xFF0000 pure blue.
QColor FromColorRef(std::uint32_t c) { return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF); }

const QColor kInk(0x1d, 0x24, 0x33);
const QColor kPlate(0x2b, 0x34, 0x48);
const QColor kXbox(0x10, 0x7c, 0x10);
const QColor kPlayStation(0x00, 0x5e, 0xc4);
const QColor kLit(0xff, 0xc8, 0x2e);
// Indexed by bank number minus one; Lamp and Device both read it, and there are three entries.
const QColor kBankColors[] = {QColor(0x3c, 0xd0, 0x4a), QColor(0x2f, 0xd6, 0xe0),
                              QColor(0x9b, 0x5c, 0xf0)};

// Sizes are set in pixels, not points, so that text scales with the painter's transform like the
// shapes around it.
QFont Font(int pixels, bool bold = true) {
    QFont f(QStringLiteral("Sans Serif"));
    f.setPixelSize(pixels);
    f.setBold(bold);
    return f;
}

// A bold font of `pixels`, smaller where `text` would not fit into `room` pixels of width (a
// strip that a narrow window shrank).
QFont FittedFont(int pixels, const QString& text, qreal room) {
    QFont font = Font(pixels);
    const int wide = QFontMetrics(font).horizontalAdvance(text);
    // Scales the size by room over width, with a floor of 8: a 20-pixel name 150 pixels wide in
    // 100 pixels of room gives int(20 * 100 / 150) = 13. The smaller font is not measured again,
    // and a room of zero or less keeps the full size.
    if (wide > room && room > 0) font.setPixelSize(std::max(8, int(pixels * room / wide)));
    return font;
}

// A rounded button face, lit or at rest, with its text centred in `font`.
void ButtonFace(QPainter& p, const QRectF& r, const QString& text, const QFont& font, bool lit,
                bool pressed = false) {
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    if (lit) {
        g.setColorAt(0, kLit.lighter(120));
        g.setColorAt(1, kLit.darker(115));
    } else {
        g.setColorAt(0, QColor(0x4a, 0x56, 0x70));
        g.setColorAt(1, QColor(0x2e, 0x37, 0x4b));
    }
    // A pressed face overwrites both gradient stops set above, so pressed wins over lit for the
    // fill, while the text colour still follows `lit`.
    if (pressed) {
        g.setColorAt(0, QColor(0x22, 0x29, 0x39));
        g.setColorAt(1, QColor(0x3a, 0x45, 0x5e));
    }
    p.setPen(QPen(QColor(0x12, 0x17, 0x22), 1.2));
    p.setBrush(g);
    // The half-pixel inset keeps the 1.2-pixel outline inside r.
    p.drawRoundedRect(r.adjusted(0.5, 0.5, -0.5, -0.5), 6, 6);
    p.setPen(lit ? kInk : QColor(0xe8, 0xee, 0xf8));
    p.setFont(font);
    // Pressed text is nudged one pixel right and down, which reads as the face sinking.
    p.drawText(r.translated(pressed ? 1 : 0, pressed ? 1 : 0), Qt::AlignCenter, text);
}

void Lamp(QPainter& p, QPointF c, qreal radius, QColor color, bool lit) {
    // The gradient's centre sits up and to the left of the lamp, which gives it a highlight. A lit
    // lamp first gets a translucent halo 1.35 times its radius, which the lamp body then covers in
    // the middle.
    QRadialGradient g(c - QPointF(radius / 3, radius / 3), radius * 1.3);
    if (lit) {
        g.setColorAt(0, color.lighter(170));
        g.setColorAt(0.5, color);
        g.setColorAt(1, color.darker(160));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(color.red(), color.green(), color.blue(), 70));
        p.drawEllipse(c, radius * 1.35, radius * 1.35);
    } else {
        g.setColorAt(0, QColor(0x9a, 0xa2, 0xae));
        g.setColorAt(1, QColor(0x4b, 0x52, 0x5e));
    }
    p.setPen(QPen(QColor(0x20, 0x24, 0x2c), 1));
    p.setBrush(g);
    p.drawEllipse(c, radius, radius);
}

// --- controller pictures --------------------------------------------------------------------

enum class Part { None, Face, RightStick, DPad, FreeKick };

// `xbox` picks which of the two layouts the position functions below use; `centre` is the point
// every part is offset from, in the units of the 660 x 330 picture.
struct Pad {
    bool xbox;
    QPointF centre;
};

// The layouts differ on the left: the Xbox pad has its left stick at (-80, -20) above the D-pad,
// while the PlayStation pad has its D-pad at (-85, -15) above two sticks that sit side by side
// lower down.
QPointF DPadAt(const Pad& pad) {
    return pad.centre + (pad.xbox ? QPointF(-45, 35) : QPointF(-85, -15));
}
QPointF FaceAt(const Pad& pad) {
    return pad.centre + (pad.xbox ? QPointF(80, -20) : QPointF(85, -15));
}
QPointF LeftStickAt(const Pad& pad) {
    return pad.centre + (pad.xbox ? QPointF(-80, -20) : QPointF(-40, 40));
}
QPointF RightStickAt(const Pad& pad) {
    return pad.centre + (pad.xbox ? QPointF(45, 35) : QPointF(40, 40));
}

// A 300 x 120 rounded rectangle joined with two 105 x 150 ellipses for the grips; around the
// centre, the outline spans x from -165 to 165 and y from -75 to 110.
QPainterPath BodyPath(const Pad& pad) {
    const QPointF c = pad.centre;
    QPainterPath body;
    body.addRoundedRect(QRectF(c.x() - 150, c.y() - 75, 300, 120), 55, 55);
    QPainterPath left;
    left.addEllipse(QRectF(c.x() - 165, c.y() - 40, 105, 150));
    QPainterPath right;
    right.addEllipse(QRectF(c.x() + 60, c.y() - 40, 105, 150));
    // simplified() merges the three overlapping shapes into one outline, so no inner edges are
    // stroked across the body.
    return body.united(left).united(right).simplified();
}

// An outer well of radius 22 with a cap of radius 15; only the cap changes colour when lit.
void Stick(QPainter& p, QPointF at, bool lit) {
    p.setPen(QPen(QColor(0x10, 0x12, 0x18), 1.5));
    p.setBrush(QColor(0x30, 0x34, 0x3c));
    p.drawEllipse(at, 22, 22);
    QRadialGradient g(at - QPointF(5, 5), 18);
    g.setColorAt(0, lit ? kLit.lighter(130) : QColor(0x6c, 0x72, 0x7e));
    g.setColorAt(1, lit ? kLit.darker(130) : QColor(0x24, 0x27, 0x2e));
    p.setBrush(g);
    p.drawEllipse(at, 15, 15);
}

// A D-pad cross reaching `reach` pixels from its centre.
void DPad(QPainter& p, QPointF at, bool lit, qreal reach = 24) {
    // Two 16-pixel bars crossing at `at`. Uniting them with simplified() strokes a single cross
    // outline, without the square where they overlap.
    QPainterPath cross;
    cross.addRoundedRect(QRectF(at.x() - 8, at.y() - reach, 16, 2 * reach), 3, 3);
    cross.addRoundedRect(QRectF(at.x() - reach, at.y() - 8, 2 * reach, 16), 3, 3);
    p.setPen(QPen(QColor(0x10, 0x12, 0x18), 1.5));
    p.setBrush(lit ? kLit : QColor(0x3a, 0x3f, 0x49));
    p.drawPath(cross.simplified());
}

// The four buttons sit 22 pixels from `at`, in the order top, right, bottom, left; the switch
// below depends on that order.
void FaceButtons(QPainter& p, QPointF at, bool xbox) {
    struct Face {
        QPointF offset;
        QColor color;
        const char* letter;
    };
    const Face faces[] = {
        {{0, -22}, xbox ? QColor(0xf2, 0xc0, 0x1e) : QColor(0x3d, 0xc8, 0x9a), xbox ? "Y" : ""},
        {{22, 0}, QColor(0xe0, 0x3a, 0x3a), xbox ? "B" : ""},
        {{0, 22}, xbox ? QColor(0x47, 0xb0, 0x3c) : QColor(0x6f, 0x9c, 0xf0), xbox ? "A" : ""},
        {{-22, 0}, xbox ? QColor(0x2f, 0x6f, 0xe0) : QColor(0xe0, 0x7a, 0xc8), xbox ? "X" : ""},
    };
    p.setFont(Font(12));
    for (int i = 0; i < 4; ++i) {
        const QPointF c = at + faces[i].offset;
        p.setPen(QPen(QColor(0x10, 0x12, 0x18), 1.2));
        // Xbox buttons are filled with their own colour and carry a letter; PlayStation buttons
        // are dark, and their colour goes to the stroke of the symbol.
        p.setBrush(xbox ? faces[i].color : QColor(0x2a, 0x2e, 0x36));
        p.drawEllipse(c, 10, 10);
        if (xbox) {
            p.setPen(Qt::white);
            p.drawText(QRectF(c.x() - 10, c.y() - 10, 20, 20), Qt::AlignCenter, faces[i].letter);
            continue;
        }
        // PlayStation symbols: triangle, circle, cross, square.
        p.setPen(QPen(faces[i].color, 2));
        p.setBrush(Qt::NoBrush);
        switch (i) {
            case 0: {
                QPolygonF t;
                t << c + QPointF(0, -5.5) << c + QPointF(5, 3.5) << c + QPointF(-5, 3.5);
                p.drawPolygon(t);
                break;
            }
            case 1: p.drawEllipse(c, 5, 5); break;
            case 2:
                p.drawLine(c + QPointF(-4.5, -4.5), c + QPointF(4.5, 4.5));
                p.drawLine(c + QPointF(-4.5, 4.5), c + QPointF(4.5, -4.5));
                break;
            default: p.drawRect(QRectF(c.x() - 4.5, c.y() - 4.5, 9, 9)); break;
        }
    }
}

// Drawn after the parts, so the dashed ring and its faint fill (alpha 45) lie over the part they
// mark.
void Highlight(QPainter& p, QPointF at, qreal radius) {
    p.setPen(QPen(kLit, 3, Qt::DashLine));
    p.setBrush(QColor(kLit.red(), kLit.green(), kLit.blue(), 45));
    p.drawEllipse(at, radius, radius);
}

// Parts are drawn back to front: shoulders, body, centre, sticks, D-pad, face buttons, then the
// highlight. The part that `part` names is both lit and ringed; the left stick is never lit, and
// Part::Face rings the face buttons without recolouring them.
void Controller(QPainter& p, const Pad& pad, Part part) {
    const QPointF c = pad.centre;
    const QColor accent = pad.xbox ? kXbox : kPlayStation;
    // Shoulder buttons, above the body so that their names show whole.
    const QRectF leftShoulder(c.x() - 135, c.y() - 99, 80, 24);
    const QRectF rightShoulder(c.x() + 55, c.y() - 99, 80, 24);
    p.setPen(QPen(QColor(0x10, 0x12, 0x18), 1.2));
    p.setBrush(QColor(0x3a, 0x40, 0x4c));
    p.drawRoundedRect(leftShoulder, 8, 8);
    p.drawRoundedRect(rightShoulder, 8, 8);
    p.setPen(QColor(0xdd, 0xe3, 0xec));
    p.setFont(Font(11));
    p.drawText(leftShoulder, Qt::AlignCenter,
               pad.xbox ? QStringLiteral("LB  LT") : QStringLiteral("L1  L2"));
    p.drawText(rightShoulder, Qt::AlignCenter,
               pad.xbox ? QStringLiteral("RT  RB") : QStringLiteral("R2  R1"));
    // Body.
    QLinearGradient g(c - QPointF(0, 80), c + QPointF(0, 110));
    g.setColorAt(0, pad.xbox ? QColor(0xee, 0xf0, 0xf2) : QColor(0x2c, 0x31, 0x3c));
    g.setColorAt(1, pad.xbox ? QColor(0xb9, 0xbe, 0xc6) : QColor(0x15, 0x18, 0x1f));
    p.setPen(QPen(QColor(0x10, 0x12, 0x18), 2));
    p.setBrush(g);
    p.drawPath(BodyPath(pad));
    // Centre: guide button or touch pad.
    if (pad.xbox) {
        p.setBrush(accent);
        p.drawEllipse(c + QPointF(0, -45), 13, 13);
    } else {
        p.setBrush(QColor(0x3a, 0x40, 0x4c));
        p.drawRoundedRect(QRectF(c.x() - 38, c.y() - 68, 76, 44), 6, 6);
        p.setBrush(accent);
        p.drawEllipse(c + QPointF(0, 12), 7, 7);
    }
    Stick(p, LeftStickAt(pad), false);
    Stick(p, RightStickAt(pad), part == Part::RightStick);
    DPad(p, DPadAt(pad), part == Part::DPad);
    FaceButtons(p, FaceAt(pad), pad.xbox);
    if (part == Part::RightStick) Highlight(p, RightStickAt(pad), 32);
    if (part == Part::DPad) Highlight(p, DPadAt(pad), 36);
    if (part == Part::Face) Highlight(p, FaceAt(pad), 40);
}

// The large controller pictures: 660 x 330.
constexpr QSize kControllerSize(660, 330);

// The free-kick picture: the controller, small, with its D-pad lit, and a large D-pad where the
// console pick places the four shot-power fields (44 x 24 pixels at this size), which stand
// clear of it at the ends of its arms.
void FreeKickPicture(QPainter& p, bool xbox) {
    // Both points are in the 660 x 330 picture's units: `powers` is the large D-pad's centre, and
    // `small` is where the scaled-down controller's centre lands.
    const QPointF powers = xbox ? QPointF(436, 190) : QPointF(372, 158);
    const QPointF small = xbox ? QPointF(180, 232) : QPointF(160, 240);
    // save/restore confines the 0.55 scale to the small controller, so the large D-pad and the
    // hint line use the picture's own units.
    p.save();
    p.translate(small);
    p.scale(0.55, 0.55);
    Controller(p, Pad{xbox, QPointF(0, 0)}, Part::DPad);
    p.restore();
    DPad(p, powers, true, 21);
    p.setPen(Qt::white);
    p.setFont(Font(13, false));
    // The hint's 22-pixel line sits 58 pixels below the large D-pad's centre, well clear of its
    // lower arm, which reaches 21 pixels.
    p.drawText(QRectF(powers.x() - 130, powers.y() + 58, 260, 22), Qt::AlignCenter,
               xbox ? QStringLiteral("Hold LB and press the D-pad")
                    : QStringLiteral("Hold L1 and press the D-pad"));
}

void ControllerPicture(QPainter& p, bool xbox, Part part, const QString& title) {
    // All coordinates here assume the 660 x 330 frame; PaintPicture scales the painter to it
    // before calling.
    QLinearGradient bg(0, 0, 0, kControllerSize.height());
    bg.setColorAt(0, QColor(0x1f, 0x6b, 0x3a));
    bg.setColorAt(1, QColor(0x14, 0x4a, 0x28));
    p.setPen(Qt::NoPen);
    p.setBrush(bg);
    p.drawRoundedRect(QRectF(QPointF(0, 0), kControllerSize), 10, 10);
    // Pitch markings.
    p.setPen(QPen(QColor(255, 255, 255, 60), 2));
    p.setBrush(Qt::NoBrush);
    // The halfway line and centre circle lie at the middle of the 660-pixel width, with a 70 x 160
    // box at each end.
    p.drawLine(QPointF(330, 0), QPointF(330, 330));
    p.drawEllipse(QPointF(330, 165), 60, 60);
    p.drawRect(QRectF(0, 85, 70, 160));
    p.drawRect(QRectF(590, 85, 70, 160));
    // Every other part draws a full-size controller, with its centre placed per layout to the
    // right of the title text.
    if (part == Part::FreeKick)
        FreeKickPicture(p, xbox);
    else
        Controller(p, Pad{xbox, xbox ? QPointF(481, 160) : QPointF(457, 173)}, part);
    p.setPen(Qt::white);
    p.setFont(Font(22));
    p.drawText(QRectF(18, 14, 300, 30), Qt::AlignLeft | Qt::AlignVCenter, title);
    p.setFont(Font(14, false));
    p.drawText(QRectF(18, 44, 300, 22), Qt::AlignLeft | Qt::AlignVCenter,
               xbox ? QStringLiteral("Xbox controller") : QStringLiteral("PlayStation controller"));
}

// --- the other roles ------------------------------------------------------------------------

void Swatch(QPainter& p, const QSizeF& s, QColor color) {
    // The half-pixel inset keeps the outline inside the size. The gloss covers the top half and
    // fades to clear halfway down its own height.
    p.setPen(QPen(QColor(0x30, 0x35, 0x40), 1));
    p.setBrush(color);
    p.drawRoundedRect(QRectF(0.5, 0.5, s.width() - 1, s.height() - 1), 4, 4);
    QLinearGradient gloss(0, 0, 0, s.height());
    gloss.setColorAt(0, QColor(255, 255, 255, 110));
    gloss.setColorAt(0.5, QColor(255, 255, 255, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(gloss);
    p.drawRoundedRect(QRectF(1.5, 1.5, s.width() - 3, s.height() / 2), 3, 3);
}

// Four console names; the picked one lit. None picked: all at rest.
void ConsoleBanner(QPainter& p, const QSizeF& s, int picked) {
    // `picked` counts from 1: a value of 2 lights the second name, and 0 or any value outside 1 to
    // 4 lights none. The first two tiles take the Xbox accent, the others the PlayStation one.
    static const char* const kNames[] = {"XBOX 360", "XBOX ONE", "PS4", "PS3"};
    p.setPen(Qt::NoPen);
    p.setBrush(kPlate.darker(130));
    p.drawRoundedRect(QRectF(QPointF(0, 0), s), 8, 8);
    const qreal w = s.width() / 4;
    for (int i = 0; i < 4; ++i) {
        const QRectF r(i * w + 3, 3, w - 6, s.height() - 6);
        const bool lit = i + 1 == picked;
        const QColor accent = i < 2 ? kXbox : kPlayStation;
        QLinearGradient g(r.topLeft(), r.bottomLeft());
        g.setColorAt(0, lit ? accent.lighter(140) : QColor(0x3b, 0x45, 0x5b));
        g.setColorAt(1, lit ? accent : QColor(0x2a, 0x32, 0x44));
        p.setPen(QPen(lit ? accent.lighter(170) : QColor(0x1a, 0x1f, 0x2b), lit ? 2 : 1));
        p.setBrush(g);
        p.drawRoundedRect(r, 6, 6);
        p.setPen(lit ? Qt::white : QColor(0xa9, 0xb4, 0xc8));
        const QString name = QString::fromLatin1(kNames[i]);
        // Each name starts at 30% of the banner's height and shrinks to fit its tile's width less
        // 8 pixels.
        p.setFont(FittedFont(int(s.height() * 0.3), name, r.width() - 8));
        p.drawText(r, Qt::AlignCenter, name);
    }
}

// The size of `text`, its lines broken at line ends, in `font`.
QSize TextSize(const QFont& font, const QString& text) {
    // The 4000-pixel box only gives boundingRect room. Without a wrap flag, lines break only at
    // '\n', so the result is the widest line by the total height of the lines.
    return QFontMetrics(font).boundingRect(QRect(0, 0, 4000, 4000), Qt::AlignLeft, text).size();
}

// The largest size, up to `pixels`, at which `name` fits into `room`: on one line, or on two.
int FittingSize(int pixels, const QString& name, const QSizeF& room) {
    // The two-line split is chosen once, at the starting size, and then reused at every smaller
    // size.
    const QString broken = TwoLines(name, QFontMetrics(Font(pixels)));
    // Tries sizes from `pixels` down to 9, taking the first at which either the whole name or its
    // split fits both the width and the height; 8 comes back when none does, whether or not it
    // fits.
    for (int size = pixels; size > 8; --size) {
        const QFont font = Font(size);
        for (const QString& text : {name, broken}) {
            const QSize needed = TextSize(font, text);
            if (needed.width() <= room.width() && needed.height() <= room.height()) return size;
        }
    }
    return 8;
}

void ButtonStrip(QPainter& p, const QSizeF& s, const QStringList& names, int lit,
                 bool pressedLook) {
    // The buttons share the width equally. The text room is each button less its 2-pixel margins
    // each side and 10 more, with the height less 2.
    const qreal w = s.width() / names.size();
    const qreal height = s.height() - 4;
    // Every name in one size: the largest at which each fits its button, on one line or, where
    // the button is too narrow for that, on two.
    const QSizeF room(w - 4 - 10, height - 2);
    // Starts at 36% of the button height and drops to the smallest size any name needs: a 40-pixel
    // strip has height 36 and starts at int(12.96) = 12.
    int pixels = int(height * 0.36);
    for (const QString& name : names) pixels = std::min(pixels, FittingSize(pixels, name, room));
    const QFont font = Font(pixels);
    for (int i = 0; i < names.size(); ++i) {
        const QRectF r(i * w + 2, 2, w - 4, height);
        const QString& name = names[i];
        // At the common size, a name that fits on one line stays whole; any other is split by
        // TwoLines at that size.
        const QString text = TextSize(font, name).width() <= room.width()
                                 ? name
                                 : TwoLines(name, QFontMetrics(font));
        // With pressedLook, the `lit` button is drawn sunken instead of lit, and all the others
        // rest.
        ButtonFace(p, r, text, font, !pressedLook && i == lit, pressedLook && i == lit);
    }
}

void Plate(QPainter& p, const QSizeF& s, const QString& title) {
    QLinearGradient g(0, 0, 0, s.height());
    g.setColorAt(0, kPlate.lighter(120));
    g.setColorAt(1, kPlate);
    p.setPen(QPen(QColor(0x12, 0x17, 0x22), 1));
    p.setBrush(g);
    p.drawRoundedRect(QRectF(0.5, 0.5, s.width() - 1, s.height() - 1), 8, 8);
    p.setPen(QColor(0xe8, 0xee, 0xf8));
    // The title's font is 40% of the plate's height, centred on the whole plate.
    p.setFont(Font(int(s.height() * 0.4)));
    p.drawText(QRectF(QPointF(0, 0), s), Qt::AlignCenter, title);
}

// The back of the Elite controller under the name of the set of paddle skills it shows: a bank,
// its paddles lit in the bank's colour; the paddles' own, lit white; or no bank, its paddles
// unlit.
enum class PaddleSet { Bank1, Bank2, Bank3, OnlyPaddles, NoBank };

void Device(QPainter& p, const QSizeF& s, PaddleSet set) {
    // The defaults are the only-paddles look: white paddles under the standard plate colour.
    QColor color(0xf2, 0xf2, 0xf2);
    QColor plate = kPlate;
    QString title = QStringLiteral("ONLY PADDLES");
    if (set == PaddleSet::NoBank) {
        color = QColor(0x7c, 0x84, 0x90);
        title = QStringLiteral("NO BANK");
    } else if (set != PaddleSet::OnlyPaddles) {
        // The enum's order gives the bank: Bank1 is 0, so bank runs from 1 to 3, and the plate
        // takes the bank's colour darkened.
        const int bank = static_cast<int>(set) + 1;
        color = kBankColors[bank - 1];
        plate = color.darker(160);
        title = QStringLiteral("BANK %1").arg(bank);
    }
    p.save();
    // Everything after this is drawn in a 240 x 150 frame stretched to s, so both axes can scale
    // differently.
    p.scale(s.width() / 240.0, s.height() / 150.0);
    p.setPen(Qt::NoPen);
    p.setBrush(plate);
    p.drawRoundedRect(QRectF(60, 2, 120, 22), 11, 11);
    p.setPen(Qt::white);
    p.setFont(Font(12));
    p.drawText(QRectF(60, 2, 120, 22), Qt::AlignCenter, title);
    // The controller from behind, a little smaller than the front pictures.
    p.translate(120, 82);
    p.scale(0.62, 0.62);
    // The body reuses the Xbox outline at 0.62 scale around (120, 82). No sticks or buttons are
    // drawn, since this is the back.
    const Pad pad{true, QPointF(0, 0)};
    QLinearGradient body(0, -80, 0, 110);
    body.setColorAt(0, QColor(0x3a, 0x40, 0x4c));
    body.setColorAt(1, QColor(0x16, 0x19, 0x20));
    p.setPen(QPen(QColor(0x0c, 0x0e, 0x12), 2.5));
    p.setBrush(body);
    p.drawPath(BodyPath(pad));
    // Paddles: PL2 and PL1 on the left grip, PR1 and PR2 on the right one.
    struct Paddle {
        QPointF at;
        qreal angle;
        const char* name;
    };
    const Paddle paddles[] = {{{-116, 52}, 14, "PL2"},
                              {{-72, 40}, 6, "PL1"},
                              {{72, 40}, -6, "PR1"},
                              {{116, 52}, -14, "PR2"}};
    for (const Paddle& paddle : paddles) {
        // Each paddle is rotated about its own centre. With Qt's y axis pointing down, positive
        // angles turn clockwise, so the left pair and the right pair lean in mirror image.
        p.save();
        p.translate(paddle.at);
        p.rotate(paddle.angle);
        QLinearGradient g(-12, 0, 12, 0);
        g.setColorAt(0, color.darker(135));
        g.setColorAt(0.5, color.lighter(115));
        g.setColorAt(1, color.darker(135));
        p.setPen(QPen(QColor(0x0c, 0x0e, 0x12), 2));
        p.setBrush(g);
        p.drawRoundedRect(QRectF(-16, -34, 32, 68), 14, 14);
        p.setPen(QColor(0x10, 0x12, 0x18));
        p.setFont(Font(13));
        p.drawText(QRectF(-24, -12, 48, 24), Qt::AlignCenter, QString::fromLatin1(paddle.name));
        p.restore();
    }
    p.restore();
}

// The arrow is drawn pointing up in a 32 x 32 frame centred on s; `degrees` turns it clockwise.
void Arrow(QPainter& p, const QSizeF& s, qreal degrees) {
    p.save();
    p.translate(s.width() / 2, s.height() / 2);
    p.scale(s.width() / 32.0, s.height() / 32.0);
    p.rotate(degrees);
    QPolygonF arrow;
    arrow << QPointF(0, -13) << QPointF(11, 0) << QPointF(4, 0) << QPointF(4, 12) << QPointF(-4, 12)
          << QPointF(-4, 0) << QPointF(-11, 0);
    p.setPen(QPen(QColor(0x10, 0x12, 0x18), 1.2));
    p.setBrush(kLit);
    p.drawPolygon(arrow);
    p.restore();
}

void ModifierButton(QPainter& p, const QSizeF& s) {
    // The radius is half the smaller side less 2, so the 2-pixel ring stays inside the picture.
    const qreal r = std::min(s.width(), s.height()) / 2 - 2;
    const QPointF c(s.width() / 2, s.height() / 2);
    QRadialGradient g(c - QPointF(r / 3, r / 3), r * 1.4);
    g.setColorAt(0, QColor(0x6a, 0x76, 0x90));
    g.setColorAt(1, QColor(0x22, 0x29, 0x39));
    p.setPen(QPen(kLit, 2));
    p.setBrush(g);
    p.drawEllipse(c, r, r);
    p.setPen(Qt::white);
    // The label is 42% of the radius: at 64 x 64, r is 30 and the font is 12 pixels.
    p.setFont(Font(int(r * 0.42)));
    p.drawText(QRectF(0, 0, s.width(), s.height()), Qt::AlignCenter, QStringLiteral("SWITCH"));
}

}  // namespace

QSize PictureSize(int index) {
    const std::string_view role = PictureRole(index);
    // The checks run in order and match by prefix, so "bank" covers bank-off as well as the lit
    // banks. The test "modifier-button" is exact and is not caught by "mode".
    if (Starts(role, "swatch")) return {30, 22};
    if (Starts(role, "button-layout") || Starts(role, "penalty") || Starts(role, "right-stick") ||
        Starts(role, "free-kick"))
        return kControllerSize;
    if (Starts(role, "bank")) return {26, 26};
    if (Starts(role, "panel")) return {300, 34};
    if (Starts(role, "mode")) return {450, 40};
    if (role == "modifier-button") return {64, 64};
    if (Starts(role, "device")) return {240, 150};
    if (Starts(role, "paddle-arrow")) return {30, 30};
    if (Starts(role, "z17-bar")) return {450, 40};
    if (Starts(role, "console")) return {420, 44};
    if (Starts(role, "help")) return {300, 44};
    // Any other role gets 30 x 30, the same as the paddle arrows.
    return {30, 30};
}

QSize ShownPictureSize(int index) {
    const QSize size = PictureSize(index);
    // The free-kick fields sit on that picture at its own size.
    if (Starts(PictureRole(index), "free-kick")) return size;
    // Controller pictures are shown at 72%: 660 x 330 times 0.72, rounded, gives 475 x 238.
    // Free-kick stays full size.
    return size == kControllerSize ? size * 0.72 : size;
}

QString TwoLines(const QString& text, const QFontMetrics& metrics) {
    // A text without a space comes back unchanged.
    QString best = text;
    int narrowest = metrics.horizontalAdvance(text);
    for (qsizetype blank = text.indexOf(u' '); blank >= 0; blank = text.indexOf(u' ', blank + 1)) {
        const QString first = text.left(blank);
        const QString second = text.mid(blank + 1);
        const int wider =
            std::max(metrics.horizontalAdvance(first), metrics.horizontalAdvance(second));
        // A split is kept only when its wider half is strictly narrower than the best so far,
        // starting from the whole text. Among equally wide splits, the first one wins.
        if (wider < narrowest) {
            narrowest = wider;
            best = first + u'\n' + second;
        }
    }
    return best;
}

QSize SmallestPictureSize(int index) {
    const std::string_view role = PictureRole(index);
    const QSize shown = ShownPictureSize(index);
    // Free-kick can shrink only to three quarters, because its fields sit on it; the other
    // controller pictures can shrink to half their shown size.
    if (Starts(role, "free-kick")) return shown * 3 / 4;
    if (PictureSize(index) == kControllerSize) return shown / 2;
    // Strips keep their height and shrink in width only, in integer steps: z17-bar goes from 450
    // to 300, and in the loop below mode goes to 337, console to 315 and help to 225.
    if (Starts(role, "z17-bar")) return {shown.width() * 2 / 3, shown.height()};
    for (std::string_view strip : {"mode", "console", "help"})
        if (Starts(role, strip)) return {shown.width() * 3 / 4, shown.height()};
    return shown;
}

void PaintPicture(QPainter& p, const QRect& rect, int index) {
    const std::string_view role = PictureRole(index);
    // An empty or blank role draws nothing, so DrawPicture's image stays fully transparent.
    if (role.empty() || role == "blank") return;
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    // Every routine draws from the origin in a size of s; save and restore hand the caller back
    // its painter unchanged.
    p.translate(rect.topLeft());
    const QSizeF s = rect.size();
    if (Starts(role, "swatch")) {
        // The swatch's colour comes from kLitColors at the index minus 5, read through
        // FromColorRef.
        Swatch(p, s, FromColorRef(data::kLitColors[static_cast<std::size_t>(index - 5)].tint));
    } else if (Starts(role, "button-layout") || Starts(role, "penalty") ||
               Starts(role, "right-stick") || Starts(role, "free-kick")) {
        // The scale need not be uniform: a rectangle of another aspect stretches the picture.
        p.scale(s.width() / kControllerSize.width(), s.height() / kControllerSize.height());
        // A role ending in "xbox" draws the Xbox layout; any other ending draws the PlayStation
        // one.
        const bool xbox = role.ends_with("xbox");
        if (Starts(role, "button-layout"))
            ControllerPicture(p, xbox, Part::Face, QStringLiteral("BUTTON LAYOUT"));
        else if (Starts(role, "penalty"))
            ControllerPicture(p, xbox, Part::DPad, QStringLiteral("PENALTIES"));
        else if (Starts(role, "right-stick"))
            ControllerPicture(p, xbox, Part::RightStick, QStringLiteral("RIGHT STICK SKILLS"));
        else
            ControllerPicture(p, xbox, Part::FreeKick, QStringLiteral("FREE KICKS"));
    } else if (role == "bank-off") {
        // This check must come before the "bank-" prefix check, which bank-off also matches.
        Lamp(p, {s.width() / 2, s.height() / 2}, std::min(s.width(), s.height()) / 2 - 4, Qt::gray,
             false);
    } else if (Starts(role, "bank-")) {
        // The colour is kBankColors at the index minus 21.
        Lamp(p, {s.width() / 2, s.height() / 2}, std::min(s.width(), s.height()) / 2 - 4,
             kBankColors[index - 21], true);
    } else if (role == "panel-modifiers") {
        Plate(p, s, QStringLiteral("MODIFIER BANKS"));
    } else if (role == "panel-switch-buttons") {
        Plate(p, s, QStringLiteral("SWITCH BUTTONS"));
    } else if (Starts(role, "mode")) {
        // The lit button is the index minus 27: index 27 lights the first and 28 the second, while
        // values outside 0 to 2 light none.
        ButtonStrip(p, s,
                    {QStringLiteral("USE MODIFIERS"), QStringLiteral("ONLY PADDLES"),
                     QStringLiteral("SWITCH BUTTONS")},
                    index - 27, false);
    } else if (role == "modifier-button") {
        ModifierButton(p, s);
    } else if (Starts(role, "device")) {
        // 32 to 36: banks 1 to 3, only paddles, no bank.
        Device(p, s, static_cast<PaddleSet>(index - 32));
    } else if (Starts(role, "paddle-arrow")) {
        // Index 39 points the arrow up, 40 right, and any other index left.
        Arrow(p, s, index == 39 ? 0 : index == 40 ? 90 : -90);
    } else if (Starts(role, "z17-bar")) {
        ButtonStrip(p, s,
                    {QStringLiteral("GENERATE SCRIPT"), QStringLiteral("COPY SCRIPT"),
                     QStringLiteral("CLEAR SCRIPT")},
                    index - 51, false);
    } else if (Starts(role, "console")) {
        // With index minus 62 as `picked`, index 62 lights no console, and each of the next four
        // lights one.
        ConsoleBanner(p, s, index - 62);
    } else if (Starts(role, "help")) {
        ButtonStrip(p, s,
                    {QStringLiteral("FORUM"), QStringLiteral("UPDATE"), QStringLiteral("DONATE")},
                    index - 68, true);
    }
    p.restore();
}

QImage DrawPicture(int index, QSize size, qreal devicePixelRatio) {
    // The buffer is the size times the ratio. Setting the ratio lets the painting below work in
    // device-independent units.
    QImage image(size * devicePixelRatio, kStoredPictureFormat);
    image.setDevicePixelRatio(devicePixelRatio);
    // A transparent fill keeps the corners outside the rounded shapes clear, in the premultiplied
    // format the stored pictures use.
    image.fill(Qt::transparent);
    QPainter p(&image);
    PaintPicture(p, QRect(QPoint(0, 0), size), index);
    return image;
}

void PaintSplash(QPainter& p, const QRect& rect, const QString& footer) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.translate(rect.topLeft());
    // The splash is laid out in a 667 x 960 frame stretched to the rectangle.
    p.scale(rect.width() / 667.0, rect.height() / 960.0);
    // A pitch seen from above.
    QLinearGradient grass(0, 0, 0, 960);
    grass.setColorAt(0, QColor(0x1f, 0x7a, 0x40));
    grass.setColorAt(1, QColor(0x0f, 0x48, 0x25));
    p.fillRect(QRectF(0, 0, 667, 960), grass);
    // Faint 60-pixel bands every 120 pixels give the mown look.
    for (int stripe = 0; stripe < 960; stripe += 120)
        p.fillRect(QRectF(0, stripe, 667, 60), QColor(255, 255, 255, 14));
    p.setPen(QPen(QColor(255, 255, 255, 150), 4));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(40, 40, 587, 880));
    p.drawLine(QPointF(40, 480), QPointF(627, 480));
    p.drawEllipse(QPointF(333.5, 480), 95, 95);
    p.drawRect(QRectF(173, 40, 321, 150));
    p.drawRect(QRectF(173, 770, 321, 150));
    p.drawRect(QRectF(253, 40, 161, 55));
    p.drawRect(QRectF(253, 865, 161, 55));
    // The ball on the centre spot.
    QRadialGradient ball(QPointF(320, 465), 60);
    ball.setColorAt(0, Qt::white);
    ball.setColorAt(1, QColor(0xc8, 0xcc, 0xd2));
    p.setPen(QPen(QColor(0x20, 0x20, 0x20), 3));
    p.setBrush(ball);
    p.drawEllipse(QPointF(333.5, 480), 44, 44);
    p.setBrush(QColor(0x20, 0x20, 0x20));
    QPolygonF patch;
    for (int i = 0; i < 5; ++i) {
        // The angles step by 72 degrees from -90, so the pentagon has a vertex straight up; they
        // are converted to radians for cos and sin.
        const qreal a = (i * 72 - 90) * 3.14159265 / 180;
        patch << QPointF(333.5 + 15 * std::cos(a), 480 + 15 * std::sin(a));
    }
    p.drawPolygon(patch);
    // Title plate.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x10, 0x16, 0x22, 215));
    p.drawRoundedRect(QRectF(60, 590, 547, 200), 18, 18);
    p.setPen(Qt::white);
    p.setFont(Font(72));
    p.drawText(QRectF(60, 600, 547, 100), Qt::AlignCenter, QStringLiteral("Kickwright"));
    p.setPen(kLit);
    p.setFont(Font(24, false));
    p.drawText(QRectF(60, 695, 547, 40), Qt::AlignCenter,
               QStringLiteral("controller scripts for the Brixom adapter"));
    p.setPen(QColor(0xc8, 0xd2, 0xe0));
    p.setFont(Font(20, false));
    p.drawText(QRectF(60, 738, 547, 36), Qt::AlignCenter, footer);
    p.restore();
}

}  // namespace kw::gui
