// A text its cell shows cut, in a grid or a list of any window, shows whole as the tooltip where
// the pointer rests on it; over a text shown whole, or no text, the control's own tooltip shows
// (or the tooltip of what holds it). A cell counts as far as it is in sight. A button or a label
// too narrow for its caption draws its start and "…", and a box the program filled and that is
// too narrow for its text: each shows the whole text as its tooltip, its own tooltip after it.
#include "DrawnCaption.h"
#include "Keyboard.h"
#include "Mouse.h"
#include "Settle.h"
#include "TestApp.h"

#include "platform/Captions.h"
#include "platform/FlexGrid.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QVBoxLayout>

namespace {

const QString kLong = "Heavy duty serpentine belt tensioner & idler pulley";
const QString kGridTip = "The lines of the invoice";
const QString kFrameTip = "Services that can be added";
const QString kBoxTip = "Select a Service";

// A window with a grid of a quantity and a narrow description column, and in a frame with a
// tooltip of its own a list of entries with tick boxes and one of plain entries.
struct Window {
    QWidget window;
    FlexGrid* grid = new FlexGrid;
    QListWidget* ticks = new QListWidget;
    QListWidget* plain = new QListWidget;
    QComboBox* box = new QComboBox;
    QComboBox* typed = new QComboBox;
    QComboBox* shortBox = new QComboBox;

    Window() {
        grid->setObjectName("grid");
        ticks->setObjectName("ticks");
        plain->setObjectName("plain");
        grid->setToolTip(kGridTip);
        grid->setCols(2);
        grid->setFormatString("^Qty|<Description");
        grid->setAllRowTexts({{"1", kLong}, {"2", "Belt"}, {"", ""}});
        grid->setColumnWidth(0, 60);
        grid->setColumnWidth(1, 150);
        auto* frame = new QGroupBox("Services to Add");
        frame->setToolTip(kFrameTip);
        auto* lists = new QHBoxLayout(frame);
        lists->addWidget(ticks);
        lists->addWidget(plain);
        const QFontMetrics fm(ticks->font());
        // Wide enough for the short text beside its tick box; the tick box leaves too little
        // room for a text that would fit the list's width alone.
        const QString fitsWithoutTick = "Brake fluid flush & bleed";
        for (const QString& text : {QString("Oil"), fitsWithoutTick}) {
            auto* entry = new QListWidgetItem(text, ticks);
            entry->setFlags(entry->flags() | Qt::ItemIsUserCheckable);
            entry->setCheckState(Qt::Unchecked);
        }
        ticks->setFixedWidth(fm.horizontalAdvance(fitsWithoutTick) + 12 + 2 * ticks->frameWidth());
        // An entry running on past the list's edge: the list scrolls sideways to it.
        plain->addItems({"Oil", kLong});
        plain->setFixedWidth(fm.horizontalAdvance(kLong) / 2);
        // List boxes narrower than their entries, and one wide enough.
        for (auto [combo, name, typing] :
             {std::tuple{box, "box", false}, {typed, "typed", true}, {shortBox, "short", false}}) {
            combo->setObjectName(name);
            combo->setEditable(typing);
            combo->setToolTip(kBoxTip);
            combo->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
            combo->setMinimumContentsLength(12);
            combo->addItem(combo == shortBox ? QString("Oil") : kLong);
        }
        auto* layout = new QHBoxLayout(&window);
        layout->addWidget(grid);
        layout->addWidget(frame);
        for (QComboBox* combo : {box, typed, shortBox})
            layout->addWidget(combo);
        window.resize(1200, 300);
    }
};

const QString kOwnTip = "Return to previous Screen";

// A control of each kind with a caption, in a window: a button, a label, a label standing for a
// box (its "&" marks an access key), a box; the box its label stands for sits beside.
struct CaptionWindow {
    QWidget window;
    QPushButton* button = new QPushButton;
    QLabel* label = new QLabel;
    QLabel* buddyLabel = new QLabel;
    QLineEdit* buddy = new QLineEdit;
    QLineEdit* box = new QLineEdit;

    CaptionWindow() {
        buddyLabel->setBuddy(buddy);
        auto* layout = new QVBoxLayout(&window);
        for (QWidget* w : std::initializer_list<QWidget*>{button, label, buddyLabel, buddy, box})
            layout->addWidget(w, 0, Qt::AlignLeft);
        layout->addStretch();
        window.resize(900, 300);
    }
    QWidget* named(const QString& kind) const {
        if (kind == "button") return button;
        if (kind == "label") return label;
        if (kind == "buddy label") return buddyLabel;
        return box;
    }
};

void setCaption(QWidget* w, const QString& caption) {
    if (auto* button = qobject_cast<QPushButton*>(w))
        button->setText(caption);
    else if (auto* label = qobject_cast<QLabel*>(w))
        label->setText(caption);
    else
        static_cast<QLineEdit*>(w)->setText(caption);
}

// A button and a label with a buddy take "&" as the mark of an access key.
bool marksAccessKeys(QWidget* w) {
    auto* label = qobject_cast<QLabel*>(w);
    return qobject_cast<QPushButton*>(w) || (label && label->buddy());
}

// The caption that draws a text on the control.
QString captionDrawing(QWidget* w, const QString& text) {
    return marksAccessKeys(w) ? asCaption(text) : text;
}

// The start of the caption the control draws before "…", as drawn.
std::optional<QString> startShown(QWidget* w, const QString& caption) {
    // Drawn under the pointer, it would look hovered.
    QTest::mouseMove(w->window(), QPoint(w->window()->width() - 2, w->window()->height() - 2));
    std::optional<QString> start = qobject_cast<QPushButton*>(w)
                                       ? drawn::startBeforeEllipsis(static_cast<QPushButton*>(w), caption)
                                       : drawn::startBeforeEllipsis(static_cast<QLabel*>(w), caption);
    if (start && marksAccessKeys(w)) start = drawnCaption(*start);
    return start;
}

bool showsWhole(QWidget* w, const QString& caption) {
    QTest::mouseMove(w->window(), QPoint(w->window()->width() - 2, w->window()->height() - 2));
    if (auto* button = qobject_cast<QPushButton*>(w)) return drawn::shows(button, caption);
    return drawn::shows(static_cast<QLabel*>(w), caption);
}

} // namespace

class TestCutTextTips : public QObject {
    Q_OBJECT
  private slots:
    void tipOverACell_data() {
        QTest::addColumn<QString>("control");
        QTest::addColumn<int>("row"); // from 0, the first data row or entry
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("tip");
        QTest::newRow("grid: a cut description") << "grid" << 0 << 1 << kLong;
        QTest::newRow("grid: a description shown whole") << "grid" << 1 << 1 << kGridTip;
        QTest::newRow("grid: a quantity") << "grid" << 0 << 0 << kGridTip;
        QTest::newRow("grid: an empty cell") << "grid" << 2 << 1 << kGridTip;
        QTest::newRow("ticks: a text cut by its tick box")
            << "ticks" << 1 << 0 << "Brake fluid flush & bleed";
        QTest::newRow("ticks: a short text") << "ticks" << 0 << 0 << kFrameTip;
        QTest::newRow("list: past its edge") << "plain" << 1 << 0 << kLong;
        QTest::newRow("list: a short text") << "plain" << 0 << 0 << kFrameTip;
        // A list box: the entry it shows (row -1: anywhere on the box).
        QTest::newRow("list box: a cut entry") << "box" << -1 << 0 << kLong;
        QTest::newRow("list box: a cut entry in its typing box") << "typed" << -1 << 0 << kLong;
        QTest::newRow("list box: a short entry") << "short" << -1 << 0 << kBoxTip;
    }
    void tipOverACell() {
        QFETCH(QString, control);
        QFETCH(int, row);
        QFETCH(int, column);
        QFETCH(QString, tip);
        TestApp t; // the program's tooltips are the application's
        Window w;
        w.window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w.window));
        if (row < 0) {
            auto* box = w.window.findChild<QComboBox*>(control);
            QVERIFY(box);
            QWidget* under = box->lineEdit() ? static_cast<QWidget*>(box->lineEdit()) : box;
            const std::optional<QString> shown = mouse::tipAt(under, under->rect().center());
            QVERIFY2(shown, "the box is out of sight");
            QCOMPARE(*shown, tip);
            return;
        }
        auto* view = w.window.findChild<QAbstractItemView*>(control);
        QVERIFY(view);
        const QRect cell =
            view->visualRect(view->model()->index(row, column)).intersected(view->viewport()->rect());
        QVERIFY(!cell.isEmpty());
        if (control == "plain") QVERIFY(view->horizontalScrollBar()->isVisible());
        const std::optional<QString> shown = mouse::tipAt(view->viewport(), cell.center());
        QVERIFY2(shown, "the cell is out of sight");
        QCOMPARE(*shown, tip);
    }

    // The program puts a caption on a control after the window shows, the control as wide as a
    // share of what the caption needs: too narrow, a button or a label draws the start of its
    // caption and "…" and shows the whole caption, as drawn, as its tooltip; a box the program
    // filled shows its whole text so. The control's own tooltip comes after it on a line of its
    // own, and is all that shows where the text shows whole.
    void cutCaptions_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<int>("share"); // percent of the width the control wishes for
        QTest::addColumn<QString>("ownTip");
        QTest::addColumn<QString>("drawn"); // the whole text as drawn
        QTest::addColumn<bool>("cut");
        QTest::addColumn<QString>("tip");
        const QString name = "NORTHSIDE WAREHOUSE & MAINTENANCE DEPOT NO 01";
        const QString marked = "&Restore Original Call Recipient && Number";
        const QString markedDrawn = "Restore Original Call Recipient & Number";
        QTest::newRow("button: cut") << "button" << asCaption(name) << 40 << "" << name << true << name;
        QTest::newRow("button: cut, own tip")
            << "button" << asCaption(name) << 40 << kOwnTip << name << true << name + "\n" + kOwnTip;
        QTest::newRow("button: cut, access key")
            << "button" << marked << 50 << "" << markedDrawn << true << markedDrawn;
        QTest::newRow("button: whole, own tip")
            << "button" << marked << 100 << kOwnTip << markedDrawn << false << kOwnTip;
        QTest::newRow("button: whole") << "button" << asCaption(name) << 100 << "" << name << false << "";
        QTest::newRow("label: cut, & as typed") << "label" << name << 40 << "" << name << true << name;
        QTest::newRow("label: cut, own tip")
            << "label" << name << 60 << kOwnTip << name << true << name + "\n" + kOwnTip;
        QTest::newRow("label: whole, own tip")
            << "label" << name << 100 << kOwnTip << name << false << kOwnTip;
        QTest::newRow("label for a box: cut, access key")
            << "buddy label" << marked << 50 << "" << markedDrawn << true << markedDrawn;
        QTest::newRow("label for a box: whole")
            << "buddy label" << marked << 100 << "" << markedDrawn << false << "";
        QTest::newRow("box: cut") << "box" << name << 50 << "" << name << true << name;
        QTest::newRow("box: cut, own tip")
            << "box" << name << 50 << kOwnTip << name << true << name + "\n" + kOwnTip;
        QTest::newRow("box: whole, own tip") << "box" << name << 100 << kOwnTip << name << false << kOwnTip;
    }
    void cutCaptions() {
        QFETCH(QString, kind);
        QFETCH(QString, caption);
        QFETCH(int, share);
        QFETCH(QString, ownTip);
        QFETCH(QString, drawn);
        QFETCH(bool, cut);
        QFETCH(QString, tip);
        TestApp t;
        CaptionWindow w;
        QWidget* control = w.named(kind);
        control->setToolTip(ownTip);
        w.window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w.window));
        setCaption(control, caption);
        // The width it wishes for: a box's, what its text needs inside its frame.
        int wished = control->sizeHint().width();
        if (kind == "box") wished = control->fontMetrics().horizontalAdvance(drawn) + 20;
        control->setFixedWidth(wished * share / 100);
        settle();
        if (kind != "box") {
            if (cut) {
                const std::optional<QString> start = startShown(control, caption);
                QVERIFY2(start, "no start of the caption and \"…\" drawn");
                QVERIFY2(start->size() >= 8 && drawn.startsWith(*start), qPrintable(*start));
            } else {
                QVERIFY(showsWhole(control, caption));
            }
        }
        QCOMPARE(mouse::tipAt(control, control->rect().center()), std::optional<QString>(tip));
    }

    // A caption changed later, or a control made wider or narrower, is drawn and told as it now
    // is: cut, or whole without a tooltip.
    void followsCaptionAndWidth_data() {
        QTest::addColumn<QString>("kind");
        QTest::newRow("button") << "button";
        QTest::newRow("label") << "label";
        QTest::newRow("box") << "box";
    }
    void followsCaptionAndWidth() {
        QFETCH(QString, kind);
        const QString longer = "Mountain View & Sunnyvale Heights Service Center";
        const QString shorter = "Mountain View";
        TestApp t;
        CaptionWindow w;
        QWidget* control = w.named(kind);
        setCaption(control, captionDrawing(control, shorter));
        const int narrow = control->sizeHint().width() + 20;
        control->setFixedWidth(narrow);
        w.window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w.window));
        const auto tip = [control] { return mouse::tipAt(control, control->rect().center()); };
        QCOMPARE(tip(), std::optional<QString>(""));
        setCaption(control, captionDrawing(control, longer));
        settle();
        QCOMPARE(tip(), std::optional<QString>(longer));
        if (kind != "box") QVERIFY(startShown(control, captionDrawing(control, longer)));
        control->setFixedWidth(narrow * 4);
        settle();
        QCOMPARE(tip(), std::optional<QString>(""));
        if (kind != "box") QVERIFY(showsWhole(control, captionDrawing(control, longer)));
        control->setFixedWidth(narrow);
        settle();
        QCOMPARE(tip(), std::optional<QString>(longer));
        setCaption(control, captionDrawing(control, shorter));
        settle();
        QCOMPARE(tip(), std::optional<QString>(""));
        if (kind != "box") QVERIFY(showsWhole(control, captionDrawing(control, shorter)));
    }

    // A box shows no tooltip for a text the user typed (the user knows it), nor for a hidden one.
    void boxesTheUserFills() {
        TestApp t;
        CaptionWindow w;
        w.box->setFixedWidth(80);
        w.window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w.window));
        const QString text = "Typed by the user, longer than the box";
        QVERIFY(keyboard::typeOver(w.box, text));
        QCOMPARE(w.box->text(), text);
        QCOMPARE(mouse::tipAt(w.box, w.box->rect().center()), std::optional<QString>(""));
        w.box->setEchoMode(QLineEdit::Password);
        w.box->setText(text);
        QCOMPARE(mouse::tipAt(w.box, w.box->rect().center()), std::optional<QString>(""));
    }

    // A label whose text the user may select draws it itself: cut, it shows the whole text as its
    // tooltip; whole, none.
    void selectableLabel() {
        TestApp t;
        CaptionWindow w;
        w.label->setTextInteractionFlags(Qt::TextSelectableByMouse);
        w.label->setFixedWidth(120);
        w.label->setText("OVERNIGHT FREIGHT & HANDLING");
        w.window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w.window));
        QCOMPARE(mouse::tipAt(w.label, w.label->rect().center()),
                 std::optional<QString>("OVERNIGHT FREIGHT & HANDLING"));
        w.label->setText("NONE");
        QCOMPARE(mouse::tipAt(w.label, w.label->rect().center()), std::optional<QString>(""));
    }
};

QTEST_MAIN(TestCutTextTips)
#include "tst_cuttexttips.moc"
