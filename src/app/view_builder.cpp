#include "app/view_builder.h"

#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QStackedWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <functional>
#include <utility>

#include "app/columns_layout.h"
#include "app/flow_layout.h"
#include "app/pictures.h"
#include "data/controls.h"
#include "data/layout.h"

namespace kw::gui {

namespace {

// Kinds whose widget shows a value the user picks or types, with the row's label before it.
bool IsField(Kind kind) {
    switch (kind) {
        case Kind::ListCombo:
        case Kind::Combo:
        case Kind::ColorCombo:
        case Kind::PaddleCombo:
        case Kind::Edit: return true;
        default: return false;
    }
}

// Controls the window keeps but never shows: data lists, menus, templates and the script buffer.
bool IsData(const Control& c) {
    switch (c.kind) {
        case Kind::HiddenList:
        case Kind::PopupMenu:
        case Kind::MenuItem:
        case Kind::Form:
        case Kind::Page: return true;
        default: return false;
    }
}

// Hidden memos that no arrangement row names are templates or the hidden script buffer.
bool IsHiddenTemplate(const Control& c) { return c.kind == Kind::Memo && !c.visible; }

const OverlayPlan* OverlayOf(std::string_view name) {
    for (const OverlayPlan& o : OverlayPlans())
        if (EqualsNoCase(o.overlay, name)) return &o;
    return nullptr;
}

// A row's label: on one line where the room allows; where a narrow sheet narrows its column, on
// two lines, broken at the blank that makes the wider line narrowest.
class RowLabel : public QLabel {
public:
    RowLabel(const QString& text, QWidget* parent) : QLabel(text, parent), line_(text) {}
    QSize sizeHint() const override { return textSize(line_); }
    QSize minimumSizeHint() const override { return textSize(twoLines()); }
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override { return textSize(shownAt(width)).height(); }

protected:
    void resizeEvent(QResizeEvent* event) override {
        const QString shown = shownAt(width());
        if (text() != shown) setText(shown);
        QLabel::resizeEvent(event);
    }

private:
    QString shownAt(int width) const { return width >= sizeHint().width() ? line_ : twoLines(); }
    QString twoLines() const { return TwoLines(line_, fontMetrics()); }
    // As a label that does not wrap measures its text.
    QSize textSize(const QString& text) const {
        const QRect box = fontMetrics().boundingRect(QRect(0, 0, 2000, 2000), Qt::AlignLeft, text);
        return box.size().grownBy(contentsMargins()).expandedTo(minimumSize());
    }

    QString line_;
};

// Runs a function each time the widget it watches changes its size.
class OnResize : public QObject {
public:
    OnResize(QObject* parent, std::function<void()> resized)
        : QObject(parent), resized_(std::move(resized)) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Resize) resized_();
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> resized_;
};

// The header bar's labels and the indicator strips under them.
constexpr std::pair<controls::Name, controls::Name> kIndicators[] = {
    {controls::header::PenaltyLabel, controls::header::PenaltyStrip},
    {controls::header::ShotPowerLabel, controls::header::ShotPowerStrip},
    {controls::header::TimedFinishLabel, controls::header::TimedFinishStrip},
    {controls::header::TimedFinesseLabel, controls::header::TimedFinesseStrip},
    {controls::header::LowDrivenLabel, controls::header::LowDrivenStrip}};

}  // namespace

ViewBuilder::ViewBuilder(Dispatcher& dispatcher) : dispatcher_(dispatcher) {
    for (const auto& c : dispatcher_.model().controls())
        children_[ToLower(c->parent)].push_back(c.get());
}

Control* ViewBuilder::find(std::string_view name) { return dispatcher_.model().find(name); }

const std::vector<Control*>& ViewBuilder::childrenOf(std::string_view parent) {
    return children_[ToLower(parent)];
}

BoundControl* ViewBuilder::bind(Control& control, QWidget* parent) {
    BoundControl* b = MakeBoundControl(control, dispatcher_, parent);
    if (!b) return nullptr;
    bound_[&control] = b;
    new_.push_back(b);
    addOverlays(control, b->widget());
    return b;
}

BoundControl* ViewBuilder::boundOf(const Control& c) const {
    auto it = bound_.find(&c);
    return it == bound_.end() ? nullptr : it->second;
}

BoundControl* ViewBuilder::boundOf(std::string_view name) const {
    const Control* c = dispatcher_.model().find(name);
    return c ? boundOf(*c) : nullptr;
}

std::vector<BoundControl*> ViewBuilder::takeNew() { return std::exchange(new_, {}); }

void ViewBuilder::showGroup(const Group& g) {
    const bool any = std::any_of(g.members.begin(), g.members.end(),
                                 [](const Control* c) { return c->visible; });
    if (g.box->isHidden() == any) g.box->setVisible(any);
}

void ViewBuilder::showGroups(const std::vector<Control*>& changed) {
    std::vector<std::size_t> due;
    for (const Control* c : changed)
        if (auto it = groupsOf_.find(c); it != groupsOf_.end())
            due.insert(due.end(), it->second.begin(), it->second.end());
    for (std::size_t i = groupsShown_; i < groups_.size(); ++i) due.push_back(i);
    groupsShown_ = groups_.size();
    std::sort(due.begin(), due.end());
    due.erase(std::unique(due.begin(), due.end()), due.end());
    for (std::size_t i : due) showGroup(groups_[i]);
}

void ViewBuilder::addOverlays(const Control& base, QWidget* baseWidget) {
    for (const OverlayPlan& o : OverlayPlans()) {
        if (!EqualsNoCase(o.base, base.name)) continue;
        Control* overlay = find(o.overlay);
        if (!overlay) {
            missing.emplace_back(o.overlay);
            continue;
        }
        BoundControl* b = bind(*overlay, baseWidget);
        if (!b) continue;
        QWidget* w = b->widget();
        if (o.parts > 0) {
            // Equal parts across the picture, also when a narrow window shrinks it.
            auto* parts = qobject_cast<QHBoxLayout*>(baseWidget->layout());
            if (!parts) {
                parts = new QHBoxLayout(baseWidget);
                parts->setContentsMargins(0, 0, 0, 0);
                parts->setSpacing(0);
            }
            w->setMinimumSize(0, 0);
            w->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
            w->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
            parts->insertWidget(std::min(o.part, parts->count()), w, 1);
        } else {
            // At its place on the picture, also when a narrow window scales the picture down.
            w->setFixedSize(44, 24);
            const int drawn =
                base.listIndex >= 0 ? PictureSize(base.listIndex).width() : baseWidget->width();
            auto place = [b, baseWidget, drawn] {
                b->placeByModel(qreal(baseWidget->width()) / drawn);
            };
            place();
            baseWidget->installEventFilter(new OnResize(w, place));
        }
        w->raise();
    }
}

// The header bar is 55 pixels high in one row; a narrow window first shrinks its two banners,
// then sets the bar in two rows.
QWidget* ViewBuilder::headerBar(QWidget* parent) {
    auto* bar = new QFrame(parent);
    bar->setObjectName(QString::fromStdString(std::string(data::kHeaderBar)));
    bar->setMinimumHeight(55);
    auto* layout = new FlowLayout(bar, 14, 4);
    layout->setContentsMargins(10, 4, 10, 4);
    bar->setStyleSheet(
        QLatin1Char('#') + bar->objectName() +
        QStringLiteral(" { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #27314a,"
                       " stop:1 #161c2b); }"
                       "QLabel { color: #e8eef8; font-weight: bold; }"
                       "QLabel[clickable=\"true\"]:hover { color: #ffc82e; }"
                       "#appTitle { font-size: 20px; color: #ffc82e; padding-right: 6px; }"));
    auto* title = new QLabel(QStringLiteral("Kickwright"), bar);
    title->setObjectName(QStringLiteral("appTitle"));
    layout->addWidget(title);

    std::vector<const Control*> placed;
    if (Control* banner = find(controls::header::ConsoleBanner)) {
        layout->addWidget(bind(*banner, bar)->widget());
        placed.push_back(banner);
    }
    for (auto [labelName, stripName] : kIndicators) {
        Control* label = find(labelName);
        Control* strip = find(stripName);
        if (!label || !strip) {
            missing.emplace_back(label ? stripName : labelName);
            continue;
        }
        auto* cell = new QWidget(bar);
        auto* column = new QVBoxLayout(cell);
        column->setContentsMargins(0, 6, 0, 6);
        column->setSpacing(3);
        QWidget* labelWidget = bind(*label, cell)->widget();
        static_cast<QLabel*>(labelWidget)->setAlignment(Qt::AlignCenter);
        column->addWidget(labelWidget);
        QWidget* stripWidget = bind(*strip, cell)->widget();
        stripWidget->setFixedHeight(3);
        column->addWidget(stripWidget);
        layout->addWidget(cell);
        placed.push_back(label);
        placed.push_back(strip);
    }
    if (Control* help = find(controls::header::HelpBanner)) {
        layout->setSpringBefore(layout->count());  // at the right end
        layout->addWidget(bind(*help, bar)->widget());
        placed.push_back(help);
    }
    for (Control* c : childrenOf(data::kHeaderBar))
        if (!IsData(*c) && !OverlayOf(c->name) &&
            std::find(placed.begin(), placed.end(), c) == placed.end())
            unarranged.push_back(c->name);
    return bar;
}

PageControlView* ViewBuilder::pages(QWidget* parent) {
    Control& pages = dispatcher_.model().at(data::kPageControl);
    auto* view = new PageControlView(pages, dispatcher_, parent, 2);
    bound_[&pages] = view;
    new_.push_back(view);
    for (Control* page : childrenOf(data::kPageControl)) {
        if (page->kind != Kind::Page) continue;
        pageSheets_.push_back(page);
        view->addLazyPage(QString::fromStdString(page->caption));
    }
    view->setPageBuilder(
        [this](int index, QStackedWidget* stack) { return buildPage(index, stack); });
    return view;
}

QWidget* ViewBuilder::buildPage(int index, QWidget* parent) {
    const Control& page = *pageSheets_[static_cast<std::size_t>(index)];
    // A tab taller than the window scrolls instead of growing the window.
    auto* scroll = new QScrollArea(parent);
    scroll->setObjectName(QStringLiteral("pageScroll"));
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    // No Tab stop of its own: it shows no focus, and it scrolls to the control that has it.
    scroll->setFocusPolicy(Qt::NoFocus);
    scroll->setWidget(sheet(page, scroll));
    return scroll;
}

QWidget* ViewBuilder::sheet(const Control& page, QWidget* parent) {
    auto* host = new QWidget(parent);
    host->setObjectName(QString::fromStdString(page.name));
    fillSheet(page.name, host);
    return host;
}

BoundControl* ViewBuilder::statusBar(QWidget* parent) {
    Control* status = find(controls::window::StatusBar);
    return status ? bind(*status, parent) : nullptr;
}

// Groups that hold a list, a script view or a page control take the room left in their column,
// and a column with a script view or a page control takes the room left in the sheet.
namespace {
bool Grows(const Control& c) {
    return c.kind == Kind::TextList || c.kind == Kind::Memo || c.kind == Kind::PageControl;
}
bool Widens(const Control& c) { return c.kind == Kind::Memo || c.kind == Kind::PageControl; }
// A picture that a narrow room may make smaller.
bool Scales(const Control& c) {
    return c.kind == Kind::Image && c.listIndex >= 0 &&
           SmallestPictureSize(c.listIndex) != ShownPictureSize(c.listIndex);
}
}  // namespace

void ViewBuilder::fillSheet(std::string_view sheet, QWidget* host) {
    auto* columns = new ColumnsLayout(host);
    columns->setContentsMargins(10, 10, 10, 10);
    columns->setSpacing(12);
    struct Column {
        QVBoxLayout* stack;
        bool grows = false;
        bool widens = false;
        bool scales = false;
    };
    std::vector<Column> stacks;
    auto column = [&](int index) -> Column& {
        while (static_cast<int>(stacks.size()) <= index) {
            ColumnLayout* stack = columns->addColumn();
            stack->setSpacing(10);
            stacks.push_back({stack});
        }
        return stacks[static_cast<std::size_t>(index)];
    };
    auto add = [&](const GroupPlan& plan, std::vector<const Control*>& placed) {
        const std::size_t first = placed.size();
        QWidget* box = group(plan, host, placed);
        const auto begin = placed.begin() + static_cast<std::ptrdiff_t>(first);
        auto any = [&](bool (*test)(const Control&)) {
            return std::any_of(begin, placed.end(), [test](const Control* c) { return test(*c); });
        };
        const bool grows = any(Grows);
        Column& col = column(plan.column);
        col.stack->addWidget(box, grows ? 1 : 0);
        col.grows |= grows;
        col.widens |= any(Widens);
        col.scales |= any(Scales);
    };

    std::vector<const Control*> placed;
    if (const SheetPlan* plan = FindSheetPlan(sheet))
        for (const GroupPlan& g : plan->groups) add(g, placed);

    // Whatever the arrangement does not name still gets a widget, in a last group.
    std::vector<std::string> more;
    for (Control* c : childrenOf(sheet)) {
        if (IsData(*c) || IsHiddenTemplate(*c) || OverlayOf(c->name)) continue;
        if (std::find(placed.begin(), placed.end(), c) != placed.end()) continue;
        more.push_back(c->name);
        unarranged.push_back(c->name);
    }
    if (!more.empty()) {
        std::vector<RowPlan> rows;
        for (const std::string& name : more) rows.emplace_back(name);
        add(GroupPlan{static_cast<int>(stacks.size()), "More", rows}, placed);
    }
    // The room a wider window gives goes to the columns with a script view or a page control,
    // or, on a page without one, to every column alike.
    const bool anyWidens =
        std::any_of(stacks.begin(), stacks.end(), [](const Column& c) { return c.widens; });
    // A narrow sheet takes its room first from the columns with a script view or a page
    // control, then from those with a picture that scales down, then from the others, whose row
    // labels wrap.
    for (std::size_t i = 0; i < stacks.size(); ++i) {
        if (!stacks[i].grows) stacks[i].stack->addStretch();
        columns->setStretch(static_cast<int>(i), !anyWidens || stacks[i].widens ? 1 : 0);
        columns->setGivingOrder(static_cast<int>(i), stacks[i].widens   ? 0
                                                     : stacks[i].scales ? 1
                                                                        : 2);
    }
}

QWidget* ViewBuilder::group(const GroupPlan& plan, QWidget* parent,
                            std::vector<const Control*>& placed) {
    // A titled group is its caption over a white card; an untitled one has no frame.
    QWidget* outer = new QWidget(parent);
    QWidget* box = outer;
    if (plan.title[0]) {
        auto* column = new QVBoxLayout(outer);
        column->setContentsMargins(0, 0, 0, 0);
        column->setSpacing(3);
        auto* title = new QLabel(QString::fromUtf8(plan.title), outer);
        QFont bold = title->font();
        bold.setBold(true);
        title->setFont(bold);
        title->setContentsMargins(4, 0, 0, 0);
        column->addWidget(title);
        auto* card = new QFrame(outer);
        card->setFrameShape(QFrame::StyledPanel);
        card->setAutoFillBackground(true);
        QPalette white = card->palette();
        white.setColor(QPalette::Window, Qt::white);
        card->setPalette(white);
        column->addWidget(card);
        box = card;
    }
    auto* grid = new QGridLayout(box);
    if (!plan.title[0]) grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(8);
    grid->setVerticalSpacing(5);
    Group entry{outer, {}};
    // The rows' companions with the cell each row keeps for them.
    std::vector<std::pair<QHBoxLayout*, std::vector<Control*>>> companions;
    int row = 0;
    for (const RowPlan& r : plan.rows) {
        Control* c = find(r.control);
        if (!c) {
            missing.emplace_back(r.control);
            continue;
        }
        placed.push_back(c);
        entry.members.push_back(c);
        BoundControl* b = bind(*c, box);
        if (!b) continue;
        QWidget* w = b->widget();

        // A panel or a page control holds controls of its own.
        if (c->kind == Kind::Panel) {
            auto* inner = new QVBoxLayout(w);
            inner->setContentsMargins(6, 4, 6, 4);
            if (!c->caption.empty())
                inner->addWidget(new QLabel(QString::fromStdString(c->caption), w));
            auto* content = new QWidget(w);
            fillSheet(c->name, content);
            content->layout()->setContentsMargins(0, 0, 0, 0);
            inner->addWidget(content);
        } else if (auto* pages = dynamic_cast<PageControlView*>(b)) {
            // The tabs first, so that the strip comes before its pages in Tab order; then the
            // pages, each built at once.
            std::vector<const Control*> sheets;
            for (const Control* page : childrenOf(c->name)) {
                if (page->kind != Kind::Page) continue;
                sheets.push_back(page);
                pages->addLazyPage(QString::fromStdString(page->caption));
            }
            pages->setPageBuilder([this, sheets](int index, QStackedWidget* stack) {
                return sheet(*sheets[static_cast<std::size_t>(index)], stack);
            });
            for (int i = 0; i < pages->pageCount(); ++i) pages->ensurePage(i);
        }

        // Companions: small pictures and choices that belong to the row's control, beside it.
        std::vector<Control*> found;
        for (std::string_view name : r.companions) {
            Control* companion = find(name);
            if (!companion) {
                missing.emplace_back(name);
                continue;
            }
            placed.push_back(companion);
            entry.members.push_back(companion);
            found.push_back(companion);
        }
        QHBoxLayout* extras = nullptr;
        if (!found.empty()) {
            extras = new QHBoxLayout;
            grid->addLayout(extras, row, 2);
            companions.push_back({extras, std::move(found)});
        }

        if (IsField(c->kind)) {
            QWidget* label = nullptr;
            if (!r.label.empty()) {
                if (Control* lc = find(r.label)) {
                    placed.push_back(lc);
                    entry.members.push_back(lc);
                    if (BoundControl* lb = bind(*lc, box)) label = lb->widget();
                } else {
                    missing.emplace_back(r.label);
                }
            } else {
                label = new RowLabel(QString::fromStdString(FieldLabel(*c)), box);
                b->addFollower(label);
            }
            if (label) grid->addWidget(label, row, 0);
            grid->addWidget(w, row, 1);
        } else {
            // Lists, script views and page controls take the whole width of their group.
            grid->addWidget(w, row, 0, 1, Grows(*c) ? 4 : extras ? 2 : 3);
        }
        ++row;
    }
    // The companions stand in a column of their own, to the right of the rows; Tab order follows
    // the order the widgets are made in, so those that take the focus (a bank's lamp, a skill's
    // colour) are made after every control of the group: Tab goes down the rows, then down the
    // companions.
    for (auto& [extras, members] : companions) {
        for (Control* companion : members)
            if (BoundControl* cb = bind(*companion, box)) extras->addWidget(cb->widget());
        extras->addStretch();
    }
    grid->setColumnStretch(3, 1);
    // Only a group with a list or a script view takes more height than its rows need.
    if (box != outer && std::any_of(entry.members.begin(), entry.members.end(),
                                    [](const Control* c) { return Grows(*c); }))
        static_cast<QVBoxLayout*>(outer->layout())->setStretch(1, 1);
    // Groups inside this one's panels and page controls are already in the list.
    for (const Control* c : entry.members) groupsOf_[c].push_back(groups_.size());
    groups_.push_back(std::move(entry));
    return outer;
}

}  // namespace kw::gui
