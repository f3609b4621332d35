// Every window fits the available area of the screen it is on, the 1280x1024 display, a 1152x864
// one and a 1024x768 one, with room left for a title bar and a task bar, in each state of its
// panels; it shows its labels, buttons and grid headings whole, and each of its controls can be
// reached (inside the window, or scrolled into view); a panel that appears grows the window only
// within that area, and when it goes the window returns to its size; a layout saved on a larger
// screen opens within a smaller one. Texts that were cut are measured against their controls.
// On screens 768 px high (1024 and 1366 wide) every control of each state is in sight without
// scrolling; only a lower screen (1024x600) makes a column of panels scroll. With the longest texts
// the data files hold, on the 1024x768 screen, every state still fits, each text a grid, list or
// list box cuts shows whole as its tooltip, each box the program filled shows its start, and a
// user's "&" shows in every caption as typed.
#include "Controls.h"
#include "Keyboard.h"
#include "LongTexts.h"
#include "MenuClicks.h"
#include "ModalAnswers.h"
#include "Mouse.h"
#include "OpenRoutine.h"
#include "Settle.h"
#include "TestApp.h"
#include "UnseenParts.h"

#include "catalogue/CatalogueRecords.h"
#include "catalogue/forms/frmServices.h"
#include "core/ServiceAreaFile.h"
#include "customers/forms/frmContract.h"
#include "customers/forms/frmNewCustomer.h"
#include "dialer/frmDialer.h"
#include "invoicing/CompletedInvoice.h"
#include "invoicing/forms/frmInvoice.h"
#include "invoicing/forms/frmReprint.h"
#include "invoicing/forms/frmSales.h"
#include "platform/CutTextTips.h"
#include "platform/FlexGrid.h"
#include "platform/LayoutStore.h"
#include "platform/PanelColumn.h"
#include "platform/QtServices.h"
#include "platform/TabOrder.h"
#include "printing/forms/frmTerms.h"
#include "printing/forms/frmWorkOrders.h"
#include "printrun/PrintRun.h"
#include "scheduling/AppointmentFiles.h"
#include "scheduling/forms/frmAppointments.h"
#include "scheduling/forms/frmBlock.h"
#include "scheduling/forms/frmCreate.h"
#include "scheduling/forms/frmDisplay.h"
#include "scheduling/forms/frmWorkSchedules.h"
#include "setup/frmSetup.h"
#include "setup/frmStartup.h"
#include "state/DataFolder.h"
#include "state/MainMenu.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QHash>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPointer>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollBar>
#include <QSettings>
#include <QStyleOptionComboBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeView>
#include <QVBoxLayout>

#include <functional>

// Loads a form (not shown yet).
using FormOf = std::function<Form&(App&)>;
Q_DECLARE_METATYPE(FormOf)
// Panels shown together ("-name": a control hidden while they show).
using PanelStates = QList<QStringList>;
// Brings a started program to a state and tells what of a text is not shown ("" when it all is).
using CutText = std::function<QString(TestApp&)>;
Q_DECLARE_METATYPE(CutText)
// Brings a started program, its window on the named screen, to a state by the user's clicks and
// keys; returns the window, or null where a step could not be taken.
using ReachState = std::function<QWidget*(TestApp&, const QString& screen)>;
Q_DECLARE_METATYPE(ReachState)

namespace {

// The least a title bar and a task bar take, where the screen does not tell of them.
constexpr int kTitleBar = 24;
constexpr int kPanel = 28;
// The least width and height of an arrow button a pointer can aim at.
constexpr int kLeastArrow = 12;

template <class F> FormOf load() {
    return [](App& a) -> Form& { return a.form<F>(); };
}

using unseen::screenNamed;

// Where the window sticks out of its screen's available area, with room for a title bar above it
// and for a task bar where the screen tells of none; "" where it does not.
QString outsideItsScreen(const QWidget& window) {
    const QScreen* screen = window.screen();
    QRect area = screen->availableGeometry();
    if (area == screen->geometry()) area.setBottom(area.bottom() - kPanel);
    QRect outer = window.frameGeometry();
    outer.setTop(qMin(outer.top(), window.geometry().top() - kTitleBar));
    if (area.contains(outer)) return QString();
    return QStringLiteral("window %1 outside %2").arg(unseen::where(outer), unseen::where(area));
}

// The form's panels (group boxes named "fra...") that are hidden now.
QList<QGroupBox*> hiddenPanels(Form& f) {
    QList<QGroupBox*> out;
    for (QGroupBox* g : f.findChildren<QGroupBox*>())
        if (g->objectName().startsWith(QLatin1String("fra")) && g->isHidden()) out << g;
    return out;
}

// Whether the user works the widget: it takes the focus, or it is a button or a scroll bar.
bool isControl(const QWidget* w) {
    return (w->focusPolicy() & Qt::ClickFocus) || qobject_cast<const QAbstractButton*>(w) ||
           qobject_cast<const QScrollBar*>(w);
}

// Scrolls the area as little as brings the widget whole into view, or, where it is larger than
// the view, its start to the view's; returns whether it then shows whole, or fills the view.
bool scrolledIntoView(QScrollArea* area, QWidget* w) {
    const auto shown = [&] { return QRect(w->mapTo(area->viewport(), QPoint(0, 0)), w->size()); };
    const QSize view = area->viewport()->size();
    bool reached = true;
    for (auto [bar, vertical] :
         {std::pair{area->verticalScrollBar(), true}, {area->horizontalScrollBar(), false}}) {
        const auto start = [&] { return vertical ? shown().top() : shown().left(); };
        const int size = vertical ? w->height() : w->width();
        const int length = vertical ? view.height() : view.width();
        if (start() + size > length) bar->setValue(bar->value() + start() + qMin(size, length) - length);
        if (start() < 0) bar->setValue(bar->value() + start());
        reached = reached && (size <= length ? start() >= 0 && start() + size <= length
                                             : start() <= 0 && start() + size >= length);
    }
    return reached;
}

// The visible controls of the form that cannot be reached: cut by the window or by what holds
// them, unless a scroll area holding them brings them whole into view. Item views' own editors
// are theirs to scroll.
QStringList unreachable(Form& f) {
    QStringList out;
    for (QWidget* w : f.findChildren<QWidget*>()) {
        if (!w->isVisibleTo(&f) || !isControl(w)) continue;
        QRect r(QPoint(0, 0), w->size());
        const QWidget* child = w;
        for (QWidget* holder = w->parentWidget(); holder; child = holder, holder = holder->parentWidget()) {
            r.translate(child->pos());
            auto* area = qobject_cast<QAbstractScrollArea*>(holder->parentWidget());
            if (area && area->viewport() == holder) {
                auto* scroll = qobject_cast<QScrollArea*>(area);
                if (!scroll) {
                    r = QRect(); // inside an item view
                    break;
                }
                if (!scrolledIntoView(scroll, w)) {
                    out << QStringLiteral("%1 \"%2\" out of reach in %3")
                               .arg(QString::fromLatin1(w->metaObject()->className()), w->objectName(),
                                    scroll->objectName());
                    break;
                }
                r = QRect(w->mapTo(holder, QPoint(0, 0)), w->size()).intersected(holder->rect());
            }
            if (!QRect(QPoint(0, 0), holder->size()).contains(r)) {
                out << QStringLiteral("%1 \"%2\" %3 cut in %4")
                           .arg(QString::fromLatin1(w->metaObject()->className()), w->objectName(),
                                unseen::where(r), holder->objectName());
                break;
            }
            if (holder == &f) break;
        }
    }
    return out;
}

// Whether the widget is a part of an item view (its header, an editor in a cell), which the view
// scrolls itself.
bool insideItemView(const QWidget* w) {
    for (const QWidget* p = w->parentWidget(); p; p = p->parentWidget())
        if (qobject_cast<const QAbstractItemView*>(p)) return true;
    return false;
}

QString describe(const QWidget* w) {
    QString name = w->objectName();
    if (name.isEmpty()) {
        if (auto* label = qobject_cast<const QLabel*>(w))
            name = QLatin1Char('"') + label->text() + QLatin1Char('"');
        else if (auto* button = qobject_cast<const QAbstractButton*>(w))
            name = QLatin1Char('"') + button->text() + QLatin1Char('"');
        else if (w->parentWidget())
            name = QStringLiteral("in ") + w->parentWidget()->objectName();
    }
    return QString::fromLatin1(w->metaObject()->className()) + QLatin1Char(' ') + name;
}

// The column headings of the grid or list that lie wholly or partly past the visible edges of its
// view (where the user sees them only by scrolling sideways), each named with where it lies.
QStringList columnsPastTheEdge(const QAbstractItemView& view) {
    QStringList out;
    const QHeaderView* header = nullptr;
    if (auto* table = qobject_cast<const QTableView*>(&view))
        header = table->horizontalHeader();
    else if (auto* tree = qobject_cast<const QTreeView*>(&view))
        header = tree->header();
    if (!header || header->isHidden() || !view.model()) return out;
    const int width = view.viewport()->width();
    for (int c = 0; c < header->count(); ++c) {
        if (header->isSectionHidden(c) || header->sectionSize(c) == 0) continue;
        const int left = header->sectionViewportPosition(c);
        if (left >= 0 && left + header->sectionSize(c) <= width) continue;
        out << QStringLiteral("column \"%1\" at %2 + %3 past the edge of %4 (%5 wide)")
                   .arg(view.model()->headerData(c, Qt::Horizontal).toString().trimmed())
                   .arg(left)
                   .arg(header->sectionSize(c))
                   .arg(view.objectName())
                   .arg(width);
    }
    return out;
}

// Whether a button or label too narrow for its caption draws the caption's start with "…" and shows
// it whole, as drawn, as its tooltip where the pointer rests on it.
template <typename Control> bool cutWithWholeTip(Control* c) {
    const QString cut = CutTextTips::cutText(*c);
    if (cut.isEmpty()) return false;
    const std::optional<QString> tip = mouse::tipAt(c, c->rect().center());
    return tip && tip->startsWith(cut);
}

// What of the window a user does not see whole without scrolling, in the state named: the window
// outside its screen's available area (with room for a title bar, and a task bar where the screen
// tells of none); a visible control or text outside the visible part of the window or of a panel
// or scroll area around it (scrolled away, or cut at its edge); a column of a grid or list past
// the visible edge of its view; a control smaller than it needs to be used. Each entry names the
// state and the control.
QStringList outOfSight(QWidget& window, const QString& state) {
    QStringList out;
    const QString in = state.isEmpty() ? QString() : QStringLiteral(" (%1)").arg(state);
    if (const QString outside = outsideItsScreen(window); !outside.isEmpty()) out << outside + in;
    for (QWidget* w : window.findChildren<QWidget*>()) {
        if (!w->isVisibleTo(&window) || insideItemView(w)) continue;
        if (auto* view = qobject_cast<QAbstractItemView*>(w))
            for (const QString& column : columnsPastTheEdge(*view))
                out << column + in;
        // A column of panels that shows its scroll bar has more than it shows.
        if (auto* area = qobject_cast<QScrollArea*>(w);
            area && area->verticalScrollBar()->isVisibleTo(&window))
            out << QStringLiteral("%1 scrolls%2").arg(describe(w), in);
        auto* label = qobject_cast<QLabel*>(w);
        const bool text = label && (!label->text().isEmpty() || !label->pixmap().isNull());
        if (!isControl(w) && !text) continue;
        const QRect r(w->mapTo(&window, QPoint(0, 0)), w->size());
        for (QWidget* holder = w->parentWidget(); holder; holder = holder->parentWidget()) {
            const QRect seen(holder->mapTo(&window, QPoint(0, 0)), holder->size());
            if (!seen.contains(r)) {
                out << QStringLiteral("%1 at %2 outside %3 %4%5")
                           .arg(describe(w), unseen::where(r), describe(holder), unseen::where(seen), in);
                break;
            }
            if (holder == &window) break;
        }
        // A button at the size it needs to show its caption or arrow; an arrow beside a box may
        // be smaller, down to what a pointer can still aim at.
        auto* button = qobject_cast<QAbstractButton*>(w);
        if (!button) continue;
        QSize least = w->minimumSizeHint();
        if (button->text().isEmpty()) least = least.boundedTo(QSize(kLeastArrow, kLeastArrow));
        // A caption drawn cut, with its start and "…", is measured by faults(), by where it comes from.
        if (auto* push = qobject_cast<QPushButton*>(button); push && !CutTextTips::cutText(*push).isEmpty())
            least.setWidth(0);
        if (least.isValid() && (w->width() < least.width() || w->height() < least.height()))
            out << QStringLiteral("%1 %2x%3 smaller than %4x%5%6")
                       .arg(describe(w))
                       .arg(w->width())
                       .arg(w->height())
                       .arg(least.width())
                       .arg(least.height())
                       .arg(in);
    }
    return out;
}

template <typename T> QList<QPointer<T>> guarded(const QList<T*>& controls) {
    return QList<QPointer<T>>(controls.begin(), controls.end());
}

// Where texts the files hold may be cut: a caption shown cut with its whole text as tooltip, or not.
enum class CutCaptions { Refused, WithTip };

// What sticks out of the screen's available area (with room for a title bar above the window,
// and for a task bar where the screen tells of none), which visible texts are cut, and which
// controls cannot be reached. With the longest texts, a button or label may show a file's text cut
// where its whole text is its tooltip; the program's own captions fit with the ordinary texts.
QStringList faults(Form& f, CutCaptions cutCaptions = CutCaptions::Refused) {
    const bool withTip = cutCaptions == CutCaptions::WithTip;
    QStringList out;
    if (const QString outside = outsideItsScreen(f); !outside.isEmpty()) out << outside;
    // Asking for a tooltip runs the event loop, where a control may be taken down: each is held by
    // a guard.
    for (const QPointer<QLabel>& l : guarded(f.findChildren<QLabel*>())) {
        if (!l || !l->isVisibleTo(&f) || l->wordWrap() || l->text().isEmpty() || !l->pixmap().isNull())
            continue;
        if (withTip && cutWithWholeTip(l.data())) continue;
        if (l->width() < l->minimumSizeHint().width())
            out << QStringLiteral("label \"%1\" %2 < %3")
                       .arg(l->text())
                       .arg(l->width())
                       .arg(l->minimumSizeHint().width());
    }
    for (const QPointer<QAbstractButton>& b : guarded(f.findChildren<QAbstractButton*>())) {
        if (!b || !b->isVisibleTo(&f) || b->text().isEmpty()) continue;
        if (auto* push = qobject_cast<QPushButton*>(b.data()); withTip && push && cutWithWholeTip(push))
            continue;
        if (b->width() < b->minimumSizeHint().width())
            out << QStringLiteral("button \"%1\" %2 < %3")
                       .arg(b->text())
                       .arg(b->width())
                       .arg(b->minimumSizeHint().width());
    }
    for (FlexGrid* g : f.findChildren<FlexGrid*>()) {
        if (!g->isVisibleTo(&f)) continue;
        const QHeaderView* header = g->horizontalHeader();
        const QFontMetrics fm(header->font());
        for (int c = 0; c < g->Cols(); ++c) {
            const QString heading = g->TextMatrix(0, c).trimmed();
            if (g->isColumnHidden(c) || heading.isEmpty()) continue;
            if (g->columnWidth(c) < fm.horizontalAdvance(heading) + 6)
                out << QStringLiteral("%1 heading \"%2\" %3 < %4")
                           .arg(g->objectName(), heading)
                           .arg(g->columnWidth(c))
                           .arg(fm.horizontalAdvance(heading) + 6);
            // Nor drawn partly outside its section: the heading's blanks count where it is
            // aligned, but may be cut.
            const QString drawn = g->TextMatrix(0, c);
            const int margin = header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
            const int leading = fm.horizontalAdvance(drawn.left(int(drawn.indexOf(heading))));
            const Qt::Alignment align = header->defaultAlignment();
            const int start = leading + (align & Qt::AlignLeft ? margin
                                         : align & Qt::AlignRight
                                             ? header->sectionSize(c) - margin - fm.horizontalAdvance(drawn)
                                             : (header->sectionSize(c) - fm.horizontalAdvance(drawn)) / 2);
            if (start < 0 || start + fm.horizontalAdvance(heading) > header->sectionSize(c))
                out << QStringLiteral("%1 heading \"%2\" drawn from %3 in %4")
                           .arg(g->objectName(), heading)
                           .arg(start)
                           .arg(header->sectionSize(c));
            // Nor scrolled partly out of sight.
            const int left = header->sectionViewportPosition(c);
            if (left < 0 || left + header->sectionSize(c) > header->width())
                out << QStringLiteral("%1 heading \"%2\" at %3 + %4 outside %5")
                           .arg(g->objectName(), heading)
                           .arg(left)
                           .arg(header->sectionSize(c))
                           .arg(header->width());
        }
    }
    out << unreachable(f);
    return out;
}

// The view's own options for drawing an item (a member it keeps to the views).
struct ItemOptionOf : QAbstractItemView {
    using QAbstractItemView::initViewItemOption;
};

// A text a cell of a grid or list in sight shows cut, measured here (the text in its font
// against the room its cell leaves it beside a tick box or picture, less the margins, as far as
// the cell is in sight).
struct CutCell {
    QAbstractItemView* view;
    int row;
    int column;
    QString text;
    int room;
    QRect seen; // in the view's viewport
};

QList<CutCell> cutCells(QWidget& window) {
    QList<CutCell> out;
    for (QAbstractItemView* view : window.findChildren<QAbstractItemView*>()) {
        if (!view->isVisibleTo(&window) || qobject_cast<QHeaderView*>(view) || insideItemView(view)) continue;
        QWidget* viewport = view->viewport();
        const QAbstractItemModel* model = view->model();
        if (!model || viewport->visibleRegion().isEmpty()) continue;
        const int margin = view->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view) + 1;
        void (QAbstractItemView::*init)(QStyleOptionViewItem*) const = &ItemOptionOf::initViewItemOption;
        for (int r = 0; r < model->rowCount(view->rootIndex()); ++r) {
            for (int c = 0; c < model->columnCount(view->rootIndex()); ++c) {
                const QModelIndex index = model->index(r, c, view->rootIndex());
                const QRect cell = view->visualRect(index);
                const QRect seen = cell.intersected(viewport->rect());
                if (seen.isEmpty()) continue;
                QString text = index.data(Qt::DisplayRole).toString();
                while (!text.isEmpty() && text.back().isSpace())
                    text.chop(1);
                if (text.trimmed().isEmpty()) continue;
                QStyleOptionViewItem option;
                (view->*init)(&option);
                option.rect = cell;
                option.text = text;
                option.features |= QStyleOptionViewItem::HasDisplay;
                if (index.data(Qt::CheckStateRole).isValid())
                    option.features |= QStyleOptionViewItem::HasCheckIndicator;
                if (index.data(Qt::DecorationRole).isValid())
                    option.features |= QStyleOptionViewItem::HasDecoration;
                if (const QVariant font = index.data(Qt::FontRole); font.isValid())
                    option.font = font.value<QFont>();
                const QRect room = view->style()
                                       ->subElementRect(QStyle::SE_ItemViewItemText, &option, view)
                                       .adjusted(margin, 0, -margin, 0)
                                       .intersected(viewport->rect());
                if (QFontMetrics(option.font).horizontalAdvance(text) > room.width())
                    out.append({view, r, c, text.trimmed(), room.width(), seen});
            }
        }
    }
    return out;
}

// The texts of the grids and lists in sight that their cells show cut, each of which does not
// show whole as the tooltip where the pointer rests on it; and the list boxes likewise. Each
// entry names the state, the control, the cell and the tooltip shown.
QStringList cutWithoutTip(QWidget& window, const QString& state) {
    QStringList out;
    const QString in = state.isEmpty() ? QString() : QStringLiteral(" (%1)").arg(state);
    for (const CutCell& cut : cutCells(window)) {
        const std::optional<QString> tip = mouse::tipAt(cut.view->viewport(), cut.seen.center());
        if (!tip || *tip != cut.text)
            out << QStringLiteral("%1 %2,%3 \"%4\" cut in %5 px, tooltip %6%7")
                       .arg(describe(cut.view))
                       .arg(cut.row + 1)
                       .arg(cut.column)
                       .arg(cut.text)
                       .arg(cut.room)
                       .arg(tip ? QLatin1Char('"') + *tip + QLatin1Char('"') : QStringLiteral("out of sight"),
                            in);
    }
    // A list box shows its entry in the field beside its arrow, or in its typing box.
    for (QComboBox* box : window.findChildren<QComboBox*>()) {
        if (!box->isVisibleTo(&window) || insideItemView(box)) continue;
        QString text = box->currentText();
        while (!text.isEmpty() && text.back().isSpace())
            text.chop(1);
        if (text.trimmed().isEmpty()) continue;
        int room = 0;
        QWidget* under = box;
        if (QLineEdit* typing = box->lineEdit()) {
            const QMargins margins = typing->textMargins();
            room = typing->contentsRect().width() - margins.left() - margins.right() - 4;
            under = typing;
        } else {
            QStyleOptionComboBox option;
            option.initFrom(box);
            option.frame = box->hasFrame();
            option.currentText = box->currentText();
            room = box->style()
                       ->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, box)
                       .width() -
                   2;
        }
        if (box->fontMetrics().horizontalAdvance(text) <= room) continue;
        const std::optional<QString> tip = mouse::tipAt(under, under->rect().center());
        if (!tip || *tip != text.trimmed())
            out << QStringLiteral("%1 \"%2\" cut in %3 px, tooltip %4%5")
                       .arg(describe(box), text.trimmed())
                       .arg(room)
                       .arg(tip ? QLatin1Char('"') + *tip + QLatin1Char('"') : QStringLiteral("out of sight"),
                            in);
    }
    return out;
}

// The amounts, counts and dates that grids and lists in sight show cut: a description gives way
// to them, and a window on the least screen has room for them all.
QStringList amountsCut(QWidget& window, const QString& state) {
    static const QRegularExpression amount(QStringLiteral("^[-$(]*[0-9][0-9,./:)%]*$"));
    QStringList out;
    for (const CutCell& cut : cutCells(window))
        if (amount.match(cut.text).hasMatch())
            out << QStringLiteral("%1 %2,%3 \"%4\" cut in %5 px (%6)")
                       .arg(describe(cut.view))
                       .arg(cut.row + 1)
                       .arg(cut.column)
                       .arg(cut.text)
                       .arg(cut.room)
                       .arg(state);
    return out;
}

// The boxes in sight that show their text from a later character than its first: a box the
// program filled shows the start of its text (the box the user types in may show its end).
QStringList boxesNotAtStart(QWidget& window, const QString& state) {
    QStringList out;
    for (QLineEdit* box : window.findChildren<QLineEdit*>()) {
        if (!box->isVisibleTo(&window) || box->hasFocus() || box->text().isEmpty() || insideItemView(box))
            continue;
        box->grab(); // the box scrolls its text as it paints
        const int left = box->contentsRect().left() + box->textMargins().left() + 3;
        const int first = box->cursorPositionAt(QPoint(left, box->height() / 2));
        if (first > 0)
            out << QStringLiteral("%1 shows \"%2\" from character %3 (%4)")
                       .arg(describe(box->parentWidget() && qobject_cast<QComboBox*>(box->parentWidget())
                                         ? box->parentWidget()
                                         : box),
                            box->text())
                       .arg(first + 1)
                       .arg(state);
    }
    return out;
}

// The captions in sight that take a user's "&" (as the texts of the files hold it: before a
// blank) for the mark of an access key, and so show it as a line under the blank: a button's or
// a tab's text, a panel's title, a label's that names a control's access key.
QStringList ampersandsLost(QWidget& window, const QString& state) {
    QStringList out;
    const auto lost = [](const QString& caption) {
        for (qsizetype i = 0; i + 1 < caption.size(); ++i) {
            if (caption.at(i) != QLatin1Char('&')) continue;
            if (caption.at(i + 1) == QLatin1Char('&')) {
                ++i; // "&&" shows one "&"
                continue;
            }
            if (caption.at(i + 1).isSpace()) return true;
        }
        return false;
    };
    const auto check = [&](const QWidget* w, const QString& caption) {
        if (lost(caption))
            out << QStringLiteral("%1 shows \"%2\" with its & as an access key (%3)")
                       .arg(describe(w), caption, state);
    };
    for (QWidget* w : window.findChildren<QWidget*>()) {
        if (!w->isVisibleTo(&window) || insideItemView(w)) continue;
        if (auto* button = qobject_cast<QAbstractButton*>(w))
            check(w, button->text());
        else if (auto* panel = qobject_cast<QGroupBox*>(w))
            check(w, panel->title());
        else if (auto* label = qobject_cast<QLabel*>(w); label && label->buddy())
            check(w, label->text());
        else if (auto* tabs = qobject_cast<QTabBar*>(w))
            for (int i = 0; i < tabs->count(); ++i)
                check(w, tabs->tabText(i));
    }
    return out;
}

// Shows the form on the named screen: where it opens (the first screen, or its saved place),
// unless that is another screen.
// Activated, the form shows what the data folder holds for it, as the user opens it.
void showOn(Form& f, const QString& screenName, bool activated = false) {
    if (f.screen() != screenNamed(screenName)) unseen::placeOn(f, screenName);
    if (activated)
        f.Show();
    else
        f.show();
    settle();
}

// The widgets a state names, and whether each is to show.
QList<QPair<QWidget*, bool>> stateWidgets(Form& f, const QStringList& state) {
    QList<QPair<QWidget*, bool>> out;
    for (const QString& entry : state) {
        const bool hide = entry.startsWith(QLatin1Char('-'));
        QWidget* w = f.findChild<QWidget*>(hide ? entry.mid(1) : entry);
        if (!w) qFatal("no control %s", qPrintable(entry));
        out.append({w, !hide});
    }
    return out;
}

// Hides and shows the widgets as the form does, what goes first: a widget shown lays out its
// window at once, with what is still to go.
void setVisibleHidingFirst(const QList<QPair<QWidget*, bool>>& widgets) {
    for (bool show : {false, true})
        for (const auto& [w, visible] : widgets)
            if (visible == show) w->setVisible(show);
}

// Shows the form on the screen in the state given and makes it active: its column of panels
// when that scrolls, else null.
PanelColumn* showScrolling(Form& f, const QStringList& state, const QString& screen) {
    showOn(f, screen);
    setVisibleHidingFirst(stateWidgets(f, state));
    settle();
    f.activateWindow();
    if (!QTest::qWaitForWindowActive(&f)) return nullptr;
    auto* column = f.findChild<PanelColumn*>();
    return column && column->verticalScrollBar()->isVisible() ? column : nullptr;
}

// The data rows of the grid shown whole in its view.
int wholeRowsShown(const FlexGrid& grid) {
    int shown = 0;
    for (int r = 0; r < grid.rowCount(); ++r) {
        const int top = grid.rowViewportPosition(r);
        if (top >= 0 && top + grid.rowHeight(r) <= grid.viewport()->height()) ++shown;
    }
    return shown;
}

// The control's name; an unnamed inner control (the box of a picker) goes by its parent's.
QString focusName(QWidget* w) {
    if (!w) return QStringLiteral("(none)");
    const bool inner = w->objectName().isEmpty() || w->objectName().startsWith(QLatin1String("qt_"));
    return inner && w->parentWidget() ? w->parentWidget()->objectName() : w->objectName();
}

// Whether Tab stops at the widget: shown, enabled, taking the focus by Tab.
bool tabStop(QWidget* w) {
    return w->isVisible() && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus) && !w->focusProxy();
}

// The name of a Tab stop; the radio buttons of a group are one stop, which Tab enters at one of them.
QString stopName(QWidget* w) {
    if (auto* radio = qobject_cast<QRadioButton*>(w); radio && radio->autoExclusive())
        return QStringLiteral("the options of ") + radio->parentWidget()->objectName();
    return focusName(w);
}

// Whether the column shows the control whole, or, where it is taller than the column's view,
// from its top.
bool inView(PanelColumn* column, QWidget* w) {
    const QRect r(w->mapTo(column->viewport(), QPoint(0, 0)), w->size());
    const int view = column->viewport()->height();
    return r.top() >= 0 && (r.bottom() < view || r.top() == 0);
}

// Where a line edit shows its text cursor (a member it keeps to itself).
struct CursorOf : QLineEdit {
    using QLineEdit::cursorRect;
};

// How far the line edit scrolls its text sideways to show its end (0: it shows it whole).
int textScrolled(QLineEdit* box) {
    QRect (QLineEdit::*cursor)() const = &CursorOf::cursorRect;
    box->setCursorPosition(0);
    box->grab(); // the box scrolls its text as it paints
    const int start = (box->*cursor)().center().x();
    box->setCursorPosition(int(box->text().size()));
    box->grab();
    const int end = (box->*cursor)().center().x();
    return box->fontMetrics().horizontalAdvance(box->text()) - (end - start);
}

// A started program with three points of service, a few services and items, a current customer,
// and today the 10th of December 2024.
void startWithData(TestApp& t) {
    t.clock.current = QDateTime(QDate(2024, 12, 10), QTime(10, 0));
    serviceareafile::write(t.data.store(), {"North", "South", "East"});
    catalogfiles::write<ServiceRecord>(
        t.data.store(),
        {{"Rotate Tires", "$15.00", 3}, {"Oil Change", "$40.00", 6}, {"Inspection", "$20.00", 1}});
    InventoriedItemRecord tube;
    tube.Description = "Inner tube 26in";
    tube.Category = "Parts";
    tube.Price = Money::fromCents(1250);
    catalogfiles::write<InventoriedItemRecord>(t.data.store(), {tube});
    scheduling::AppointmentRecord booked;
    booked.Status = scheduling::kStatusScheduled;
    booked.AppointmentDate = QDate(2024, 12, 17);
    booked.ApptNo = "1 - 340-1";
    booked.Assignment = 1;
    booked.TotalSlots = 2;
    booked.StartRow = 5;
    booked.Customer = scheduling::AppointmentCustomer{"1001",        "Jane Doe", "12 Elm St", "",
                                                      "Springfield", "IL",       "62704",     "555"};
    booked.Comments = "No Customer Instructions";
    t.data.put(scheduling::appointmentFile(booked.ApptNo), booked.encode());
    if (!t.start()) qFatal("start-up failed");
    CustomerRecord& c = t.app.data().CustRec();
    c = CustomerRecord();
    c.AcctNo = "1001";
    c.AcctName = "Jane Doe";
    c.Assignment = 0;
    t.app.data().CurrentCustomer() = "Jane Doe";
}

// A started program on the data folder of the longest texts (deep in a user's home), today the
// 10th of December 2024, its first customer the current one.
void startWithLongTexts(TestApp& t) {
    // The windows open at their first size, not at one an earlier case left kept.
    for (const QString& key :
         {LayoutStore::kAppointment, LayoutStore::kInvoicer, LayoutStore::kProposal, LayoutStore::kSplash})
        QSettings(QStringLiteral("Velmar"), key).clear();
    t.clock.current = QDateTime(QDate(2024, 12, 10), QTime(10, 0));
    longtexts::put(t.data);
    if (!t.start()) qFatal("start-up failed");
    t.app.data().CustRec() = CustomerRecord::decode(longtexts::customer(1).encode());
    t.app.data().CurrentCustomer() = t.app.data().CustRec().displayName();
}

// The form shown on the named screen.
template <class F> F& shownOn(TestApp& t, const QString& screenName) {
    F& f = t.app.form<F>();
    unseen::placeOn(f, screenName);
    f.Show();
    settle();
    return f;
}

// The appointment form on the named screen with every service and an item added.
frmCreate& appointmentWithItems(TestApp& t, const QString& screenName) {
    frmCreate& f = shownOn<frmCreate>(t, screenName);
    QListWidget* services = control<QListWidget>(f, "lstServices");
    for (int i = 0; i < services->count(); ++i)
        if (!mouse::clickTick(services, services->item(i)->text())) qFatal("no tick box for the service");
    if (!mouse::click(control<QPushButton>(f, "cmdService", frmCreate::AddServiceButton)))
        qFatal("Add Service cannot be clicked");
    // The category's click chooses its first item.
    QListWidget* categories = control<QListWidget>(f, "lstCategories");
    if (!mouse::clickEntry(categories, 0)) qFatal("no category to click");
    QTest::keyClicks(control<QLineEdit>(f, "txtQuantity"), "2");
    if (!mouse::click(control<QPushButton>(f, "cmdService", frmCreate::AddItemButton)))
        qFatal("Add Item cannot be clicked");
    if (control<FlexGrid>(f, "fgItems")->TextMatrix(1, 0) != "2") qFatal("the item was not added");
    settle();
    return f;
}

// The same, and its summary shown.
frmCreate& appointmentSummary(TestApp& t, const QString& screenName) {
    frmCreate& f = appointmentWithItems(t, screenName);
    if (!mouse::click(control<QPushButton>(f, "cmdService", frmCreate::CreateAppointmentButton)))
        qFatal("Create Appointment cannot be clicked");
    settle();
    return f;
}

// The appointment form with one service and two items added.
QWidget* appointmentWithAServiceAndTwoItems(TestApp& t, const QString& screenName) {
    frmCreate& f = shownOn<frmCreate>(t, screenName);
    if (!mouse::clickTick(control<QListWidget>(f, "lstServices"), "Oil Change")) return nullptr;
    if (!mouse::click(control<QPushButton>(f, "cmdService", frmCreate::AddServiceButton))) return nullptr;
    QListWidget* categories = control<QListWidget>(f, "lstCategories");
    for (const char* quantity : {"2", "1"}) {
        // The category's click chooses its first item.
        if (!mouse::clickEntry(categories, 0)) return nullptr;
        QTest::keyClicks(control<QLineEdit>(f, "txtQuantity"), quantity);
        if (!mouse::click(control<QPushButton>(f, "cmdService", frmCreate::AddItemButton))) return nullptr;
    }
    settle();
    return control<FlexGrid>(f, "fgItems")->TextMatrix(2, 0) == "1" ? &f : nullptr;
}

// The same, and its summary asked for.
QWidget* appointmentOfAServiceAndTwoItemsSummed(TestApp& t, const QString& screenName) {
    QWidget* f = appointmentWithAServiceAndTwoItems(t, screenName);
    if (!f || !mouse::click(control<QPushButton>(f, "cmdService", frmCreate::CreateAppointmentButton)))
        return nullptr;
    return f;
}

// A completed invoice opened from the list.
QWidget* completedInvoiceOpened(TestApp& t, const QString& screenName) {
    completedinvoice::Invoice v;
    v.number = v.headerNumber = "20241210";
    v.account = v.headerAccount = "1001";
    v.soldTo = "Carla Diaz-Brake";
    v.date = v.shipDate = "12/10/2024";
    v.grandTotal = "$10.70";
    v.billTo = v.shipTo = {v.soldTo, "1 Main St", "Apt 4", "Springfield", "IL", "62701"};
    v.shipVia = "None";
    v.reference = "PO 7";
    v.attention = "Front desk";
    for (int i = 1; i <= 3; ++i)
        v.lines.append({"1", QString("Item %1").arg(i), v.date, "$10.00", "$10.00", "True"});
    v.totals = {"$10.00", "$0.70", "$0.00", "$10.70", "$0.00", "$0.00", "$0.00"};
    t.data.put(completedinvoice::fileName(v.number), completedinvoice::write(v));
    frmReprint& f = shownOn<frmReprint>(t, screenName);
    if (!mouse::clickCell(control<FlexGrid>(f, "fgReceivables"), 1)) return nullptr;
    settle();
    return control<QGroupBox>(f, "fraInvoice")->isVisible() ? &f : nullptr;
}

// The customer form turned to an individual customer (title, first name, initial and last name),
// with its auxiliary data screen open.
QWidget* individualCustomersData(TestApp& t, const QString& screenName) {
    frmNewCustomer& f = shownOn<frmNewCustomer>(t, screenName);
    QPushButton* type = control<QPushButton>(f, "cmdAcctType");
    if (control<QLabel>(f, "lbLType")->text() != "Individual" && !mouse::click(type)) return nullptr;
    if (!mouse::chooseAction(control<QAction>(f, "mnuAux"))) return nullptr;
    settle();
    return control<QComboBox>(f, "cboTitle")->isVisible() && control<QGroupBox>(f, "fraAux")->isVisible()
               ? &f
               : nullptr;
}

// The appointment form of the current customer (a business with every address line) with two
// services and two items of the longest texts added.
QWidget* longAppointment(TestApp& t, const QString& screenName) {
    frmCreate& f = shownOn<frmCreate>(t, screenName);
    QListWidget* services = control<QListWidget>(f, "lstServices");
    for (int i : {0, 1})
        if (services->count() <= i || !mouse::clickTick(services, services->item(i)->text())) return nullptr;
    if (!mouse::click(control<QPushButton>(f, "cmdService", frmCreate::AddServiceButton))) return nullptr;
    QListWidget* categories = control<QListWidget>(f, "lstCategories");
    for (int i : {0, 1}) {
        // The category's click chooses its first item.
        if (!mouse::clickEntry(categories, i)) return nullptr;
        QTest::keyClicks(control<QLineEdit>(f, "txtQuantity"), "9999");
        if (!mouse::click(control<QPushButton>(f, "cmdService", frmCreate::AddItemButton))) return nullptr;
    }
    settle();
    return control<FlexGrid>(f, "fgItems")->TextMatrix(2, 0) == "9999" ? &f : nullptr;
}

// The same, and its summary; and the day over it.
QWidget* longAppointmentSummed(TestApp& t, const QString& screenName) {
    QWidget* f = longAppointment(t, screenName);
    if (!f || !mouse::click(control<QPushButton>(f, "cmdService", frmCreate::CreateAppointmentButton)))
        return nullptr;
    settle();
    return control<QGroupBox>(f, "fraSummary")->isVisible() ? f : nullptr;
}
QWidget* longAppointmentDay(TestApp& t, const QString& screenName) {
    QWidget* f = longAppointmentSummed(t, screenName);
    if (!f || !mouse::click(control<QPushButton>(f, "cmdService", frmCreate::ShowDayButton))) return nullptr;
    settle();
    return control<QGroupBox>(f, "fraSchedule")->isVisible() ? f : nullptr;
}

// The completed invoice of 20 lines opened from the list.
QWidget* longCompletedInvoice(TestApp& t, const QString& screenName) {
    frmReprint& f = shownOn<frmReprint>(t, screenName);
    if (!mouse::clickCell(control<FlexGrid>(f, "fgReceivables"), 1)) return nullptr;
    settle();
    return control<QGroupBox>(f, "fraInvoice")->isVisible() ? &f : nullptr;
}

// The customer form: the first customer shown; then every customer found by a part of the name.
QWidget* longCustomer(TestApp& t, const QString& screenName) {
    frmNewCustomer& f = shownOn<frmNewCustomer>(t, screenName);
    if (!mouse::press(control<QPushButton>(f, "cmdNav", 0))) return nullptr;
    settle();
    return control<QLineEdit>(f, "txtCustomer", 1)->text().startsWith("NORTHSIDE") ? &f : nullptr;
}
QWidget* longCustomersFound(TestApp& t, const QString& screenName) {
    frmNewCustomer& f = shownOn<frmNewCustomer>(t, screenName);
    if (!mouse::press(control<QPushButton>(f, "Command1", 0)) ||
        !mouse::press(control<QRadioButton>(f, "optSearch", 0)) ||
        !keyboard::typeOver(control<QLineEdit>(f, "txtSearchfor"), "plumbing") ||
        !mouse::press(control<QPushButton>(f, "cmdStartSearch")))
        return nullptr;
    settle();
    return control<FlexGrid>(f, "fgCustomersFound")->Rows() == longtexts::kCustomers + 1 ? &f : nullptr;
}
QWidget* longCustomerList(TestApp& t, const QString& screenName) {
    frmNewCustomer& f = shownOn<frmNewCustomer>(t, screenName);
    if (!mouse::chooseAction(control<QAction>(f, "mnuPrint"))) return nullptr;
    settle();
    return control<QGroupBox>(f, "fraCustomersFound")->isVisible() ? &f : nullptr;
}

// The work orders of today: the appointment ticked and loaded; then the services to add shown
// (past the warning), and a service of the longest name added.
QWidget* longWorkOrder(TestApp& t, const QString& screenName) {
    frmWorkOrders& f = shownOn<frmWorkOrders>(t, screenName);
    if (!mouse::clickTick(control<QListWidget>(f, "lstWorkorders"), longtexts::kAppointmentKey) ||
        !mouse::press(control<QPushButton>(f, "cmdWorkOrders", 5)))
        return nullptr;
    settle();
    return control<FlexGrid>(f, "fgServices")->TextMatrix(1, 0).startsWith("01 HEAVY") ? &f : nullptr;
}
QWidget* longWorkOrderAdding(TestApp& t, const QString& screenName) {
    QWidget* f = longWorkOrder(t, screenName);
    if (!f || !mouse::press(control<QPushButton>(f, "cmdWorkOrders", 6))) return nullptr;
    settle();
    FlexGrid* toAdd = control<FlexGrid>(f, "fgAddServices");
    // Where the column of panels scrolls, the user scrolls to the grid.
    if (auto* column = f->findChild<PanelColumn*>()) column->ensureWidgetVisible(toAdd);
    // One the appointment does not hold yet.
    const int row = longtexts::kInvoiceLines / 2 + 2;
    if (!mouse::clickCell(toAdd, row, 0) || !mouse::clickCell(toAdd, row, 0, Qt::RightButton)) return nullptr;
    settle();
    return control<FlexGrid>(f, "fgServices")->rowCount() > longtexts::kInvoiceLines / 2 ? f : nullptr;
}

// The catalogue's items, and its services.
QWidget* longCatalogue(TestApp& t, const QString& screenName, int page) {
    frmServices& f = shownOn<frmServices>(t, screenName);
    if (!mouse::pageTo(control<QTabWidget>(f, "tabServices"), page)) return nullptr;
    settle();
    return &f;
}

// A point of service chosen on the day schedules.
QWidget* longDaySchedule(TestApp& t, const QString& screenName) {
    frmWorkSchedules& f = shownOn<frmWorkSchedules>(t, screenName);
    if (!mouse::clickEntry(control<QListWidget>(f, "lstAssociates"), 0)) return nullptr;
    settle();
    return &f;
}

// The form placed on the named screen, to open there.
template <class F> F& placedOn(TestApp& t, const QString& screenName) {
    F& f = t.app.form<F>();
    unseen::placeOn(f, screenName);
    return f;
}

// Today's bookings on the day display, opened from the main menu.
QWidget* longDayDisplay(TestApp& t, const QString& screenName) {
    auto& f = placedOn<frmDisplay>(t, screenName);
    if (!openRoutine(t.app, 11)) return nullptr;
    settle();
    return f.isVisible() ? &f : nullptr;
}

// The sales of every day.
QWidget* longSales(TestApp& t, const QString& screenName) {
    frmSales& f = shownOn<frmSales>(t, screenName);
    if (!mouse::click(control<QPushButton>(f, "cmdIncome", 3))) return nullptr; // "Eternity"
    settle();
    return control<FlexGrid>(f, "fgSales")->rowCount() >= 45 ? &f : nullptr;
}

// The appointments to re-schedule, and the customer's appointment chosen: its day shows.
QWidget* longRescheduling(TestApp& t, const QString& screenName) {
    auto& f = placedOn<frmAppointments>(t, screenName);
    if (!openRoutine(t.app, 3)) return nullptr;
    settle();
    if (!mouse::press(control<QRadioButton>(f, "optRoutine", frmAppointments::RescheduleRoutine)))
        return nullptr;
    settle();
    return control<FlexGrid>(f, "fgAppointments")->TextMatrix(1, 2).isEmpty() ? nullptr : &f;
}
QWidget* longReschedulingDay(TestApp& t, const QString& screenName) {
    QWidget* f = longRescheduling(t, screenName);
    t.prompter.answers.enqueue(true);
    if (!f || !mouse::clickCell(control<FlexGrid>(f, "fgAppointments"), 1, 2)) return nullptr;
    settle();
    return control<QGroupBox>(f, "fraSchedule")->isVisible() ? f : nullptr;
}

} // namespace

class TestWindowFit : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase() {
        // Layouts are saved in the user's settings: a folder of this run's own.
        QVERIFY(m_config.isValid());
        qputenv("XDG_CONFIG_HOME", m_config.path().toLocal8Bit());
        // tests/support/screens.json
        for (const char* name : {"desk", "small", "projector", "laptop", "netbook"})
            QVERIFY2(screenNamed(name), name);
        QCOMPARE(screenNamed("desk")->availableGeometry().size(), QSize(1280, 1024));
        QCOMPARE(screenNamed("projector")->availableGeometry().size(), QSize(1024, 768));
        QCOMPARE(screenNamed("laptop")->availableGeometry().size(), QSize(1366, 768));
    }

    void forms_data() {
        QTest::addColumn<FormOf>("formOf");
        // Still cut (the state, "shown" or a panel, and why): none at present.
        QTest::addColumn<QString>("cutIn");
        QTest::addColumn<QString>("why");
        // Panels the form shows together; a panel named here is walked only in these states.
        QTest::addColumn<PanelStates>("states");
        QTest::newRow("main menu") << load<frmStartup>() << ""
                                   << "" << PanelStates{};
        QTest::newRow("settings") << load<frmSetup>() << ""
                                  << "" << PanelStates{};
        QTest::newRow("catalogue") << load<frmServices>() << ""
                                   << "" << PanelStates{};
        // One of the two address panels; the search or what it found; the data and its big box (the
        // search and what it found take the data's place).
        QTest::newRow("customers") << load<frmNewCustomer>() << ""
                                   << ""
                                   << PanelStates{{"-fraIntAddress", "fraSearch"},
                                                  {"-fraIntAddress", "fraCustomersFound"},
                                                  {"-fraIntAddress", "fraAux", "fraBig"},
                                                  {"-fraUSAddress", "fraIntAddress", "fraAux", "fraBig"},
                                                  {"-fraIntAddress", "fraSearch", "fraAux", "fraBig"},
                                                  {"-fraIntAddress", "fraCustomersFound", "fraAux", "fraBig"},
                                                  {"-fraUSAddress", "fraIntAddress", "fraSearch", "fraAux",
                                                   "fraBig"}};
        QTest::newRow("contract") << load<frmContract>() << ""
                                  << "" << PanelStates{};
        QTest::newRow("dialer") << load<frmDialer>() << ""
                                << "" << PanelStates{{"fraSpeedDial", "fraHelp"}};
        QTest::newRow("appointments")
            << load<frmAppointments>() << ""
            << "" << PanelStates{{"fraCalendar"}, {"fraSchedule"}, {"fraCalendar", "fraSchedule"}};
        // The added services and items, the summary and the day over it; the typed service in
        // the place of the customer, the services and the items, as its menu entry shows it.
        QTest::newRow("appointment") << load<frmCreate>() << ""
                                     << ""
                                     << PanelStates{{"fraServices", "fraItems", "fraSummary", "fraSchedule"},
                                                    {"-fraAccount", "-fraServices", "-fraItems", "fraAddTo",
                                                     "fraSummary"}};
        QTest::newRow("day schedules") << load<frmWorkSchedules>() << ""
                                       << "" << PanelStates{};
        QTest::newRow("days off") << load<frmBlock>() << ""
                                  << "" << PanelStates{{"fraSchedule", "fraBlockedDays"}};
        QTest::newRow("day display") << load<frmDisplay>() << ""
                                     << "" << PanelStates{};
        QTest::newRow("work orders")
            << load<frmWorkOrders>() << ""
            << ""
            << PanelStates{{"fraDate", "fraAssignmentList", "fraOverview"},
                           {"fraDate", "fraAssignmentList", "fraOverview", "fraInstructions"},
                           {"fraDate", "fraAssignmentList", "fraInstructions", "fraAddServices"},
                           {"fraDate", "fraAssignmentList", "fraInstructions", "fraPicklist", "fraTerms"},
                           {"fraDate", "fraAssignmentList", "fraInstructions", "fraAddServices",
                            "fraPicklist", "fraTerms"},
                           {"fraDate", "fraAssignmentList", "fraOverview", "fraAddServices", "fraPicklist",
                            "fraTerms"}};
        QTest::newRow("terms") << load<frmTerms>() << ""
                               << "" << PanelStates{};
        // Each menu's panel with its instructions, in place of the setup and its own.
        const QStringList insteadOfSetup{"-fraSetup", "-fraInstructions(0)"};
        QTest::newRow("invoice")
            << load<frmInvoice>() << ""
            << ""
            << PanelStates{
                   insteadOfSetup +
                       QStringList{controlName("fraInstructions", frmInvoice::InvoiceInstructions)},
                   insteadOfSetup + QStringList{"fraPrintReady", controlName("fraInstructions",
                                                                             frmInvoice::TotalsInstructions)},
                   insteadOfSetup +
                       QStringList{"fraPrintReady", "fraPrePaid",
                                   controlName("fraInstructions", frmInvoice::DiscountInstructions)},
                   // Paid by check or card: the hint for the number.
                   insteadOfSetup +
                       QStringList{"fraPrintReady", "fraPrePaid", "Label2(88)",
                                   controlName("fraInstructions", frmInvoice::DiscountInstructions)},
                   insteadOfSetup +
                       QStringList{"fraItems", controlName("fraInstructions", frmInvoice::ItemsInstructions)},
                   insteadOfSetup +
                       QStringList{"fraLabor", controlName("fraInstructions", frmInvoice::LaborInstructions)},
                   insteadOfSetup + QStringList{"fraServices", controlName("fraInstructions",
                                                                           frmInvoice::ServicesInstructions)},
                   insteadOfSetup +
                       QStringList{"fraCItems",
                                   controlName("fraInstructions", frmInvoice::CustomItemsInstructions)}};
        QTest::newRow("sales report") << load<frmSales>() << ""
                                      << "" << PanelStates{};
        // An invoice's details take the place of the list and the controls above and below it.
        QTest::newRow("completed invoices")
            << load<frmReprint>() << ""
            << ""
            << PanelStates{{"fraSort"}, {"fraInvoice", "-fgReceivables", "-listHeading", "-listControls"}};
    }

    // Shown on the 1280x1024 display; then in each state of its panels, and back.
    void forms() { walkPanels(QStringLiteral("desk")); }

    void formsOnASmallerScreen_data() { forms_data(); }

    // The same on the 1152x864 screen: each panel within the smaller area, nothing cut.
    void formsOnASmallerScreen() { walkPanels(QStringLiteral("small")); }

    void formsOnTheLeastScreen_data() { forms_data(); }

    // The same on the 1024x768 screen, where also every control of each state is in sight
    // without scrolling.
    void formsOnTheLeastScreen() { walkPanels(QStringLiteral("projector"), true); }

    void longTextsOnTheLeastScreen_data() { forms_data(); }

    // The same on the 1024x768 screen with the longest texts the data files hold, the data folder
    // deep in a user's home: every control of each state in sight without scrolling, every
    // column of its grids in sight, and each text its cell cuts whole as its tooltip.
    void longTextsOnTheLeastScreen() { walkPanels(QStringLiteral("projector"), true, Texts::Long); }

    void formsOnALaptop_data() { forms_data(); }

    // The same on the 1366x768 screen.
    void formsOnALaptop() { walkPanels(QStringLiteral("laptop"), true); }

    // A panel whose text wraps is given its height for its width above a taller panel: where
    // the screen is too low for both, the column scrolls rather than cut the taller one's
    // controls under their least height.
    void columnCutsNoPanelUnderItsLeast() {
        QWidget window;
        auto* column = new PanelColumn(&window);
        (new QVBoxLayout(&window))->addWidget(column);
        auto* notes = new QGroupBox(QStringLiteral("Notes"), column->widget());
        auto* notesLayout = new QVBoxLayout(notes);
        auto* text =
            new QLabel(QStringLiteral("A text long enough to wrap in the panel. ").repeated(6), notes);
        text->setWordWrap(true);
        notesLayout->addWidget(text);
        notesLayout->addWidget(new QListWidget(notes)); // wishes for more than its least
        auto* commands = new QGroupBox(QStringLiteral("Commands"), column->widget());
        auto* commandsLayout = new QVBoxLayout(commands);
        for (int i = 0; i < 15; ++i)
            commandsLayout->addWidget(new QPushButton(QStringLiteral("Command %1").arg(i), commands));
        column->panels()->addWidget(notes);
        column->panels()->addWidget(commands);
        unseen::placeOn(window, QStringLiteral("netbook"));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        settle();
        for (QPushButton* w : commands->findChildren<QPushButton*>())
            QVERIFY2(w->height() >= w->minimumSizeHint().height(),
                     qPrintable(QStringLiteral("%1 %2 px high").arg(w->text()).arg(w->height())));
        QVERIFY(column->verticalScrollBar()->isVisible());
    }

    void scrolledPanelsReachable_data() {
        QTest::addColumn<FormOf>("formOf");
        QTest::addColumn<QStringList>("panels");
        QTest::newRow("invoice: print setup under the setup")
            << load<frmInvoice>() << QStringList{"fraPrintReady"};
        QTest::newRow("invoice: and its pre-payment")
            << load<frmInvoice>() << QStringList{"fraPrintReady", "fraPrePaid"};
        QTest::newRow("appointment: every panel") << load<frmCreate>() << QStringList{"fraAddTo"};
        // The work orders with every panel open fit a screen 768 px high: their column scrolls
        // only on a lower one (focusScrollsIntoView).
    }

    // On the smaller screen, with more of a form's panels open than its column of panels holds:
    // the column scrolls, nothing in it is cut, and each of its controls is in the Tab order and
    // can be scrolled whole into view.
    void scrolledPanelsReachable() {
        QFETCH(FormOf, formOf);
        QFETCH(QStringList, panels);
        TestApp t;
        QVERIFY(t.start());
        Form& f = formOf(t.app);
        showOn(f, QStringLiteral("small"));
        for (const QString& name : panels)
            f.findChild<QWidget*>(name)->show();
        settle();
        QCOMPARE(faults(f).join("; "), QString());
        auto* column = f.findChild<PanelColumn*>();
        QVERIFY(column);
        QVERIFY(column->verticalScrollBar()->isVisible());
        QList<QWidget*> controls;
        for (QWidget* w : column->widget()->findChildren<QWidget*>())
            if (w->isVisibleTo(&f) && (w->focusPolicy() & Qt::TabFocus) && !w->focusProxy()) controls << w;
        QVERIFY(!controls.isEmpty());
        // Each in the Tab order, and the column scrolls far enough to show it whole.
        const QList<QWidget*> order = LayoutTabOrder(&f);
        for (QWidget* w : std::as_const(controls)) {
            QVERIFY2(order.contains(w), qPrintable(w->objectName()));
            const QRect within(w->mapTo(column->widget(), QPoint(0, 0)), w->size());
            column->ensureVisible(within.center().x(), within.center().y(), w->width() / 2 + 1,
                                  w->height() / 2 + 1);
            const QRect shown(w->mapTo(column->viewport(), QPoint(0, 0)), w->size());
            QVERIFY2(column->viewport()->rect().contains(shown), qPrintable(w->objectName()));
        }
    }

    // The forms in a state whose column of panels scrolls on a screen lower than 768 px.
    void focusScrollsIntoView_data() {
        QTest::addColumn<FormOf>("formOf");
        QTest::addColumn<QStringList>("state");
        QTest::addColumn<QString>("screen");
        const QList<std::tuple<const char*, FormOf, QStringList>> forms{
            {"completed invoices: details",
             load<frmReprint>(),
             {"fraInvoice", "-fgReceivables", "-listHeading", "-listControls"}},
            {"appointment: every panel", load<frmCreate>(), {"fraServices", "fraItems", "fraAddTo"}},
            {"invoice: print setup and pre-payment",
             load<frmInvoice>(),
             {"-fraSetup", "-fraInstructions(0)", "fraPrintReady", "fraPrePaid", "Label2(88)",
              controlName("fraInstructions", frmInvoice::DiscountInstructions)}},
            {"work orders: every panel",
             load<frmWorkOrders>(),
             {"fraDate", "fraAssignmentList", "fraOverview", "fraInstructions", "fraAddServices",
              "fraPicklist", "fraTerms"}}};
        for (const auto& [name, formOf, state] : forms)
            QTest::addRow("%s", name) << formOf << state << QStringLiteral("netbook");
    }

    // Tab and Shift+Tab round the form, each starting with the column scrolled away from where
    // they enter it: every control of the column they reach is scrolled into view, and between
    // them they reach each of them.
    void focusScrollsIntoView() {
        QFETCH(FormOf, formOf);
        QFETCH(QStringList, state);
        QFETCH(QString, screen);
        TestApp t;
        QVERIFY(t.start());
        Form& f = formOf(t.app);
        PanelColumn* column = showScrolling(f, state, screen);
        QVERIFY2(column, "the form is not active with a scrolling column");
        QScrollBar* bar = column->verticalScrollBar();
        QSet<QString> wanted;
        for (QWidget* w : column->widget()->findChildren<QWidget*>())
            if (tabStop(w)) wanted << stopName(w);
        QVERIFY(!wanted.isEmpty());
        QSet<QString> reached;
        for (Qt::Key key : {Qt::Key_Tab, Qt::Key_Backtab}) {
            QWidget* start = f.nextInFocusChain();
            while (!tabStop(start))
                start = start->nextInFocusChain();
            start->setFocus(Qt::OtherFocusReason);
            bar->setValue(key == Qt::Key_Tab ? bar->maximum() : 0);
            QStringList outOfView;
            for (int i = 0; i < 200; ++i) {
                QTest::keyClick(QApplication::focusWidget(), key,
                                key == Qt::Key_Backtab ? Qt::ShiftModifier : Qt::NoModifier);
                QApplication::processEvents();
                QWidget* now = QApplication::focusWidget();
                if (column->widget()->isAncestorOf(now)) {
                    reached << stopName(now);
                    if (!inView(column, now)) outOfView << focusName(now);
                }
                if (now == start) break;
            }
            QCOMPARE(outOfView.join(", "), QString());
        }
        QCOMPARE(QStringList((wanted - reached).values()).join(", "), QString());
    }

    // An access key that takes the focus to a control of the scrolled column (a label's box, a
    // caption two buttons share) scrolls it into view.
    void accessKeyScrollsIntoView_data() {
        QTest::addColumn<FormOf>("formOf");
        QTest::addColumn<QStringList>("state");
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QKeySequence>("keys");
        QTest::addColumn<QStringList>("focus"); // any of them
        // "Clear&M&emo" and "&Menu" share Alt+M: it takes the focus to one of the buttons.
        QTest::addRow("completed invoices: Alt+M")
            << load<frmReprint>()
            << QStringList{"fraInvoice", "-fgReceivables", "-listHeading", "-listControls"}
            << QStringLiteral("netbook") << QKeySequence(Qt::ALT | Qt::Key_M)
            << QStringList{"cmdMemo", controlName("cmdExit", frmReprint::DetailMenuButton)};
    }
    void accessKeyScrollsIntoView() {
        QFETCH(FormOf, formOf);
        QFETCH(QStringList, state);
        QFETCH(QString, screen);
        QFETCH(QKeySequence, keys);
        QFETCH(QStringList, focus);
        TestApp t;
        QVERIFY(t.start());
        Form& f = formOf(t.app);
        PanelColumn* column = showScrolling(f, state, screen);
        QVERIFY2(column, "the form is not active with a scrolling column");
        QWidget* target = f.findChild<QWidget*>(focus.first());
        QVERIFY(target);
        // Scrolled away from the controls: to the top for those in the lower half, else to the end.
        const bool lower = target->mapTo(column->widget(), QPoint(0, 0)).y() > column->widget()->height() / 2;
        column->verticalScrollBar()->setValue(lower ? 0 : column->verticalScrollBar()->maximum());
        for (const QString& name : focus)
            QVERIFY2(!inView(column, f.findChild<QWidget*>(name)), qPrintable(name));
        QTest::keySequence(QApplication::focusWidget() ? QApplication::focusWidget() : &f, keys);
        QApplication::processEvents();
        QWidget* now = QApplication::focusWidget();
        QVERIFY2(focus.contains(focusName(now)), qPrintable(focusName(now)));
        QVERIFY(inView(column, now));
    }

    void savedOnALargerScreen_data() { forms_data(); }

    // A layout saved on the large display, restored on the small screen: the window opens within it.
    void savedOnALargerScreen() {
        QFETCH(FormOf, formOf);
        QFETCH(QString, cutIn);
        QFETCH(QString, why);
        const QRect small = screenNamed("small")->availableGeometry();
        {
            TestApp t;
            QVERIFY(t.start());
            Form& f = formOf(t.app);
            if (f.layoutKeys().restore.isEmpty()) QSKIP("no layout kept");
            f.show();
            settle();
            f.setGeometry(QRect(QPoint(small.left() + 40, 30), QSize(1240, 990)));
            LayoutStore::save(&f, f.layoutKeys().restore);
            f.Hide();
        }
        TestApp t;
        QVERIFY(t.start());
        Form& f = formOf(t.app);
        f.show();
        settle();
        QVERIFY(f.isVisible());
        QCOMPARE(f.screen()->name(), QString("small"));
        QVERIFY2(small.contains(f.frameGeometry()), qPrintable(unseen::where(f.frameGeometry())));
    }

    void statesInSight_data() {
        QTest::addColumn<ReachState>("reach");
        QTest::addColumn<QString>("screen");
        const QList<std::pair<const char*, ReachState>> states{
            {"appointment: a service and two items", appointmentWithAServiceAndTwoItems},
            {"appointment: its summary", appointmentOfAServiceAndTwoItemsSummed},
            {"appointment: the day over its summary",
             [](TestApp& t, const QString& screen) -> QWidget* {
                 QWidget* f = appointmentOfAServiceAndTwoItemsSummed(t, screen);
                 if (!f) return nullptr;
                 settle();
                 if (!mouse::click(control<QPushButton>(f, "cmdService", frmCreate::ShowDayButton)))
                     return nullptr;
                 return f;
             }},
            {"completed invoices: an invoice opened", completedInvoiceOpened},
            {"customers: an individual's data", individualCustomersData}};
        for (const auto& [name, reach] : states)
            for (const char* screen : {"projector", "laptop"})
                QTest::addRow("%s, %s", name, screen) << reach << QString(screen);
    }

    // Reached by the user's clicks on a screen 768 px high, every control of the state is in
    // sight without scrolling, at its usable size.
    void statesInSight() {
        QFETCH(ReachState, reach);
        QFETCH(QString, screen);
        TestApp t;
        startWithData(t);
        QWidget* window = reach(t, screen);
        QVERIFY2(window, "the state was not reached");
        settle();
        QCOMPARE(window->screen()->name(), screen);
        QCOMPARE(outOfSight(*window, QString::fromUtf8(QTest::currentDataTag())).join("; "), QString());
    }

    void longTextStatesInSight_data() {
        QTest::addColumn<ReachState>("reach");
        const QList<std::pair<const char*, ReachState>> states{
            {"appointment: two services and two items", longAppointment},
            {"appointment: its summary", longAppointmentSummed},
            {"appointment: the day over its summary", longAppointmentDay},
            {"completed invoices: an invoice opened", longCompletedInvoice},
            {"customers: a business shown", longCustomer},
            {"customers: found by a part of the name", longCustomersFound},
            {"customers: the complete list", longCustomerList},
            {"work orders: an appointment loaded", longWorkOrder},
            {"work orders: a service added", longWorkOrderAdding},
            {"catalogue: the items",
             [](TestApp& t, const QString& screen) {
                 return longCatalogue(t, screen, frmServices::ItemsPage);
             }},
            {"catalogue: the services",
             [](TestApp& t, const QString& screen) {
                 return longCatalogue(t, screen, frmServices::ServicesPage);
             }},
            {"day schedules: a point of service chosen", longDaySchedule},
            {"day display: today's bookings", longDayDisplay},
            {"sales report: every day's sales", longSales},
            {"appointments: to re-schedule", longRescheduling},
            {"appointments: the day of the one chosen", longReschedulingDay}};
        for (const auto& [name, reach] : states)
            QTest::addRow("%s", name) << reach;
    }

    // Reached by the user's clicks on the 1024x768 screen with the longest texts the data files
    // hold: every control of the state in sight without scrolling, every column of its grids in
    // sight, and each text its cell cuts whole as its tooltip.
    void longTextStatesInSight() {
        QFETCH(ReachState, reach);
        const QString screen = QStringLiteral("projector");
        TestApp t(longtexts::kDeepFolder);
        startWithLongTexts(t);
        QWidget* window = reach(t, screen);
        QVERIFY2(window, "the state was not reached");
        settle();
        QCOMPARE(window->screen()->name(), screen);
        const QString state = QString::fromUtf8(QTest::currentDataTag());
        unseen::saveShot(*window, state);
        QStringList found = outOfSight(*window, state) + cutWithoutTip(*window, state) +
                            boxesNotAtStart(*window, state) + ampersandsLost(*window, state);
        if (auto* f = qobject_cast<Form*>(window)) found += faults(*f, CutCaptions::WithTip);
        QCOMPARE(found.join("; "), QString());
    }

    void printerDialogInSight_data() {
        QTest::addColumn<bool>("options");
        QTest::newRow("printer dialog") << false;
        QTest::newRow("printer dialog, its options shown") << true;
    }

    // The printer dialog, opened for the completed invoice of the longest number over its form on
    // the 1024x768 screen, printing to a file in the data folder deep in the user's home: every
    // control of it in sight, with its options shown too.
    void printerDialogInSight() {
        QFETCH(bool, options);
        const QString screen = QStringLiteral("projector");
        TestApp t(longtexts::kDeepFolder);
        QtDialogs dialogs;
        t.dialogs.real = &dialogs;
        startWithLongTexts(t);
        QWidget* f = longCompletedInvoice(t, screen);
        QVERIFY2(f, "the state was not reached");
        f->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(f));
        QPrinter& printer = printing::SystemPrinter();
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(t.data.path() + QStringLiteral("/Earlier.pdf"));
        const QString state = QString::fromUtf8(QTest::currentDataTag());
        QStringList found;
        QString onScreen;
        ModalAnswers answers({[&](QWidget* dialog) {
            if (options) {
                QAbstractButton* more = nullptr;
                for (QAbstractButton* b : dialog->findChildren<QAbstractButton*>())
                    if (b->text().startsWith(QLatin1String("&Options")) && b->isVisible()) more = b;
                QVERIFY2(more, "the dialog shows no button for its options");
                QVERIFY(mouse::press(more));
            }
            settle();
            onScreen = dialog->screen()->name();
            unseen::saveShot(*dialog, state);
            found = outOfSight(*dialog, state);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        }});
        QVERIFY(!printing::PrinterSetup(t.app, QStringLiteral("Invoice ") + longtexts::kInvoiceNumber));
        QCOMPARE(answers.left(), 0);
        QCOMPARE(onScreen, screen);
        QCOMPARE(found.join("; "), QString());
    }

    void messageBoxShowsItsTitle_data() {
        QTest::addColumn<bool>("question");
        QTest::newRow("message") << false;
        QTest::newRow("question") << true;
    }

    // The platform's message box is at least as wide as its title needs in a title bar (in bold,
    // beside the window's buttons): the window system does not cut the title of a short message.
    void messageBoxShowsItsTitle() {
        QFETCH(bool, question);
        const QString title = "Appointment Scheduler - Customer Accounts";
        MessageBoxPrompter boxes;
        QDeadlineTimer limit(10000);
        int width = -1;
        int needed = 0;
        QTimer answer;
        QObject::connect(&answer, &QTimer::timeout, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box) return;
            if (limit.hasExpired()) {
                box->reject();
                return;
            }
            QWidget* focus = QApplication::focusWidget();
            if (!box->isVisible() || !focus || !box->isAncestorOf(focus)) return;
            QFont bold = box->font();
            bold.setBold(true);
            width = box->width();
            needed = QFontMetrics(bold).horizontalAdvance(box->windowTitle()) + 4 * kTitleBar;
            QTest::keyClick(focus, Qt::Key_Escape);
        });
        answer.start(10);
        if (question)
            boxes.question("Enter an Account Number", title, DefaultAnswer::No);
        else
            boxes.message("Enter an Account Number", title);
        answer.stop();
        QVERIFY2(width >= 0, "no message box took the focus");
        QVERIFY2(width >= needed, qPrintable(QStringLiteral("%1 < %2").arg(width).arg(needed)));
    }

    void appointmentSummaryOnALowScreen_data() {
        QTest::addColumn<QString>("screen");
        QTest::addColumn<bool>("dayShown");
        QTest::newRow("1366x768, summary") << "laptop" << false;
        QTest::newRow("1366x768, day schedule") << "laptop" << true;
        QTest::newRow("1024x768, summary") << "projector" << false;
        QTest::newRow("1024x768, day schedule") << "projector" << true;
    }

    // The appointment form grows for its summary (and the day over it), on a screen as low as a
    // laptop's: within the screen, leaving room for a title bar and a task bar, nothing cut.
    void appointmentSummaryOnALowScreen() {
        QFETCH(QString, screen);
        QFETCH(bool, dayShown);
        TestApp t;
        startWithData(t);
        frmCreate& f = appointmentSummary(t, screen);
        if (dayShown) QVERIFY(mouse::click(control<QPushButton>(f, "cmdService", frmCreate::ShowDayButton)));
        settle();
        QVERIFY(control<QGroupBox>(f, "fraSummary")->isVisible());
        QCOMPARE(control<QGroupBox>(f, "fraSchedule")->isVisible(), dayShown);
        QCOMPARE(faults(f).join("; "), QString());
    }

    void textsWhole_data() {
        QTest::addColumn<CutText>("cut");
        // Its heading's section, less the header's margins, against the heading in the bold of
        // the current column.
        QTest::newRow("re-schedule: the day's heading while the grid has the focus") << CutText(
            [](TestApp& t) {
                if (!openRoutine(t.app, mainmenu::kScheduleAppointments))
                    return QStringLiteral("the appointments routine cannot be opened");
                auto& f = t.app.form<frmAppointments>();
                settle();
                if (!mouse::press(control<QRadioButton>(f, "optRoutine", frmAppointments::RescheduleRoutine)))
                    return QStringLiteral("routine 1 cannot be picked");
                t.prompter.answers.enqueue(true);
                FlexGrid* found = control<FlexGrid>(f, "fgAppointments");
                if (!mouse::clickCell(found, 1, 2))
                    return QStringLiteral("the appointment cannot be clicked");
                // The day typed over the one shown and committed by Enter, as the user does.
                auto* picker = control<QDateEdit>(f, "DTPicker1");
                f.activateWindow();
                picker->setFocus(Qt::TabFocusReason);
                QTest::keyClick(picker, Qt::Key_A, Qt::ControlModifier);
                QTest::keyClicks(picker, "12/17/2024");
                QTest::keyClick(picker, Qt::Key_Return);
                settle();
                if (!control<QGroupBox>(f, "fraSchedule")->isVisible()) return QStringLiteral("no day shown");
                f.activateWindow();
                FlexGrid* schedule = control<FlexGrid>(f, "fgDaySchedule");
                schedule->setFocus();
                schedule->setRow(9);
                schedule->setCol(1);
                settle();
                const QHeaderView* header = schedule->horizontalHeader();
                const QString heading = schedule->TextMatrix(0, 1);
                if (heading != "Scheduled Appointments for 12/17/2024")
                    return QStringLiteral("heads \"%1\"").arg(heading);
                QFont bold = header->font();
                bold.setBold(true);
                const int room = header->sectionSize(1) -
                                 2 * header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
                const int needed = QFontMetrics(bold).horizontalAdvance(heading);
                const int left = header->sectionViewportPosition(1);
                if (left < 0 || left + header->sectionSize(1) > header->width())
                    return QStringLiteral("scrolled");
                return needed > room ? QStringLiteral("%1 > %2").arg(needed).arg(room) : QString();
            });
        // The item picked from the list to modify: the box shows it without scrolling it.
        QTest::newRow("catalogue: an item's description") << CutText([](TestApp& t) {
            auto& f = t.app.form<frmServices>();
            f.Show();
            if (!mouse::pageTo(control<QTabWidget>(f, "tabServices"), frmServices::ItemsPage))
                return QStringLiteral("the items' tab is not in sight");
            settle();
            if (!mouse::clickCell(control<FlexGrid>(f, "fgItems"), 1))
                return QStringLiteral("no item to click");
            if (!mouse::click(control<QPushButton>(f, "cmdServices", frmServices::ModifyItemButton)))
                return QStringLiteral("Modify Item cannot be clicked");
            settle();
            QLineEdit* box = control<QLineEdit>(f, "txtDescription", frmServices::ItemEditor);
            if (box->text() != "Inner tube 26in") return QStringLiteral("shows \"%1\"").arg(box->text());
            const int scrolled = textScrolled(box);
            return scrolled > 0 ? QStringLiteral("scrolled by %1 in %2").arg(scrolled).arg(box->width())
                                : QString();
        });
        // Three services, then an item, then the summary: every row of the services stays in view.
        QTest::newRow("appointment: the services selected beside the items") << CutText([](TestApp& t) {
            frmCreate& f = appointmentWithItems(t, "desk");
            QStringList out;
            for (const char* when : {"with the items", "with the summary"}) {
                const int rows = control<FlexGrid>(f, "fgServices")->rowCount();
                const int shown = wholeRowsShown(*control<FlexGrid>(f, "fgServices"));
                if (rows != 4 || shown < rows)
                    out << QStringLiteral("%1 of %2 rows shown %3").arg(shown).arg(rows).arg(when);
                if (!mouse::click(control<QPushButton>(f, "cmdService", frmCreate::CreateAppointmentButton)))
                    return QStringLiteral("Create Appointment cannot be clicked");
                settle();
            }
            return out.join("; ");
        });
    }

    // On the 1280x1024 display.
    void textsWhole() {
        QFETCH(CutText, cut);
        TestApp t;
        startWithData(t);
        QCOMPARE(cut(t), QString());
    }

  private:
    enum class Texts { Short, Long };

    // Shows the form on the named screen and checks it; then, in each state of its panels (each
    // hidden panel alone, and the states given), checks it again, and after each the window is
    // back to its size when the panels go.
    // On the low screens, every control of each state is in sight without scrolling.
    // With the longest texts, also each cut text in a grid or list shows whole as its tooltip.
    void walkPanels(const QString& screenName, bool allInSight = false, Texts texts = Texts::Short) {
        QFETCH(FormOf, formOf);
        QFETCH(QString, cutIn);
        QFETCH(QString, why);
        QFETCH(PanelStates, states);
        const bool longTexts = texts == Texts::Long;
        TestApp t(longTexts ? longtexts::kDeepFolder : QString());
        if (longTexts)
            startWithLongTexts(t);
        else
            QVERIFY(t.start());
        Form& f = formOf(t.app);
        showOn(f, screenName, longTexts);
        QVERIFY(f.isVisible());
        QCOMPARE(f.screen()->name(), screenName);
        // Everything found in a state, with the longest texts.
        const auto checkAll = [&](const QString& name) {
            unseen::saveShot(f, QString::fromUtf8(QTest::currentDataTag()) + QLatin1Char('-') + name);
            const QStringList found = faults(f, CutCaptions::WithTip) + outOfSight(f, name) +
                                      cutWithoutTip(f, name) + amountsCut(f, name) +
                                      boxesNotAtStart(f, name) + ampersandsLost(f, name);
            QCOMPARE(found.join("; ").prepend(name + ": "), name + ": ");
        };
        if (longTexts) {
            checkAll(QStringLiteral("shown"));
        } else {
            if (cutIn == "shown") QEXPECT_FAIL("", qPrintable(why), Abort);
            QCOMPARE(faults(f).join("; "), QString());
            if (allInSight) QCOMPARE(outOfSight(f, QStringLiteral("shown")).join("; "), QString());
        }
        const QSize shown = f.size();
        QSet<QString> named;
        for (const QStringList& state : std::as_const(states))
            for (const QString& entry : state)
                named << (entry.startsWith(QLatin1Char('-')) ? entry.mid(1) : entry);
        PanelStates walked;
        for (QGroupBox* panel : hiddenPanels(f))
            if (!named.contains(panel->objectName())) walked << QStringList{panel->objectName()};
        walked << states;
        for (const QStringList& state : std::as_const(walked)) {
            const auto widgets = stateWidgets(f, state);
            QList<QPair<QWidget*, bool>> before;
            for (const auto& [w, show] : widgets)
                before.append({w, !w->isHidden()});
            setVisibleHidingFirst(widgets);
            settle();
            const QString name = state.join(QLatin1Char('+'));
            if (longTexts) {
                checkAll(name);
            } else {
                if (cutIn == name) QEXPECT_FAIL("", qPrintable(why), Abort);
                QCOMPARE(faults(f).join("; ").prepend(name + ": "), name + ": ");
                if (allInSight) QCOMPARE(outOfSight(f, name).join("; "), QString());
            }
            setVisibleHidingFirst(before);
            settle();
            QVERIFY2(f.size() == shown, qPrintable(QStringLiteral("after %1: %2x%3, not %4x%5")
                                                       .arg(name)
                                                       .arg(f.width())
                                                       .arg(f.height())
                                                       .arg(shown.width())
                                                       .arg(shown.height())));
        }
        if (!longTexts) return;
        // Each page of its tab controls, turned to by a click on its tab.
        for (QTabWidget* tabs : f.findChildren<QTabWidget*>()) {
            for (int page = 0; page < tabs->count(); ++page) {
                if (!tabs->isVisibleTo(&f) && !mouse::pageToControl(tabs)) continue;
                if (!tabs->isVisible() || !tabs->isTabEnabled(page) || !tabs->isTabVisible(page)) continue;
                QVERIFY2(mouse::pageTo(tabs, page), qPrintable(tabs->objectName()));
                settle();
                checkAll(QStringLiteral("%1 page %2").arg(tabs->objectName(), tabs->tabText(page)));
            }
        }
    }

    QTemporaryDir m_config;
};

QTEST_MAIN(TestWindowFit)
#include "tst_windowfit.moc"
