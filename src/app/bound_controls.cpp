#include "app/bound_controls.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFocusEvent>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStackedWidget>
#include <QStyleOptionComboBox>
#include <QVBoxLayout>
#include <algorithm>
#include <map>

#include "app/flow_layout.h"
#include "app/focus_frame.h"
#include "app/late_parts.h"
#include "app/picture_store.h"
#include "app/pictures.h"
#include "data/controls.h"
#include "data/layout.h"
#include "data/lists.h"

namespace kw::gui {

QColor FromColorRef(std::uint32_t c) { return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF); }

QString RoleText(const Control& c) { return QString::fromStdString(RoleLabel(c)); }

QString CaptionOrRole(const Control& c) { return QString::fromStdString(ControlLabel(c)); }

namespace {

QStringList ToQt(const LineList& lines) {
    QStringList out;
    out.reserve(static_cast<int>(lines.size()));
    for (const std::string& line : lines) out << QString::fromStdString(line);
    return out;
}

bool InRange(const Control& c) { return c.itemIndex >= 0 && c.itemIndex < c.count(); }

// Paints a widget's background roles in the control's colour, with black text; `shown` keeps the
// colour last painted so that an unchanged colour costs nothing.
void Tint(QWidget* w, std::uint32_t& shown, std::uint32_t color,
          std::initializer_list<QPalette::ColorRole> backgrounds, QPalette::ColorRole text) {
    if (shown == color) return;
    shown = color;
    QPalette pal = w->palette();
    for (QPalette::ColorRole role : backgrounds) pal.setColor(role, FromColorRef(color));
    pal.setColor(text, Qt::black);
    w->setPalette(pal);
}

// The tint of the colour menu item with this caption, for its icon.
QColor MenuItemColor(const std::string& caption) {
    for (const data::LitColor& c : data::kLitColors)
        if (c.name == caption) return FromColorRef(c.tint);
    return QColor();
}

// The frame that shows which control has the keyboard's focus, along the inside of `frame`, in
// the colour that stands out on `background`. It is drawn when the style draws the focus of its
// own widgets: once the window shows the keyboard's focus (the main window does from its first
// showing).
void FocusFrame(QWidget* w, const QRect& frame, QColor background) {
    if (!ShowsFocus(w)) return;
    QPainter p(w);
    DrawFocusFrame(p, frame, background);
}

// The room a text keeps beside the focus frame on either side.
constexpr int kFrameSide = kFocusFrameWidth + kFocusFrameGap;

// A control drawn by the program that a click works, reached with Tab; the mouse does not move
// the focus to it, as before.
void TakesTabFocus(QWidget* w) { w->setFocusPolicy(Qt::TabFocus); }

// Hands the key presses of the widgets it watches to a function, which takes a key by returning
// true.
class KeyPresses : public QObject {
public:
    using Take = std::function<bool(QObject* watched, const QKeyEvent& key)>;
    KeyPresses(QObject* parent, Take take) : QObject(parent), take_(std::move(take)) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::KeyPress && take_(watched, *static_cast<QKeyEvent*>(event)))
            return true;
        return QObject::eventFilter(watched, event);
    }

private:
    Take take_;
};

// Enter and Return click a button that has the focus, as Space does.
bool ClickOnEnter(QObject* watched, const QKeyEvent& key) {
    if ((key.key() != Qt::Key_Return && key.key() != Qt::Key_Enter) ||
        (key.modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
        return false;
    auto* button = qobject_cast<QAbstractButton*>(watched);
    if (!button) return false;
    button->click();
    return true;
}

// Where a key moves to along a row of `count` choices from place `from`: the one before or after
// (Left and Right, and Up and Down too where `upDown`), the first or the last (Home and End),
// staying put at either end; -1 for any other key.
int StepAlong(const QKeyEvent& key, int from, int count, bool upDown) {
    if ((key.modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) return -1;
    int to = -1;
    switch (key.key()) {
        case Qt::Key_Up:
            if (!upDown) return -1;
            [[fallthrough]];
        case Qt::Key_Left: to = from - 1; break;
        case Qt::Key_Down:
            if (!upDown) return -1;
            [[fallthrough]];
        case Qt::Key_Right: to = from + 1; break;
        case Qt::Key_Home: to = 0; break;
        case Qt::Key_End: to = count - 1; break;
        default: return -1;
    }
    return std::clamp(to, 0, std::max(count - 1, 0));
}

bool ClickedByEvents(const Control& c) {
    return !c.handler(Event::Click).empty() || !c.handler(Event::MouseDown).empty();
}

QIcon SwatchIcon(QColor color) {
    QPixmap pixmap(14, 14);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QColor(0x30, 0x35, 0x40));
    p.setBrush(color);
    p.drawRoundedRect(QRectF(0.5, 0.5, 13, 13), 3, 3);
    return QIcon(pixmap);
}

// --- list combos, combos and paddle combos ---------------------------------------------------

// The width of a combo box that shows the longest of `items` whole, and never less than a
// common width that keeps the columns even. Many combos share an item list; each list is
// measured once.
int FittingWidth(const QComboBox& box, const LineList& items) {
    const int common = items.size() <= 2 ? 90 : 190;
    static std::map<LineList, int> measured;  // widest item text in pixels
    auto it = measured.find(items);
    if (it == measured.end()) {
        const QFontMetrics metrics(box.font());
        int widest = 0;
        for (const std::string& item : items)
            widest = std::max(widest, metrics.horizontalAdvance(QString::fromStdString(item)));
        it = measured.emplace(items, widest).first;
    }
    QStyleOptionComboBox option;
    option.initFrom(&box);
    const QSize needed = box.style()->sizeFromContents(
        QStyle::CT_ComboBox, &option, QSize(it->second, box.fontMetrics().height()), &box);
    return std::max(common, needed.width());
}

// A combo box of text items whose width the view sets. Once the width is set, its size hints are
// the ones QComboBox gives such a box, without measuring every item for a width that is fixed
// anyway: the height does not depend on the items.
class TextComboBox : public QComboBox {
public:
    using QComboBox::QComboBox;
    QSize sizeHint() const override {
        if (minimumWidth() != maximumWidth()) return QComboBox::sizeHint();  // not set yet
        return {minimumWidth(), hintHeight()};
    }
    QSize minimumSizeHint() const override {
        if (minimumWidth() != maximumWidth()) return QComboBox::minimumSizeHint();
        return sizeHint();
    }

protected:
    void changeEvent(QEvent* event) override {
        if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
            height_ = -1;
        QComboBox::changeEvent(event);
    }

private:
    int hintHeight() const {
        if (height_ < 0) {
            QStyleOptionComboBox option;
            initStyleOption(&option);
            const int text = std::max(qCeil(QFontMetricsF(fontMetrics()).height()), 14) + 2;
            height_ = style()
                          ->sizeFromContents(QStyle::CT_ComboBox, &option, QSize(0, text), this)
                          .height();
        }
        return height_;
    }
    mutable int height_ = -1;
};

class ComboView : public BoundControl {
public:
    ComboView(Control& c, Dispatcher& d, QWidget* parent)
        : BoundControl(c, d, new TextComboBox(parent)), box_(static_cast<QComboBox*>(widget_)) {
        box_->setFocusPolicy(Qt::StrongFocus);
        // The width is set from the items (refreshValue): the combo's own size hint would
        // measure every item of every combo again.
        box_->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        box_->setMaxVisibleItems(20);
        QObject::connect(box_, &QComboBox::activated, this, [this](int index) {
            act([&](Session& s) { s.select(control_, index); });
        });
        watch(box_);
    }

protected:
    void refreshValue() override {
        QSignalBlocker block(box_);
        if (items_ != control_.items) {
            box_->clear();
            box_->addItems(ToQt(control_.items));
            items_ = control_.items;
            box_->setFixedWidth(FittingWidth(*box_, items_));
        }
        const int index = InRange(control_) ? control_.itemIndex : -1;
        if (box_->currentIndex() != index) box_->setCurrentIndex(index);
        // A list combo with no selection may still show a text.
        if (control_.kind == Kind::ListCombo && index < 0 &&
            box_->placeholderText().toStdString() != control_.shownText)
            box_->setPlaceholderText(QString::fromStdString(control_.shownText));
        if (control_.kind != Kind::Combo)
            Tint(box_, color_, control_.color, {QPalette::Button, QPalette::Base},
                 QPalette::ButtonText);
    }

private:
    QComboBox* box_;
    LineList items_{std::string("\x01")};  // no list the model holds: the first refresh fills
    std::uint32_t color_ = 0xFFFFFFFF;
};

// --- colour combos: the seven colours with their swatches -------------------------------------

class ColorComboView : public BoundControl {
public:
    ColorComboView(Control& c, Dispatcher& d, QWidget* parent)
        : BoundControl(c, d, new QComboBox(parent)), box_(static_cast<QComboBox*>(widget_)) {
        // Index k lights the colour of the k-th colour statement; the colours are named as the
        // colour menu names them. The model's item texts (which the scripts print) stay as they
        // are; only the view names them.
        box_->setFocusPolicy(Qt::StrongFocus);
        box_->setFixedWidth(110);
        for (const data::LitColor& color : data::kLitColors)
            box_->addItem(
                SwatchIcon(FromColorRef(color.tint)),
                QString::fromLatin1(color.name.data(), static_cast<qsizetype>(color.name.size())));
        QObject::connect(box_, &QComboBox::activated, this, [this](int index) {
            act([&](Session& s) { s.select(control_, index); });
        });
        watch(box_);
    }

protected:
    void refreshValue() override {
        // No selection is read by the scripts as the first colour, and shown as it.
        const int index =
            control_.itemIndex >= 0 && control_.itemIndex < box_->count() ? control_.itemIndex : 0;
        if (box_->currentIndex() != index) {
            QSignalBlocker block(box_);
            box_->setCurrentIndex(index);
        }
    }

private:
    QComboBox* box_;
};

// --- LED switches: a round lamp and its caption ----------------------------------------------

class LedLamp : public QWidget {
public:
    LedLamp(const Control& c, QWidget* parent) : QWidget(parent), c_(c) {
        setCursor(Qt::PointingHandCursor);
        setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
        TakesTabFocus(this);
    }
    // The caption keeps room for the focus frame around it.
    QSize sizeHint() const override {
        const QFontMetrics fm(font());
        const QString caption = CaptionOrRole(c_);
        return {kText + fm.horizontalAdvance(caption) + kFrameSide,
                std::max(kLamp + 4, fm.height() + 2 * (kFocusFrameWidth + 1))};
    }
    QSize minimumSizeHint() const override { return sizeHint(); }

    // What the lamp shows; repaints when it changed.
    void sync() {
        const State now{c_.ledValue, c_.enabled, CaptionOrRole(c_)};
        if (now.lit != shown_.lit || now.enabled != shown_.enabled ||
            now.caption != shown_.caption) {
            if (now.caption != shown_.caption) updateGeometry();
            shown_ = now;
            update();
        }
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const QPointF centre(kLamp / 2.0 + 2, height() / 2.0);
        const bool lit = c_.ledValue;
        const bool enabled = isEnabled();
        QColor on(0x2e, 0xd1, 0x4f);
        QColor off(0x3f, 0x4a, 0x3f);
        if (!enabled) {
            on = QColor(0x9c, 0xc8, 0xa4);
            off = QColor(0xc4, 0xc8, 0xcc);
        }
        const QColor body = lit ? on : off;
        if (lit && enabled) {
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(on.red(), on.green(), on.blue(), 70));
            p.drawEllipse(centre, kLamp / 2.0 + 2.5, kLamp / 2.0 + 2.5);
        }
        QRadialGradient g(centre - QPointF(3, 3), kLamp * 0.8);
        g.setColorAt(0, body.lighter(lit ? 175 : 135));
        g.setColorAt(1, body.darker(lit ? 125 : 110));
        p.setPen(QPen(enabled ? QColor(0x1b, 0x20, 0x1b) : QColor(0x9a, 0x9e, 0xa4), 1));
        p.setBrush(g);
        p.drawEllipse(centre, kLamp / 2.0, kLamp / 2.0);
        p.setPen(
            palette().color(enabled ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
        const QString caption = CaptionOrRole(c_);
        p.drawText(QRect(kText, 0, width() - kText, height()), Qt::AlignVCenter | Qt::AlignLeft,
                   caption);
        p.end();
        // Around the caption, clear of the lamp.
        const int right =
            std::min(kText + fontMetrics().horizontalAdvance(caption) + kFrameSide, width());
        FocusFrame(this, QRect(kText - kFrameSide, 0, right - kText + kFrameSide, height()),
                   palette().color(QPalette::Window));
    }

private:
    static constexpr int kLamp = 16;
    static constexpr int kText = kLamp + 12;  // where the caption starts
    struct State {
        bool lit = false;
        bool enabled = true;
        QString caption;
    };
    const Control& c_;
    State shown_{false, true, QStringLiteral("\x01")};
};

// A control drawn by a widget of its own that repaints from the control when its look changed
// (LED lamps, pictures); it takes the left mouse button itself.
template <typename Painted>
class PaintedView : public BoundControl {
public:
    PaintedView(Control& c, Dispatcher& d, QWidget* parent)
        : BoundControl(c, d, new Painted(c, parent)), view_(static_cast<Painted*>(widget_)) {
        watch(view_);
    }

protected:
    bool takesLeftMouse() const override { return true; }
    bool clickedByKeys() const override {
        return control_.kind == Kind::Led || ClickedByEvents(control_);
    }
    void refreshValue() override { view_->sync(); }

private:
    Painted* view_;
};

// --- check boxes -----------------------------------------------------------------------------

class CheckView : public BoundControl {
public:
    CheckView(Control& c, Dispatcher& d, QWidget* parent)
        : BoundControl(c, d, new QCheckBox(parent)), box_(static_cast<QCheckBox*>(widget_)) {
        QObject::connect(box_, &QCheckBox::clicked, this,
                         [this] { act([&](Session& s) { s.click(control_); }); });
        watch(box_);
    }

protected:
    bool clickedByKeys() const override { return true; }
    void keyClick() override { box_->click(); }
    void refreshValue() override {
        QSignalBlocker block(box_);
        if (box_->isChecked() != control_.checked) box_->setChecked(control_.checked);
        const QString caption = CaptionOrRole(control_);
        if (box_->text() != caption) box_->setText(caption);
    }

private:
    QCheckBox* box_;
};

// --- edits -----------------------------------------------------------------------------------

// Each key the user types goes to the model at once. A number field whose text is not a number
// says so once, when the user leaves it or presses Enter, naming the field and the number it
// shows again.
class EditView : public BoundControl {
public:
    EditView(Control& c, Dispatcher& d, QWidget* parent)
        : BoundControl(c, d, new QLineEdit(parent)), edit_(static_cast<QLineEdit*>(widget_)) {
        edit_->setMaximumWidth(90);
        edit_->setAlignment(Qt::AlignCenter);
        QObject::connect(edit_, &QLineEdit::textEdited, this, [this](const QString& text) {
            act([&](Session& s) { s.typing(control_, text.toStdString()); });
        });
        QObject::connect(edit_, &QLineEdit::returnPressed, this, [this] { finish(); });
        watch(edit_);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::FocusOut) {
            const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
            // Not while a menu opens or another window is used: the user is not done yet. The
            // box waits until the focus has moved on.
            if (reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason)
                QMetaObject::invokeMethod(
                    this, [this] { finish(); }, Qt::QueuedConnection);
        }
        return BoundControl::eventFilter(watched, event);
    }

    void refreshValue() override {
        const QString text = QString::fromStdString(control_.text);
        if (edit_->text() != text) {
            QSignalBlocker block(edit_);
            const int cursor = edit_->cursorPosition();
            edit_->setText(text);
            edit_->setCursorPosition(std::min(cursor, static_cast<int>(text.size())));
        }
        Tint(edit_, color_, control_.color, {QPalette::Base}, QPalette::Text);
    }

private:
    void finish() {
        act([&](Session& s) { s.finishEdit(control_); });
    }

    QLineEdit* edit_;
    std::uint32_t color_ = 0xFFFFFFFF;
};

// --- radio groups ----------------------------------------------------------------------------

// A group's buttons stand in the Tab order where the group stands. The checked one (the first
// while none is) is the group's one Tab stop; the arrow keys move to the button before or after
// it and check it, Home and End to the first and the last, and Space, Enter and Return check the
// focused one: each as a click on that button, which picks it in the model.
class RadioView : public BoundControl {
public:
    RadioView(Control& c, Dispatcher& d, QWidget* parent)
        : BoundControl(c, d, new QGroupBox(parent)), box_(static_cast<QGroupBox*>(widget_)) {
        auto* layout = new QHBoxLayout(box_);
        layout->setContentsMargins(8, 4, 8, 4);
        buttons_ = new QButtonGroup(box_);
        buttonKeys_ = new KeyPresses(this, [this](QObject* watched, const QKeyEvent& key) {
            return ClickOnEnter(watched, key) || moveKey(watched, key);
        });
        buttons_->setExclusive(false);  // the model may hold no selection
        QObject::connect(buttons_, &QButtonGroup::idClicked, this, [this](int index) {
            act([&](Session& s) { s.select(control_, index); });
        });
        layout->addStretch();
        watch(box_);
        makeButtons();
    }

protected:
    void refreshValue() override {
        const QString title = CaptionOrRole(control_);
        if (box_->title() != title) box_->setTitle(title);
        if (items_ != control_.items) makeButtons();
        for (QAbstractButton* b : buttons_->buttons()) {
            QSignalBlocker block(b);
            b->setChecked(buttons_->id(b) == control_.itemIndex);
        }
        setTabStop();
    }
    bool eventFilter(QObject* watched, QEvent* event) override {
        // Qt makes a button that takes the focus its group's Tab stop, also one the mouse
        // pressed without checking it: once the focus has left it, the checked one is again.
        if (event->type() == QEvent::FocusOut && watched != box_) setTabStop();
        return BoundControl::eventFilter(watched, event);
    }

private:
    void setTabStop() {
        const int stop = InRange(control_) ? control_.itemIndex : 0;
        for (QAbstractButton* b : buttons_->buttons())
            b->setFocusPolicy(buttons_->id(b) == stop ? Qt::StrongFocus : Qt::ClickFocus);
    }

    // A button per item, made with the group so that they follow the controls made before it
    // in the Tab order.
    void makeButtons() {
        for (QAbstractButton* b : buttons_->buttons()) delete b;
        auto* layout = static_cast<QHBoxLayout*>(box_->layout());
        int id = 0;
        for (const std::string& item : control_.items) {
            auto* radio = new QRadioButton(QString::fromStdString(item), box_);
            buttons_->addButton(radio, id);
            layout->insertWidget(id++, radio);
            watch(radio);
            radio->installEventFilter(buttonKeys_);
        }
        items_ = control_.items;
    }

    // An arrow key, Home or End on a button: true when it is the group's.
    bool moveKey(QObject* watched, const QKeyEvent& key) {
        auto* from = qobject_cast<QAbstractButton*>(watched);
        const int at = from ? buttons_->id(from) : -1;
        if (at < 0) return false;
        const int to = StepAlong(key, at, static_cast<int>(buttons_->buttons().size()), true);
        if (to < 0) return false;
        QAbstractButton* target = buttons_->button(to);
        if (to == at || !target) return true;
        target->click();
        // The focus goes with the check, once the model has taken it.
        if (target->isChecked())
            target->setFocus(to < at ? Qt::BacktabFocusReason : Qt::TabFocusReason);
        return true;
    }

    QGroupBox* box_;
    QButtonGroup* buttons_;
    QObject* buttonKeys_;
    LineList items_;
};

// --- images: a picture of the picture list by index ------------------------------------------

class PictureView : public QWidget {
public:
    PictureView(const Control& c, QWidget* parent) : QWidget(parent), c_(c) {
        natural_ = c.listIndex >= 0 ? ShownPictureSize(c.listIndex) : QSize(40, 40);
        QSize smallest = c.listIndex >= 0 ? SmallestPictureSize(c.listIndex) : natural_;
        if (c.listIndex >= 0 && data::PictureRole(c.listIndex).empty() &&
            !c.handler(Event::Click).empty())
            smallest = natural_ = QSize(210, 46);  // a decorative picture that works as a button
        // A lamp is round: its focus frame goes all round it, in room beside the picture, a
        // pixel clear of the lamp's glow.
        if (c.listIndex >= 0 && data::PictureRole(c.listIndex).starts_with("bank")) {
            margin_ = kFocusFrameWidth + 1;
            smallest = natural_ = natural_ + 2 * QSize(margin_, margin_);
        }
        // In a narrow room a picture that may scale down keeps its shape; a strip of buttons
        // keeps its height.
        keepsShape_ = smallest.height() < natural_.height();
        setMinimumSize(smallest);
        setMaximumSize(natural_);
        resize(natural_);
        if (keepsShape_) {
            QSizePolicy policy = sizePolicy();
            policy.setHeightForWidth(true);
            setSizePolicy(policy);
        }
        if (ClickedByEvents(c)) {
            setCursor(Qt::PointingHandCursor);
            TakesTabFocus(this);
        }
    }
    void sync() {
        if (shown_ != c_.listIndex) {
            shown_ = c_.listIndex;
            update();
        }
    }
    // Its picture's size, also where a layout may shrink it.
    QSize sizeHint() const override { return natural_; }
    int heightForWidth(int width) const override {
        return keepsShape_ ? qRound(qreal(natural_.height()) * width / natural_.width())
                           : QWidget::heightForWidth(width);
    }

protected:
    void paintEvent(QPaintEvent* event) override {
        paintPicture();
        // On the button face the picture draws there (a strip's faces, a banner's plates), past
        // the face's outline: the face's colour shows on either side of the frame. A lamp's goes
        // along the edge of the room around it.
        if (ShowsFocus(this)) {
            const int inset = margin_ > 0 ? 0 : kFaceInset + 2;
            const QRect frame = rect().adjusted(inset, inset, -inset, -inset);
            FocusFrame(this, frame, colorUnder(frame));
        }
        QWidget::paintEvent(event);
    }

private:
    // A strip's button faces stand this far inside its parts.
    static constexpr int kFaceInset = 2;
    static constexpr QColor kFace{0xf0, 0xa8, 0x1e};  // a decorative button's face

    // The colour of the picture under the focus frame at `frame`; a transparent click area
    // takes it from the picture it lies on.
    QColor colorUnder(const QRect& frame) {
        // A lamp's frame lies beside the picture, on what the view stands on.
        if (margin_ > 0) return palette().color(QPalette::Window);
        QColor color;
        if (c_.listIndex >= 0 && !data::PictureRole(c_.listIndex).empty())
            color = ColorUnderFrame(shownPicture(), frame);
        else if (c_.listIndex >= 0)
            color = kFace;
        else if (auto* base = dynamic_cast<PictureView*>(parentWidget()))
            color = base->colorUnder(frame.translated(pos()));
        return color.isValid() ? color : palette().color(QPalette::Window);
    }

    void paintPicture() {
        if (c_.listIndex < 0) return;  // a transparent click area
        QPainter p(this);
        if (!data::PictureRole(c_.listIndex).empty()) {
            p.drawImage(margin_, margin_, shownPicture());
            return;
        }
        // A decorative picture that works as a button shows what it does.
        if (c_.handler(Event::Click).empty()) return;
        p.setRenderHint(QPainter::Antialiasing);
        QLinearGradient g(0, 0, 0, height());
        g.setColorAt(0, QColor(0xff, 0xd8, 0x5c));
        g.setColorAt(1, kFace);
        p.setPen(QPen(QColor(0x6b, 0x4a, 0x08), 1));
        p.setBrush(g);
        p.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 8, 8);
        QFont f = font();
        f.setBold(true);
        p.setFont(f);
        p.setPen(QColor(0x1d, 0x24, 0x33));
        p.drawText(rect().adjusted(6, 0, -6, 0), Qt::AlignCenter | Qt::TextWordWrap,
                   RoleText(c_).toUpper());
    }

    // The picture at the size it is shown: its own size as the build drew it, or drawn at the
    // size a narrow room gave it, kept while that size is shown.
    QImage shownPicture() {
        const QSize at = QSize(width(), keepsShape_ ? heightForWidth(width()) : height()) -
                         2 * QSize(margin_, margin_);
        const qreal ratio = devicePixelRatioF();
        if (at == natural_) return Picture(c_.listIndex, at, ratio);
        if (scaledIndex_ != c_.listIndex || scaled_.deviceIndependentSize().toSize() != at ||
            scaled_.devicePixelRatio() != ratio) {
            scaled_ = DrawPicture(c_.listIndex, at, ratio);
            scaledIndex_ = c_.listIndex;
        }
        return scaled_;
    }

    const Control& c_;
    int shown_ = -2;
    QSize natural_;
    bool keepsShape_ = false;  // scales down keeping its shape rather than narrowing
    int margin_ = 0;           // room for the focus frame around the picture (a lamp's)
    QImage scaled_;
    int scaledIndex_ = -1;
};

// --- labels ----------------------------------------------------------------------------------

// A label that shows the keyboard's focus. It stands on what its parent paints, a style sheet's
// gradient maybe: its text colour, which is read on that, tells a light background from a dark.
class FocusLabel : public QLabel {
public:
    using QLabel::QLabel;

protected:
    void paintEvent(QPaintEvent* event) override {
        QLabel::paintEvent(event);
        FocusFrame(this, rect(), FocusFrameColor(palette().color(foregroundRole())));
    }
};

class LabelView : public BoundControl {
public:
    LabelView(Control& c, Dispatcher& d, QWidget* parent)
        : BoundControl(c, d, new FocusLabel(parent)), label_(static_cast<QLabel*>(widget_)) {
        if (bound(Event::Click)) {
            label_->setCursor(Qt::PointingHandCursor);
            label_->setProperty("clickable", true);
            TakesTabFocus(label_);
            // Room for the focus frame around the text.
            label_->setContentsMargins(kFrameSide, kFocusFrameWidth + 1, kFrameSide,
                                       kFocusFrameWidth + 1);
        }
        watch(label_);
    }

protected:
    bool takesLeftMouse() const override { return true; }
    bool clickedByKeys() const override { return bound(Event::Click); }
    void refreshValue() override {
        const QString caption = QString::fromStdString(control_.caption);
        if (label_->text() != caption) label_->setText(caption);
    }

private:
    QLabel* label_;
};

// --- panels: a coloured area that may hold other controls -------------------------------------

class PanelView : public BoundControl {
public:
    PanelView(Control& c, Dispatcher& d, QWidget* parent)
        : BoundControl(c, d, new QFrame(parent)), frame_(static_cast<QFrame*>(widget_)) {
        frame_->setAutoFillBackground(true);
        watch(frame_);
    }

protected:
    void refreshValue() override {
        Tint(frame_, color_, control_.color, {QPalette::Window}, QPalette::WindowText);
    }

private:
    QFrame* frame_;
    std::uint32_t color_ = 0xFFFFFFFF;
};

// --- text lists with a selected flag per item -------------------------------------------------

class TextListView : public BoundControl {
public:
    TextListView(Control& c, Dispatcher& d, QWidget* parent)
        : BoundControl(c, d, new QListWidget(parent)), list_(static_cast<QListWidget*>(widget_)) {
        // A list that marks what is in use shows the marks that code sets: the user's keys and
        // clicks move its current row only. In the other lists the user selects rows.
        list_->setSelectionMode(c.marksInUse ? QAbstractItemView::NoSelection
                                             : QAbstractItemView::ExtendedSelection);
        list_->setUniformItemSizes(true);
        list_->setMinimumSize(250, 160);
        // The user's selection and current row go to the model; the view then shows the model's.
        auto sync = [this] {
            std::vector<bool> selected(control_.items.size(), false);
            for (QListWidgetItem* item : list_->selectedItems()) {
                const int row = list_->row(item);
                if (row >= 0 && row < static_cast<int>(selected.size())) selected[row] = true;
            }
            const int current = list_->currentRow();
            act([&](Session& s) { s.selectRows(control_, std::move(selected), current); });
        };
        QObject::connect(list_, &QListWidget::itemSelectionChanged, this, sync);
        QObject::connect(list_, &QListWidget::currentRowChanged, this, sync);
        watch(list_);
        watch(list_->viewport());
    }

protected:
    // As in other lists, the row under the pointer becomes the current row (the one the copy
    // menu copies); the highlighted rows stay as they are.
    void beforeRightClick(QObject* watched, const QPoint& at) override {
        if (watched != list_->viewport()) return;
        const int row = list_->indexAt(at).row();
        if (row < 0 || row == control_.itemIndex) return;
        act([&](Session& s) { s.selectRows(control_, control_.selected, row); });
    }
    // The keyboard's menu opens at the current row, the one it acts on.
    QPoint menuAnchor() const override {
        QListWidgetItem* current = list_->currentItem();
        const QRect row = current ? list_->visualItemRect(current) : QRect();
        if (!list_->viewport()->rect().intersects(row)) return BoundControl::menuAnchor();
        return list_->viewport()->mapToGlobal(row.bottomLeft());
    }
    void refreshValue() override {
        QSignalBlocker block(list_);
        QSignalBlocker blockSelection(list_->selectionModel());
        if (items_ != control_.items) {
            list_->clear();
            list_->addItems(ToQt(control_.items));
            items_ = control_.items;
        }
        // Through the selection model, which also marks the rows of a list the user selects
        // nothing in.
        QItemSelectionModel* selection = list_->selectionModel();
        for (int row = 0; row < list_->count(); ++row) {
            const bool on =
                row < static_cast<int>(control_.selected.size()) && control_.selected[row];
            const QModelIndex index = list_->model()->index(row, 0);
            if (selection->isSelected(index) != on)
                selection->select(index,
                                  on ? QItemSelectionModel::Select : QItemSelectionModel::Deselect);
        }
        if (list_->currentRow() != control_.itemIndex) {
            list_->setCurrentRow(control_.itemIndex, QItemSelectionModel::NoUpdate);
        }
        list_->viewport()->update();
    }

private:
    QListWidget* list_;
    LineList items_;
};

// --- buttons ---------------------------------------------------------------------------------

bool IsGenerate(const Control& c) { return std::string_view(c.role).starts_with("generate"); }

class ButtonView : public BoundControl {
public:
    ButtonView(Control& c, Dispatcher& d, QWidget* parent)
        : BoundControl(c, d, new QPushButton(parent)), button_(static_cast<QPushButton*>(widget_)) {
        button_->setCursor(Qt::PointingHandCursor);
        if (IsGenerate(c)) {
            // The generate buttons stand out: gold, bold, taller.
            QPalette gold = button_->palette();
            gold.setColor(QPalette::Button, QColor(0xf2, 0xa9, 0x1c));
            gold.setColor(QPalette::ButtonText, QColor(0x1d, 0x24, 0x33));
            button_->setPalette(gold);
            QFont bold = button_->font();
            bold.setBold(true);
            button_->setFont(bold);
            button_->setMinimumSize(190, 38);
        }
        QObject::connect(button_, &QPushButton::clicked, this,
                         [this] { act([&](Session& s) { s.click(control_); }); });
        watch(button_);
    }

protected:
    bool clickedByKeys() const override { return true; }
    void keyClick() override { button_->click(); }
    void refreshValue() override {
        const QString caption = Caption();
        if (button_->text() != caption) button_->setText(caption);
    }

private:
    // Buttons drawn as pictures in other programs carry no caption; they say what they do.
    QString Caption() const {
        if (!control_.caption.empty()) return QString::fromStdString(control_.caption).trimmed();
        const std::string_view role = control_.role;
        if (role.starts_with("generate")) return QStringLiteral("GENERATE SCRIPT");
        if (role.starts_with("video tutorial")) return QStringLiteral("Watch tutorial");
        return RoleText(control_);
    }
    QPushButton* button_;
};

// --- the tabs of a page control -----------------------------------------------------------------

// The faces of a strip's tabs: at rest, under the pointer, and the open page's.
constexpr QColor kTabFace{0x2b, 0x34, 0x4a};
constexpr QColor kTabHover{0x3a, 0x46, 0x63};
constexpr QColor kTabOpen{0xff, 0xc8, 0x2e};

// A tab, which shows the keyboard's focus on its face.
class TabButton : public QPushButton {
public:
    TabButton(const QString& caption, QWidget* parent) : QPushButton(caption, parent) {}

protected:
    void paintEvent(QPaintEvent* event) override {
        QPushButton::paintEvent(event);
        const QColor face = isChecked() ? kTabOpen : underMouse() ? kTabHover : kTabFace;
        // Inside its face, which shows between the frame and the bar.
        FocusFrame(this, rect().adjusted(3, 3, -3, -3), face);
    }
};

// --- the status bar --------------------------------------------------------------------------

class StatusView : public BoundControl {
public:
    StatusView(Control& c, Dispatcher& d, QWidget* parent)
        : BoundControl(c, d, new QLabel(parent)), label_(static_cast<QLabel*>(widget_)) {
        label_->setContentsMargins(6, 0, 0, 0);
    }

protected:
    void refreshValue() override {
        const QString text = QString::fromStdString(control_.text);
        if (label_->text() != text) label_->setText(text);
    }

private:
    QLabel* label_;
};

}  // namespace

// --- the shared part: visibility, enabling, hints, focus and mouse ----------------------------

BoundControl::BoundControl(Control& control, Dispatcher& dispatcher, QWidget* widget)
    : QObject(widget), dispatcher_(dispatcher), control_(control), widget_(widget) {
    widget_->setObjectName(QString::fromStdString(control.name));
}

void BoundControl::addFollower(QWidget* follower) { followers_.emplace_back(follower); }

bool BoundControl::act(const std::function<void(Session&)>& action) {
    const bool ran = dispatcher_.act(action);
    if (!dispatcher_.closed()) {
        Dispatcher::Refreshing refreshing(dispatcher_);
        refresh();
    }
    return ran;
}

void BoundControl::refresh() {
    const bool visible = control_.visible;
    if (widget_->isHidden() == visible) widget_->setVisible(visible);
    const bool enabled = control_.enabled;
    if (widget_->testAttribute(Qt::WA_Disabled) == enabled) widget_->setEnabled(enabled);
    for (const QPointer<QWidget>& f : followers_) {
        if (!f) continue;
        if (f->isHidden() == visible) f->setVisible(visible);
        if (f->testAttribute(Qt::WA_Disabled) == enabled) f->setEnabled(enabled);
    }
    if (tooltip_ != control_.hint) {
        tooltip_ = control_.hint;
        widget_->setToolTip(QString::fromStdString(tooltip_));
    }
    if (placedByModel_) place();
    refreshValue();
}

void BoundControl::placeByModel(qreal scale) {
    placedByModel_ = true;
    placeScale_ = scale;
    place();
}

void BoundControl::place() {
    // The layout places a control of 40 x 22 pixels by its top left corner.
    const QPointF centre = QPointF(control_.left + 20, control_.top + 11) * placeScale_;
    const QPoint at = (centre - QPointF(widget_->width() / 2.0, widget_->height() / 2.0)).toPoint();
    if (widget_->pos() != at) widget_->move(at);
}

void BoundControl::watch(QObject* object) { object->installEventFilter(this); }

bool BoundControl::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
        case QEvent::FocusIn: {
            const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
            if (reason == Qt::PopupFocusReason) break;
            // The window's activation hands the focus back to the widget that had it, which the
            // session knows of; a widget clicked while the window was not active gets it only
            // now, and the session learns it as the user's move.
            if (reason == Qt::ActiveWindowFocusReason &&
                dispatcher_.session().focused() == &control_)
                break;
            // Qt moves the focus itself while the view shows the model (a page change gives it to
            // the page shown): the session learns that once the view is done.
            if (dispatcher_.busy())
                dispatcher_.focusLater(control_, qobject_cast<QWidget*>(watched));
            else
                act([&](Session& s) { s.focus(control_); });
            break;
        }
        case QEvent::Enter:
            dispatcher_.showHint(control_.hint);
            if (bound(Event::MouseEnter))
                act([&](Session& s) { s.mouse(control_, Event::MouseEnter); });
            break;
        case QEvent::Leave:
            dispatcher_.showHint("");
            if (bound(Event::MouseLeave))
                act([&](Session& s) { s.mouse(control_, Event::MouseLeave); });
            break;
        case QEvent::Wheel:
            // The wheel scrolls the page; it changes a choice only in the control that has the
            // focus.
            if (auto* w = qobject_cast<QWidget*>(watched);
                w && !w->hasFocus() &&
                (control_.kind == Kind::ListCombo || control_.kind == Kind::Combo ||
                 control_.kind == Kind::ColorCombo || control_.kind == Kind::PaddleCombo)) {
                event->ignore();
                return true;
            }
            break;
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick: {
            auto* mouse = static_cast<QMouseEvent*>(event);
            if (mouse->button() == Qt::RightButton) {
                if (control_.popupMenu.empty() && !bound(Event::MouseDown)) break;
                beforeRightClick(watched, mouse->position().toPoint());
                rightClick(mouse->globalPosition().toPoint());
                return true;
            }
            if (mouse->button() == Qt::LeftButton && takesLeftMouse()) {
                leftPressed_ = true;
                if (bound(Event::MouseDown))
                    act([&](Session& s) { s.mouse(control_, Event::MouseDown); });
                return true;
            }
            break;
        }
        case QEvent::MouseButtonRelease: {
            auto* mouse = static_cast<QMouseEvent*>(event);
            if (mouse->button() != Qt::LeftButton || !takesLeftMouse() || !leftPressed_) break;
            leftPressed_ = false;
            if (bound(Event::MouseUp)) act([&](Session& s) { s.mouse(control_, Event::MouseUp); });
            if (widget_->rect().contains(mouse->position().toPoint()))
                act([&](Session& s) { s.click(control_); });
            return true;
        }
        case QEvent::ContextMenu:
            if (!control_.popupMenu.empty() || bound(Event::MouseDown)) return true;
            break;
        case QEvent::KeyPress: {
            auto* key = static_cast<QKeyEvent*>(event);
            const Qt::KeyboardModifiers modifiers = key->modifiers() & ~Qt::KeypadModifier;
            const bool clickKey = key->key() == Qt::Key_Space || key->key() == Qt::Key_Return ||
                                  key->key() == Qt::Key_Enter;
            if (clickKey && !key->isAutoRepeat() && modifiers == Qt::NoModifier &&
                clickedByKeys() && watched == widget_) {
                keyClick();
                return true;
            }
            // The keyboard's right click: the menu key, or Shift+F10.
            const bool menuKey = (key->key() == Qt::Key_Menu && modifiers == Qt::NoModifier) ||
                                 (key->key() == Qt::Key_F10 && modifiers == Qt::ShiftModifier);
            if (menuKey && !control_.popupMenu.empty()) {
                rightClick(menuAnchor());
                return true;
            }
            break;
        }
        default: break;
    }
    return QObject::eventFilter(watched, event);
}

void BoundControl::keyClick() {
    if (bound(Event::MouseDown)) act([&](Session& s) { s.mouse(control_, Event::MouseDown); });
    if (bound(Event::MouseUp)) act([&](Session& s) { s.mouse(control_, Event::MouseUp); });
    act([&](Session& s) { s.click(control_); });
}

QPoint BoundControl::menuAnchor() const {
    return widget_->mapToGlobal(QPoint(0, widget_->height()));
}

void BoundControl::rightClick(const QPoint& globalPos) {
    act([&](Session& s) { s.rightClick(control_); });
    if (!control_.popupMenu.empty()) openPopupMenu(globalPos);
}

// The popup menu of the control: the model's menu items in their order; a pick is the user's
// action on the item.
void BoundControl::openPopupMenu(const QPoint& globalPos) {
    QMenu menu(widget_);
    std::vector<std::pair<QAction*, Control*>> actions;
    const bool colours = EqualsNoCase(control_.popupMenu, controls::window::ColourMenu);
    for (const auto& item : dispatcher_.model().controls()) {
        if (item->kind != Kind::MenuItem || !EqualsNoCase(item->parent, control_.popupMenu))
            continue;
        if (!item->visible) continue;
        QAction* action = menu.addAction(QString::fromStdString(item->caption));
        action->setEnabled(item->enabled);
        if (colours) action->setIcon(SwatchIcon(MenuItemColor(item->caption)));
        actions.emplace_back(action, item.get());
    }
    if (actions.empty()) return;
    QAction* chosen = menu.exec(globalPos);
    for (const auto& [action, item] : actions)
        if (action == chosen) act([&, item = item](Session& s) { s.menu(*item); });
}

// --- page controls -----------------------------------------------------------------------------

PageControlView::PageControlView(Control& control, Dispatcher& dispatcher, QWidget* parent,
                                 int rows)
    : BoundControl(control, dispatcher, new QWidget(parent)) {
    widget_->setProperty("pageControl", true);
    auto* layout = new QVBoxLayout(widget_);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    auto* bar = new QWidget(widget_);
    bar->setObjectName(QStringLiteral("tabBar"));
    // The tabs draw the keyboard's focus themselves.
    bar->setStyleSheet(
        QStringLiteral("#tabBar { background: #161c2b; }"
                       "QPushButton { background: %1; color: #c9d3e6; border: 1px solid #11151f;"
                       " border-radius: 4px; padding: 5px 12px; font-weight: bold; outline: none; }"
                       "QPushButton:hover { background: %2; color: #ffffff; }"
                       "QPushButton:checked { background: %3; color: #1d2433; }")
            .arg(kTabFace.name(), kTabHover.name(), kTabOpen.name()));
    // The tabs in `rows` rows of the same number while the room allows, more rows when not.
    tabRows_ = new FlowLayout(bar, 3, 3);
    tabRows_->setContentsMargins(4, 4, 4, 0);
    rows_ = std::max(rows, 1);
    layout->addWidget(bar);
    stack_ = new QStackedWidget(widget_);
    stack_->setObjectName(QStringLiteral("pages"));
    layout->addWidget(stack_, 1);
}

void PageControlView::addLazyPage(const QString& caption) {
    addPage(caption, new QWidget(stack_));
    built_.back() = false;
}

bool PageControlView::pageBuilt(int index) const {
    return index >= 0 && index < static_cast<int>(built_.size()) &&
           built_[static_cast<std::size_t>(index)];
}

void PageControlView::ensurePage(int index) {
    if (index < 0 || index >= static_cast<int>(built_.size()) || pageBuilt(index) || !build_)
        return;
    built_[static_cast<std::size_t>(index)] = true;
    QWidget* standIn = stack_->widget(index);
    QWidget* page = build_(index, stack_);
    stack_->insertWidget(index, page);
    stack_->removeWidget(standIn);
    delete standIn;
}

void PageControlView::addPage(const QString& caption, QWidget* page) {
    built_.push_back(true);
    const int index = static_cast<int>(tabs_.size());
    auto* tab = new TabButton(caption, widget_);
    tab->setObjectName(QStringLiteral("tab%1").arg(index));
    tab->setProperty("tab", true);
    tab->setCheckable(true);
    tab->setFocusPolicy(tabs_.empty() ? Qt::TabFocus : Qt::NoFocus);  // until a page is shown
    if (!tabKeys_)
        tabKeys_ = new KeyPresses(this, [this](QObject* watched, const QKeyEvent& key) {
            return ClickOnEnter(watched, key) || tabKey(watched, key);
        });
    tab->installEventFilter(tabKeys_);
    tab->setCursor(Qt::PointingHandCursor);
    QObject::connect(tab, &QPushButton::clicked, this, [this, index] {
        act([&](Session& s) {
            if (EqualsNoCase(control_.name, data::kPageControl))
                s.page(index);
            else
                s.select(control_, index);
        });
    });
    tabs_.push_back(tab);
    stack_->addWidget(page);
    // Tabs fill the rows in order, seven in each (the main page control's 14 in two).
    constexpr int kPerRow = 7;
    if (rows_ > 1 && index > 0 && index % kPerRow == 0 && index / kPerRow < rows_)
        tabRows_->breakBefore(index);
    tabRows_->addWidget(tab);
}

QAbstractButton* PageControlView::tab(int index) const {
    return index >= 0 && index < static_cast<int>(tabs_.size())
               ? tabs_[static_cast<std::size_t>(index)]
               : nullptr;
}

bool PageControlView::tabKey(QObject* tab, const QKeyEvent& key) {
    const auto at = std::find(tabs_.begin(), tabs_.end(), tab);
    if (at == tabs_.end()) return false;
    const int from = static_cast<int>(at - tabs_.begin());
    const int to = StepAlong(key, from, pageCount(), false);
    if (to < 0) return false;
    // A click on the tab opens it; the strip's stop and the focus follow the shown page.
    if (to != from && this->tab(to)) this->tab(to)->click();
    return true;
}

void PageControlView::refreshValue() {
    const int index = control_.itemIndex;
    ensurePage(index);
    for (std::size_t i = 0; i < tabs_.size(); ++i) {
        QSignalBlocker block(tabs_[i]);
        tabs_[i]->setChecked(static_cast<int>(i) == index);
    }
    // The strip's one Tab stop is the shown page's tab; it takes the focus when another tab of
    // the strip has it.
    if (QAbstractButton* stop = tab(index) ? tab(index) : tab(0)) {
        const bool stripFocused = std::any_of(
            tabs_.begin(), tabs_.end(), [](const QAbstractButton* t) { return t->hasFocus(); });
        if (stripFocused && !stop->hasFocus()) stop->setFocus(Qt::TabFocusReason);
        for (QAbstractButton* t : tabs_) t->setFocusPolicy(t == stop ? Qt::TabFocus : Qt::NoFocus);
    }
    if (index >= 0 && index < stack_->count() && stack_->currentIndex() != index)
        stack_->setCurrentIndex(index);
}

BoundControl* MakeBoundControl(Control& c, Dispatcher& d, QWidget* parent) {
    switch (c.kind) {
        case Kind::ListCombo:
        case Kind::Combo:
        case Kind::PaddleCombo: return new ComboView(c, d, parent);
        case Kind::ColorCombo: return new ColorComboView(c, d, parent);
        case Kind::Led: return new PaintedView<LedLamp>(c, d, parent);
        case Kind::CheckBox:
        case Kind::LmdCheckBox: return new CheckView(c, d, parent);
        case Kind::Edit: return new EditView(c, d, parent);
        case Kind::RadioGroup: return new RadioView(c, d, parent);
        case Kind::Image: return new PaintedView<PictureView>(c, d, parent);
        case Kind::Label: return new LabelView(c, d, parent);
        case Kind::Panel: return new PanelView(c, d, parent);
        case Kind::TextList: return new TextListView(c, d, parent);
        case Kind::Memo: return late::ScriptView(c, d, parent);
        case Kind::SpeedButton:
        case Kind::SkinButton: return new ButtonView(c, d, parent);
        case Kind::StatusBar: return new StatusView(c, d, parent);
        case Kind::PageControl: return new PageControlView(c, d, parent, 1);
        case Kind::HiddenList:
        case Kind::Page:
        case Kind::Form:
        case Kind::PopupMenu:
        case Kind::MenuItem: return nullptr;
    }
    return nullptr;
}

}  // namespace kw::gui
