/*
 * A form for writing the custom terms and custom disclaimer that work orders print, shown beside
 * the program's generic texts. Each of the two boxes writes its text into the shared
 * WorkOrderTerms on every change, so the shared texts always follow the boxes, while the buttons,
 * all routed through Command1_Click by index, save, clear, load or delete the files through
 * WorkOrderTerms. Form_Load fills the generic labels, loads both files into the boxes and sets the
 * two check boxes from what was found. A custom disclaimer found at load also becomes the selected
 * choice on the work orders form.
 */
#include "printing/forms/frmTerms.h"

#include "core/DataError.h"
#include "core/DataStore.h"
#include "platform/App.h"
#include "platform/KeyFilter.h"
#include "platform/ScreenWidth.h"
#include "printing/forms/frmWorkOrders.h"
#include "state/DataFolder.h"
#include "state/WorkOrderTerms.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

QString frmTerms::GenericTerms() {
    return WorkOrderTerms::genericTerms();
}

QString frmTerms::GenericDisclaimer() {
    return WorkOrderTerms::genericDisclaimer();
}

frmTerms::frmTerms(App& app) : Form(app, QStringLiteral("frmTerms")) {
    setWindowTitle(QStringLiteral("Custom Terms and Disclaimer Creation Screen"));
    // Indexed by the Label enum; the first two captions are empty because labels 0 and 1 hold the
    // generic texts that Form_Load fills in.
    const char* captions[] = {"",
                              "",
                              "Generic Terms",
                              "Generic Disclaimer",
                              "Custom Disclaimer",
                              "Custom Terms",
                              "You can create Custom Terms and a Custom Disclaimer to print on Work Orders",
                              "NOTE: When creating a Work Order, you can choose to use either Custom or "
                              "Generic Terms and Disclaimers."};
    // From GenericDisclaimerLabel (0) to NoteCaption (7): all eight labels, generic text holders
    // included.
    for (int i = GenericDisclaimerLabel; i <= NoteCaption; ++i) {
        Label1[size_t(i)] =
            named(new QLabel(QString::fromUtf8(captions[i]), this), controlName(QStringLiteral("Label1"), i));
        Label1[size_t(i)]->setWordWrap(true);
    }
    for (int i = TermsBox; i <= DisclaimerBox; ++i) {
        Text1[size_t(i)] = named(new QPlainTextEdit(this), controlName(QStringLiteral("Text1"), i));
        Text1[size_t(i)]->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        Text1[size_t(i)]->setTabChangesFocus(true);
        // The files keep each text in double quotes with no escape.
        KeyFilter::install(app, KeyFilter::Kind::Quote, Text1[size_t(i)]);
        // The work orders print the custom texts as they stand, saved or not.
        connect(Text1[size_t(i)], &QPlainTextEdit::textChanged, this, [this, i] {
            // i is captured by value, so each box writes only its own field. Because textChanged
            // also fires on setPlainText and clear, loading or clearing a box updates the shared
            // text too.
            WorkOrderTerms& terms = this->app().data().terms();
            (i == TermsBox ? terms.customTerms : terms.customDisclaimer) = Text1[size_t(i)]->toPlainText();
        });
    }
    // The captions are tied to their boxes, so focus can go from the caption to the box it names.
    Label1[CustomTermsCaption]->setBuddy(Text1[TermsBox]);
    Label1[CustomDisclaimerCaption]->setBuddy(Text1[DisclaimerBox]);
    ckTerms = named(new QCheckBox(QStringLiteral("Use Custom Terms"), this), QStringLiteral("ckTerms"));
    ckDisclaimer =
        named(new QCheckBox(QStringLiteral("Use Custom Disclaimer"), this), QStringLiteral("ckDisclaimer"));
    struct Button {
        const char* caption;
        const char* tip;
    };
    // One entry per TermsButton index, from MenuButton (0) to DeleteDisclaimerButton (8); the loop
    // below reads them by that index.
    const Button buttons[] = {{"Menu", ""},
                              {"Save Terms", "Saves the Data above to the  file"},
                              {"Save Disclaimer", "Saves the Data above to the  file"},
                              {"Clear Custom Terms", "Clears the Text Box Above"},
                              {"Clear Custom Disclaimer", "Clears the Text Box Above"},
                              {"Load Custom Terms", "Load the File to the Box Above"},
                              {"Load Custom Disclaimer", "Load the File to the Box Above"},
                              {"Delete Custom Terms", "Deletes the File"},
                              {"Delete Custom Disclaimer", "Deletes the File"}};
    for (int i = MenuButton; i <= DeleteDisclaimerButton; ++i) {
        auto* b = named(new QPushButton(QString::fromUtf8(buttons[i].caption), this),
                        controlName(QStringLiteral("Command1"), i));
        b->setToolTip(QString::fromUtf8(buttons[i].tip));
        // Every button reports only its index; Command1_Click does the work and catches the data
        // errors.
        connect(b, &QPushButton::clicked, this, [this, i] { Command1_Click(i); });
        Command1[size_t(i)] = b;
    }

    auto* root = new QVBoxLayout(this);
    Label1[IntroCaption]->setAlignment(Qt::AlignCenter);
    root->addWidget(Label1[IntroCaption]);
    auto* grid = new QGridLayout();
    root->addLayout(grid);
    // Left the terms, right the disclaimer; each: generic text, custom box, its buttons.
    auto column = [&](int col, QLabel* genericCaption, QLabel* generic, QLabel* customCaption,
                      QPlainTextEdit* box, QCheckBox* found, std::initializer_list<int> commands) {
        grid->addWidget(genericCaption, 0, col);
        generic->setFrameShape(QFrame::Box);
        generic->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        grid->addWidget(generic, 1, col);
        grid->addWidget(customCaption, 2, col);
        grid->addWidget(box, 3, col);
        grid->addWidget(found, 4, col);
        auto* row = new QGridLayout();
        for (int c : commands)
            row->addWidget(Command1[size_t(c)], 0, row->count());
        grid->addLayout(row, 5, col);
        return row;
    };
    QGridLayout* termsButtons = column(
        0, Label1[GenericTermsCaption], Label1[GenericTermsLabel], Label1[CustomTermsCaption],
        Text1[TermsBox], ckTerms, {SaveTermsButton, ClearTermsButton, LoadTermsButton, DeleteTermsButton});
    QGridLayout* disclaimerButtons =
        column(1, Label1[GenericDisclaimerCaption], Label1[GenericDisclaimerLabel],
               Label1[CustomDisclaimerCaption], Text1[DisclaimerBox], ckDisclaimer,
               {SaveDisclaimerButton, ClearDisclaimerButton, LoadDisclaimerButton, DeleteDisclaimerButton});
    root->addWidget(Label1[NoteCaption]);
    auto* bottom = new QHBoxLayout();
    bottom->addStretch(1);
    bottom->addWidget(Command1[MenuButton]);
    root->addLayout(bottom);
    // Tab order: the terms column, the disclaimer column, then Menu.
    QList<QWidget*> order{Text1[TermsBox],
                          ckTerms,
                          Command1[SaveTermsButton],
                          Command1[ClearTermsButton],
                          Command1[LoadTermsButton],
                          Command1[DeleteTermsButton],
                          Text1[DisclaimerBox],
                          ckDisclaimer,
                          Command1[SaveDisclaimerButton],
                          Command1[ClearDisclaimerButton],
                          Command1[LoadDisclaimerButton],
                          Command1[DeleteDisclaimerButton],
                          Command1[MenuButton]};
    // Each widget is chained to the one before it, so the list's order is the whole tab order.
    for (int i = 1; i < order.size(); ++i)
        setTabOrder(order[i - 1], order[i]);
    // A button is never narrower than its caption needs, whether the row holds four or two.
    for (QPushButton* b : Command1)
        b->setMinimumWidth(b->sizeHint().width());
    // On a screen too narrow for both rows of four buttons, each column's buttons go two by two.
    NarrowOnSmallScreens(this, [termsButtons, disclaimerButtons](bool narrow) {
        for (QGridLayout* row : {termsButtons, disclaimerButtons}) {
            QList<QWidget*> buttons;
            // takeAt(0) empties the row one item at a time until it returns null; only the layout
            // item is deleted, and the button stays a child of the form.
            while (QLayoutItem* item = row->takeAt(0)) {
                buttons << item->widget();
                delete item;
            }
            const int perRow = narrow ? 2 : 4;
            // With narrow true, buttons 0 to 3 go to (0,0), (0,1), (1,0), (1,1); otherwise all
            // four share row 0.
            for (int i = 0; i < buttons.size(); ++i)
                row->addWidget(buttons[i], i / perRow, i % perRow);
        }
    });
    resize(900, 520);
}

// The files are loaded before the check boxes are set, so the boxes and both ticks show what the
// files held.
void frmTerms::Form_Load() {
    Label1[GenericTermsLabel]->setText(GenericTerms());
    Label1[GenericDisclaimerLabel]->setText(GenericDisclaimer());
    // Going through Command1_Click means a file error during loading is shown and does not stop
    // the form.
    Command1_Click(LoadTermsButton);
    Command1_Click(LoadDisclaimerButton);
    ckTerms->setChecked(!Text1[TermsBox]->toPlainText().isEmpty());
    // Only the disclaimer also reaches the work orders form: a custom disclaimer found here
    // becomes its selected option.
    if (!Text1[DisclaimerBox]->toPlainText().isEmpty()) {
        ckDisclaimer->setChecked(true);
        app().form<frmWorkOrders>().SelectCustomDisclaimer();
    }
}

// An index outside the enum does nothing; a DataError thrown by any branch is shown and the form
// stays open.
void frmTerms::Command1_Click(int index) {
    try {
        switch (index) {
        case MenuButton:
            ReturnToMenu();
            break;
        case SaveTermsButton:
            SaveText(WorkOrderTerms::Kind::Terms);
            break;
        case SaveDisclaimerButton:
            SaveText(WorkOrderTerms::Kind::Disclaimer);
            break;
        case ClearTermsButton:
            // Clearing also empties the shared custom terms through textChanged, while the file
            // keeps its text, as the notice tells.
            Text1[TermsBox]->clear();
            ClearNotice(QStringLiteral("Custom Terms"));
            break;
        case ClearDisclaimerButton:
            Text1[DisclaimerBox]->clear();
            ClearNotice(QStringLiteral("Custom Disclaimer"));
            break;
        case LoadTermsButton:
            LoadText(WorkOrderTerms::Kind::Terms, Text1[TermsBox]);
            break;
        case LoadDisclaimerButton:
            LoadText(WorkOrderTerms::Kind::Disclaimer, Text1[DisclaimerBox]);
            break;
        // With the backup copy gone too, the deleted text does not come back at the next load.
        case DeleteTermsButton:
            WorkOrderTerms::remove(app().store(), WorkOrderTerms::Kind::Terms);
            break;
        case DeleteDisclaimerButton:
            WorkOrderTerms::remove(app().store(), WorkOrderTerms::Kind::Disclaimer);
            break;
        default:
            break;
        }
    } catch (const DataError& e) {
        app().ShowFileError(e);
    }
}

void frmTerms::LoadText(WorkOrderTerms::Kind kind, QPlainTextEdit* box) {
    WorkOrderTerms& terms = app().data().terms();
    // When load reports nothing found, the box keeps its text. Otherwise setPlainText fires
    // textChanged, which writes the same text back to the shared terms.
    if (terms.load(app().store(), kind)) box->setPlainText(terms.custom(kind));
}

void frmTerms::SaveText(WorkOrderTerms::Kind kind) {
    // The shared text saved here is the one the box's textChanged keeps equal to the box.
    app().data().terms().save(app().store(), kind);
}

// For "Custom Terms" this shows "The Custom Terms input box has been Cleared", then a new line and
// "The file Custom Terms has not been Deleted".
void frmTerms::ClearNotice(const QString& name) {
    app().MsgBox(QStringLiteral("The ") + name + QStringLiteral(" input box has been Cleared\nThe file ") +
                     name + QStringLiteral(" has not been Deleted"),
                 QStringLiteral("Input Box Cleared"));
}
