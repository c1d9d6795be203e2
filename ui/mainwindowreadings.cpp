// The user's own cards laid out on the table, the question a reading answers, and keeping a
// reading in a file to open again.

#include "ui/mainwindow.h"

#include "deck/deck.h"
#include "reading/readingfile.h"
#include "ui/feltview.h"
#include "ui/layoutdialog.h"
#include "ui/readingfiles.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QInputDialog>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>

using namespace Qt::Literals::StringLiterals;

void MainWindow::installReadingKeys()
{
    readingFiles = new ReadingFiles(this);
    auto addKey = [this](const QString &text, const QKeySequence &key, void (MainWindow::*slot)()) {
        auto *action = new QAction(text, this);
        action->setShortcut(key);
        action->setShortcutContext(Qt::WindowShortcut);
        addAction(action);
        connect(action, &QAction::triggered, this, slot);
        return action;
    };
    layOutAction = addKey(u"Lay Out Cards…"_s, Qt::Key_L, &MainWindow::layOutCards);
    openReadingAction = addKey(u"Open Reading…"_s, QKeySequence::Open, &MainWindow::openReading);
    saveReadingAction = addKey(u"Save Reading…"_s, QKeySequence::Save, &MainWindow::saveReading);
    questionAction = new QAction(u"Ask a Question…"_s, this);
    connect(questionAction, &QAction::triggered, this, &MainWindow::askQuestion);
    refreshReadingActions();
}

// Laying out and opening a reading are deals, available while the deal buttons are; the question
// and saving belong to the reading on the table.
void MainWindow::refreshReadingActions()
{
    if (!layOutAction)
        return;
    const bool dealing = yesNoButton && yesNoButton->isEnabled();
    layOutAction->setEnabled(dealing);
    openReadingAction->setEnabled(dealing);
    const bool reading = !dealt().isEmpty();
    questionAction->setEnabled(reading);
    saveReadingAction->setEnabled(reading);
}

QList<QAction *> MainWindow::readingFileActions() const
{
    return { openReadingAction, saveReadingAction };
}

void MainWindow::layOutCards()
{
    const int spread = currentSpreadSize() > 0 ? currentSpreadSize() : 3;
    // A new reading, with a question of its own.
    auto *dialog = new LayOutDialog(Deck::instance().cards, spread, QString(), this);
    dialog->setObjectName(u"layOutDialog"_s);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    connect(dialog, &QDialog::accepted, this, [this, dialog] {
        layOutReading({ dialog->spreadSize(), dialog->cards(),
            { QDateTime::currentDateTime(), majorOnly, allowReversed, dialog->question() } });
    });
    dialog->open();
}

// The cards go onto the table as a deal of them would put them, without a draw.
void MainWindow::layOutReading(const SavedReading &reading)
{
    if (reading.cards.size() != reading.spreadSize || reading.spreadSize == 0)
        return;
    readingContext = reading.context;
    putOnTable(reading.spreadSize, reading.cards);
}

void MainWindow::askQuestion()
{
    if (dealt().isEmpty())
        return;
    auto *dialog = new QInputDialog(this);
    dialog->setObjectName(u"questionDialog"_s);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setWindowTitle(u"Question"_s);
    dialog->setLabelText(u"The question the reading answers:"_s);
    dialog->setInputMode(QInputDialog::TextInput);
    dialog->setTextValue(readingContext.question);
    if (auto *edit = dialog->findChild<QLineEdit *>()) {
        edit->setMaxLength(ReadingFile::maxQuestionLength);
        edit->setPlaceholderText(u"Empty for none"_s);
    }
    dialog->resize(std::max(dialog->sizeHint().width(), 480), dialog->sizeHint().height());
    connect(dialog, &QInputDialog::textValueSelected, this, [this](const QString &text) {
        readingContext.question = text.trimmed().left(ReadingFile::maxQuestionLength);
    });
    dialog->open();
}

void MainWindow::saveReading()
{
    if (!dealt().isEmpty())
        readingFiles->save({ currentSpreadSize(), dealt(), readingContext });
}

void MainWindow::openReading()
{
    readingFiles->open(
        Deck::instance().cards, [this](const SavedReading &reading) { layOutReading(reading); });
}

// The felt's own menu, opened by a right click or the menu key anywhere over it.
void MainWindow::contextMenuEvent(QContextMenuEvent *event)
{
    if (!felt || !felt->rect().contains(felt->mapFrom(this, event->pos()))) {
        QMainWindow::contextMenuEvent(event);
        return;
    }
    auto *menu = new QMenu(this);
    menu->setObjectName(u"feltMenu"_s);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    questionAction->setText(
        readingContext.question.isEmpty() ? u"Ask a Question…"_s : u"Change the Question…"_s);
    menu->addActions({ layOutAction, questionAction });
    menu->addSeparator();
    menu->addActions(readingFileActions());
    menu->popup(event->globalPos());
}
