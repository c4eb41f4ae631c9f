#include "app/focus_frame.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QPainter>
#include <QProxyStyle>
#include <QStyleOption>
#include <QWidget>
#include <cmath>

namespace kw::gui {

namespace {

const QColor kInk(0x1d, 0x24, 0x33);

// The relative luminance of a colour, 0 for black to 1 for white.
double Luminance(QColor c) {
    auto linear = [](double v) {
        return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(c.redF()) + 0.7152 * linear(c.greenF()) + 0.0722 * linear(c.blueF());
}

// The contrast ratio of two colours, 1 for equal ones to 21 for black on white.
double Contrast(QColor a, QColor b) {
    const double la = Luminance(a);
    const double lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// Whether a style option is that of a widget that shows the keyboard's focus.
bool ShowsFocus(const QStyleOption* option) {
    return (option->state & QStyle::State_HasFocus) &&
           (option->state & QStyle::State_KeyboardFocusChange);
}

// Lists and script editors: scroll areas reached with Tab, framed by the frame that shows their
// focus.
bool FramedByFocus(const QWidget* w) {
    return qobject_cast<const QAbstractScrollArea*>(w) && (w->focusPolicy() & Qt::TabFocus);
}

// The colour that a row of a list is painted in, as the base style paints it: the selection's
// colour on a selected row, the list's on any other; in the colours of a list that is disabled,
// or in a window that is not the active one.
QColor RowColor(const QStyleOption& option, const QWidget* w) {
    QPalette::ColorGroup group = QPalette::Normal;
    if (!(w ? w->isEnabled() : bool(option.state & QStyle::State_Enabled)))
        group = QPalette::Disabled;
    else if (!(option.state & QStyle::State_Active))
        group = QPalette::Inactive;
    return option.palette.color(
        group, option.state & QStyle::State_Selected ? QPalette::Highlight : QPalette::Base);
}

// The frame as the base style draws a frame around a text field or a button face: the frame
// of the focus goes inside it.
constexpr int kFaceEdge = 1;

// Paints with `draw` a control whose face fills `rect`; when it shows the focus, then the focus
// frame just inside the face's edge, in the colour for the face as painted: the base style paints
// a face lighter than its palette's colour, or as a gradient (the look is painted once more on an
// image of its own for that). `face` where the painting leaves the frame's place transparent.
template <typename Draw>
void PaintWithFrame(QPainter* p, const QRect& rect, bool focused, QColor face, Draw draw) {
    draw(p);
    if (!focused) return;
    const QRect frame = rect.adjusted(kFaceEdge, kFaceEdge, -kFaceEdge, -kFaceEdge);
    const qreal ratio = p->device() ? p->device()->devicePixelRatioF() : 1.0;
    QImage look(rect.size() * ratio, QImage::Format_ARGB32_Premultiplied);
    look.setDevicePixelRatio(ratio);
    look.fill(Qt::transparent);
    {
        QPainter onLook(&look);
        onLook.translate(-rect.topLeft());
        draw(&onLook);
    }
    const QColor painted = ColorUnderFrame(look, frame.translated(-rect.topLeft()));
    DrawFocusFrame(*p, frame, painted.isValid() ? painted : face);
}

class FrameStyle : public QProxyStyle {
public:
    explicit FrameStyle(QStyle* base) : QProxyStyle(base) {}

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* p,
                       const QWidget* w) const override {
        switch (element) {
            case PE_FrameFocusRect:
                // The current row of a list (the other widgets draw the frame themselves), along
                // its edge, on the row's own colour: the selection's on a selected (or marked)
                // row, the list's on a plain one.
                if (!(option->state & State_KeyboardFocusChange)) return;
                DrawFocusFrame(*p, option->rect, RowColor(*option, w));
                return;
            case PE_PanelLineEdit:
                PaintWithFrame(
                    p, option->rect, ShowsFocus(option), option->palette.color(QPalette::Base),
                    [&](QPainter* on) { QProxyStyle::drawPrimitive(element, option, on, w); });
                return;
            default: break;
        }
        QProxyStyle::drawPrimitive(element, option, p, w);
    }

    void drawControl(ControlElement element, const QStyleOption* option, QPainter* p,
                     const QWidget* w) const override {
        switch (element) {
            case CE_PushButton:
            case CE_CheckBox:
            case CE_RadioButton: {
                const auto* button = qstyleoption_cast<const QStyleOptionButton*>(option);
                if (!button || !ShowsFocus(option)) break;
                // The base style's own sign of the focus makes way for the frame.
                QStyleOptionButton plain = *button;
                plain.state &= ~State_HasFocus;
                auto draw = [&](QPainter* on) { QProxyStyle::drawControl(element, &plain, on, w); };
                if (element == CE_PushButton) {
                    PaintWithFrame(p, option->rect, true, option->palette.color(QPalette::Button),
                                   draw);
                } else {
                    // Around the text, on the background the control stands on.
                    draw(p);
                    DrawFocusFrame(*p, labelFrame(element, plain, w),
                                   option->palette.color(QPalette::Window));
                }
                return;
            }
            case CE_ShapedFrame:
                QProxyStyle::drawControl(element, option, p, w);
                if (FramedByFocus(w) && ShowsFocus(option))
                    DrawFocusFrame(*p, option->rect, option->palette.color(QPalette::Base));
                return;
            default: break;
        }
        QProxyStyle::drawControl(element, option, p, w);
    }

    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* p,
                            const QWidget* w) const override {
        auto draw = [&](QPainter* on) { QProxyStyle::drawComplexControl(control, option, on, w); };
        if (control != CC_ComboBox) return draw(p);
        const auto* combo = qstyleoption_cast<const QStyleOptionComboBox*>(option);
        const QPalette::ColorRole face =
            combo && combo->editable ? QPalette::Base : QPalette::Button;
        PaintWithFrame(p, option->rect, ShowsFocus(option), option->palette.color(face), draw);
    }

    int pixelMetric(PixelMetric metric, const QStyleOption* option,
                    const QWidget* w) const override {
        // A framed list or editor keeps room for the whole frame around its view.
        if (metric == PM_DefaultFrameWidth && FramedByFocus(w)) return kFocusFrameWidth;
        // A list's text keeps clear of its row's frame.
        if (metric == PM_FocusFrameHMargin && qobject_cast<const QAbstractItemView*>(w))
            return kFocusFrameWidth + kFocusFrameGap - 1;
        return QProxyStyle::pixelMetric(metric, option, w);
    }

    QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& contents,
                           const QWidget* w) const override {
        QSize size = QProxyStyle::sizeFromContents(type, option, contents, w);
        // Rows, check boxes and radio buttons are high enough for the frame above and below
        // their text, a pixel clear of it.
        const int room = 2 * (kFocusFrameWidth + 1);
        if (type == CT_ItemViewItem && qobject_cast<const QAbstractItemView*>(w))
            size.rheight() += room;
        if (type == CT_CheckBox || type == CT_RadioButton)
            size.rheight() = std::max(size.height(), contents.height() + room);
        return size;
    }

private:
    // Where a check box or a radio button draws the frame: around its text, from its top to its
    // bottom.
    QRect labelFrame(ControlElement element, const QStyleOptionButton& option,
                     const QWidget* w) const {
        const SubElement contents =
            element == CE_CheckBox ? SE_CheckBoxContents : SE_RadioButtonContents;
        const QRect room = subElementRect(contents, &option, w);
        QRect text = itemTextRect(option.fontMetrics, room,
                                  Qt::AlignLeft | Qt::AlignVCenter | Qt::TextShowMnemonic,
                                  option.state & State_Enabled, option.text);
        if (option.text.isEmpty()) text = subElementRect(contents, &option, w);
        const int side = kFocusFrameWidth + kFocusFrameGap;
        const QRect frame(QPoint(text.left() - side, option.rect.top()),
                          QPoint(text.right() + side, option.rect.bottom()));
        return frame.intersected(option.rect);
    }
};

}  // namespace

QColor FocusFrameColor(QColor background) {
    const QColor white(Qt::white);
    return Contrast(kInk, background) >= Contrast(white, background) ? kInk : white;
}

QColor ColorUnderFrame(const QImage& image, const QRect& rect) {
    const qreal ratio = image.devicePixelRatio();
    const QRect band(qRound(rect.left() * ratio), qRound(rect.top() * ratio),
                     qRound(rect.width() * ratio), qRound(rect.height() * ratio));
    const int side = qRound((kFocusFrameWidth + kFocusFrameGap) * ratio);
    const QRect inner = band.adjusted(side, side, -side, -side);
    double r = 0, g = 0, b = 0, weight = 0;
    const QRect within = band.intersected(image.rect());
    for (int y = within.top(); y <= within.bottom(); ++y)
        for (int x = within.left(); x <= within.right(); ++x) {
            if (inner.contains(x, y)) continue;
            const QColor c = image.pixelColor(x, y);
            r += c.redF() * c.alphaF();
            g += c.greenF() * c.alphaF();
            b += c.blueF() * c.alphaF();
            weight += c.alphaF();
        }
    if (weight < 1) return QColor();
    return QColor::fromRgbF(float(r / weight), float(g / weight), float(b / weight));
}

bool ShowsFocus(const QWidget* w) {
    return w->hasFocus() && w->window()->testAttribute(Qt::WA_KeyboardFocusChange);
}

void DrawFocusFrame(QPainter& p, const QRect& rect, QColor background) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(FocusFrameColor(background), kFocusFrameWidth));
    const qreal half = kFocusFrameWidth / 2.0;
    p.drawRoundedRect(QRectF(rect).adjusted(half, half, -half, -half), 3, 3);
    p.restore();
}

QStyle* FocusStyle(QStyle* base) { return new FrameStyle(base); }

}  // namespace kw::gui
