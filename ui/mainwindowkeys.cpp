// The window without a mouse: keys for every control, Escape, and going back and forward in
// the book.

#include "ui/mainwindow.h"

#include "ui/controlshortcut.h"
#include "ui/overlaycontrol.h"
#include "ui/readingpanel.h"
#include "ui/switch.h"

#include <QAction>
#include <QKeyEvent>
#include <QPushButton>
#include <QTextBrowser>

using namespace Qt::Literals::StringLiterals;

namespace {

// The text panel keeps a history of its own and walks it on Alt+Left, Alt+Right and Alt+Up.
// That history knows nothing of the panel's states (it would bring back a book page over the
// reading), so these keys never reach it; the window's book history answers them instead.
class PanelHistoryKeys : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::KeyPress) {
            const auto *key = static_cast<QKeyEvent *>(event);
            if ((key->modifiers() & Qt::AltModifier)
                && (key->key() == Qt::Key_Left || key->key() == Qt::Key_Right
                    || key->key() == Qt::Key_Up))
                return true;
        }
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

void MainWindow::installKeys()
{
    ControlShortcut::bind(yesNoButton, Qt::Key_Y, u"Deal one card for a yes or no answer"_s);
    ControlShortcut::bind(timelineButton, Qt::Key_T, u"Deal three cards: Past, Present, Future"_s);
    ControlShortcut::bind(celticCrossButton, Qt::Key_C, u"Deal ten cards in two rows of five"_s);
    ControlShortcut::bind(bookButton, Qt::Key_B, u"Open the book, or return to the reading"_s);
    ControlShortcut::bind(quitButton, Qt::CTRL | Qt::Key_Q, u"Quit the program"_s);
    ControlShortcut::bind(majorSwitch, Qt::Key_M, u"Deal from the 22 major arcana only"_s);
    ControlShortcut::bind(reversalSwitch, Qt::Key_R, u"Let cards fall reversed"_s);
    for (QWidget *control : std::initializer_list<QWidget *> { yesNoButton, timelineButton,
             celticCrossButton, bookButton, quitButton, majorSwitch, reversalSwitch })
        OverlayControl::add(control);
    majorSwitch->setAccessibleName(u"Major Arcana"_s);
    majorSwitch->setAccessibleDescription(u"Deal from the 22 major arcana only"_s);
    reversalSwitch->setAccessibleName(u"Reversal"_s);
    reversalSwitch->setAccessibleDescription(u"Let cards fall reversed"_s);

    auto addKey = [this](const QList<QKeySequence> &keys, void (MainWindow::*slot)()) {
        auto *action = new QAction(this);
        action->setShortcuts(keys);
        action->setShortcutContext(Qt::WindowShortcut);
        addAction(action);
        connect(action, &QAction::triggered, this, slot);
        return action;
    };
    bookIndexAction = addKey({ Qt::Key_F1 }, &MainWindow::openBookIndex);
    leaveBookAction = addKey({ Qt::Key_Escape }, &MainWindow::closeBook);
    backAction = addKey({ Qt::ALT | Qt::Key_Left, Qt::Key_Backspace }, &MainWindow::goBackInBook);
    forwardAction = addKey({ Qt::ALT | Qt::Key_Right }, &MainWindow::goForwardInBook);
    copyKeyAction = addKey({ QKeySequence::Copy }, &MainWindow::copyFromPanel);
    printAction = addKey({ QKeySequence::Print }, &MainWindow::printReadingWithDialog);
    printAction->setText(u"Print Reading…"_s);
    copyReadingAction = addKey({ Qt::CTRL | Qt::SHIFT | Qt::Key_C }, &MainWindow::copyReading);
    copyReadingAction->setText(u"Copy Reading"_s);
    wholePageAction = addKey({ Qt::Key_W }, &MainWindow::toggleWholePage);

    // The panel's menu names the keys the panel itself answers: Ctrl+C and Ctrl+A.
    copySelectionAction = new QAction(u"Copy"_s, this);
    copySelectionAction->setShortcut(QKeySequence::Copy);
    connect(copySelectionAction, &QAction::triggered, detailBrowser, &QTextBrowser::copy);
    selectAllAction = new QAction(u"Select All"_s, this);
    selectAllAction->setShortcut(QKeySequence::SelectAll);
    connect(selectAllAction, &QAction::triggered, detailBrowser, &QTextBrowser::selectAll);
    for (auto *shownOnly : { copySelectionAction, selectAllAction })
        shownOnly->setShortcutContext(Qt::WidgetShortcut);

    detailBrowser->installEventFilter(new PanelHistoryKeys(detailBrowser));
    detailBrowser->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(detailBrowser, &QWidget::customContextMenuRequested, this, &MainWindow::showPanelMenu);

    refreshAssistance();
}

// Brings the keys that belong to no single control, and what assistive technology is told, in
// step with the panel state; runs after every change of it.
void MainWindow::refreshAssistance()
{
    if (!backAction)
        return;
    bookIndexAction->setEnabled(bookButton && bookButton->isEnabled());
    leaveBookAction->setEnabled(navigator.isBookShown());
    backAction->setEnabled(navigator.canGoBack());
    forwardAction->setEnabled(navigator.canGoForward());
    // Without a reading, Ctrl+C is left to the panel, which copies a selection of its own.
    const bool reading = !dealt().isEmpty();
    copyKeyAction->setEnabled(reading);
    copyReadingAction->setEnabled(reading);
    printAction->setEnabled(reading);
    const auto wholePageStep = navigator.wholePageToggle();
    wholePageAction->setEnabled(wholePageStep.has_value());
    wholePageAction->setText(wholePageStep && wholePageStep->kind == BookPlace::Entry
            ? u"Back to the Card’s Entry"_s
            : u"Read the Whole Page"_s);
    refreshReadingActions();
    table->describe();
    readingPanel->describe(navigator, currentSpreadSize(), reading);
}

void MainWindow::goBackInBook()
{
    if (const auto place = navigator.back())
        showBookPlace(*place);
}

void MainWindow::goForwardInBook()
{
    if (const auto place = navigator.forward())
        showBookPlace(*place);
}

// Shows a place again the way it was first reached, so the panel state follows it; the
// history's cursor already stands on it.
void MainWindow::showBookPlace(const BookPlace &place)
{
    switch (place.kind) {
    case BookPlace::Index:
        openBookIndex();
        break;
    case BookPlace::Page:
        showBookPage(place.page);
        break;
    case BookPlace::Entry:
        showCardEntry(place.card);
        break;
    case BookPlace::WholePage:
        showPageAs(place.page, place);
        break;
    }
}
