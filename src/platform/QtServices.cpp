#include "platform/QtServices.h"

#include <QApplication>
#include <QColorDialog>
#include <QDesktopServices>
#include <QEvent>
#include <QFileDialog>
#include <QFontDialog>
#include <QFontMetrics>
#include <QGridLayout>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>

namespace {

// What a title bar takes beside its title: the window's icon and its close, minimize and
// maximize buttons, with the margins between them.
constexpr int kTitleBarButtons = 4 * 24 + 32;

// Shows the box, at least as wide as its title needs in the title bar (whose font is often bold),
// since the window system cuts a title that is wider than its window.
QMessageBox::StandardButton ask(QMessageBox& box) {
    QFont bold = box.font();
    bold.setBold(true);
    const int wanted = QFontMetrics(bold).horizontalAdvance(box.windowTitle()) + kTitleBarButtons;
    // The box sizes itself to its layout when it shows: the room goes in there.
    if (auto* grid = qobject_cast<QGridLayout*>(box.layout()))
        grid->addItem(new QSpacerItem(wanted, 0, QSizePolicy::Minimum, QSizePolicy::Minimum),
                      grid->rowCount(), 0, 1, qMax(1, grid->columnCount()));
    box.exec();
    return box.standardButton(box.clickedButton());
}

} // namespace

void MessageBoxPrompter::message(const QString& text, const QString& title) {
    QMessageBox box(QMessageBox::Information, title, text, QMessageBox::Ok, QApplication::activeWindow());
    ask(box);
}

bool MessageBoxPrompter::question(const QString& text, const QString& title, DefaultAnswer byDefault) {
    QMessageBox box(QMessageBox::Question, title, text, QMessageBox::Yes | QMessageBox::No,
                    QApplication::activeWindow());
    box.setDefaultButton(byDefault == DefaultAnswer::No ? QMessageBox::No : QMessageBox::Yes);
    return ask(box) == QMessageBox::Yes;
}

void SystemBeeper::beep() {
    QApplication::beep();
}

namespace {
// Qt's own printer dialog on Linux shows its "Print range" group (all pages, a range of pages,
// a list of pages) whatever its options say. The group is hidden as the dialog shows, after the
// dialog has laid out its options.
class HidePageRange : public QObject {
  public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show && watched == parent())
            for (QWidget* range : watched->findChildren<QWidget*>(QStringLiteral("gbPrintRange")))
                range->hide();
        return false;
    }
};
} // namespace

bool QtDialogs::printerSetup(QPrinter& printer) {
    // Collate preset and the whole document: no choice of pages, as every job prints the whole
    // document. Qt's print-to-file (PDF) entry stays, so a machine without a printer can still
    // print.
    printer.setCollateCopies(true);
    printer.setPrintRange(QPrinter::AllPages);
    QPrintDialog dlg(&printer, QApplication::activeWindow());
    dlg.setOptions(QAbstractPrintDialog::PrintToFile | QAbstractPrintDialog::PrintCollateCopies |
                   QAbstractPrintDialog::PrintShowPageSize);
    HidePageRange hide(&dlg);
    dlg.installEventFilter(&hide);
    const bool accepted = dlg.exec() == QDialog::Accepted;
    printer.setPrintRange(QPrinter::AllPages);
    return accepted;
}

std::optional<QColor> QtDialogs::chooseColor(const QColor& initial) {
    const QColor c = QColorDialog::getColor(initial, QApplication::activeWindow());
    if (!c.isValid()) return std::nullopt;
    return c;
}

std::optional<QFont> QtDialogs::chooseFont(const QFont& initial) {
    bool ok = false;
    const QFont f = QFontDialog::getFont(&ok, initial, QApplication::activeWindow());
    if (!ok) return std::nullopt;
    return f;
}

QString QtDialogs::chooseOpenFile(const QString& title, const QString& folder, const QString& filter) {
    return QFileDialog::getOpenFileName(QApplication::activeWindow(), title, folder, filter);
}

void SystemBrowser::open(const QUrl& url) {
    QDesktopServices::openUrl(url);
}
