#include "deck/deck.h"
#include "reading/readingfile.h"
#include "testsupport.h"
#include "ui/appfonts.h"
#include "ui/cardgridview.h"
#include "ui/cardpicker.h"
#include "ui/cardpictures.h"
#include "ui/cardview.h"
#include "ui/layoutdialog.h"
#include "ui/mainwindow.h"
#include "ui/pickercards.h"
#include "ui/pickersection.h"
#include "ui/switch.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QContextMenuEvent>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QGraphicsEffect>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QRandomGenerator>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>

#include <memory>

using namespace Qt::Literals::StringLiterals;

namespace {

struct Laid
{
    QString name;
    bool reversed = false;
};

QList<Laid> laidOf(const DealtCards &cards)
{
    QList<Laid> laid;
    for (const auto &dealt : cards)
        laid.append({ dealt.card.name, dealt.reversed });
    return laid;
}

QStringList describe(const QList<Laid> &laid)
{
    QStringList texts;
    for (const auto &card : laid)
        texts.append(card.name + (card.reversed ? u" (R)"_s : QString()));
    return texts;
}

// What the window shows of the reading on its table: the views, the felt's labels, the panel.
struct Table
{
    QStringList views;
    QStringList labels;
    QString panel;

    explicit Table(MainWindow &window)
    {
        for (const auto *view : window.views()) {
            views.append(view->isVisible() && view->holdsCard()
                    ? u"%1%2 at %3,%4 %5x%6"_s
                          .arg(view->currentCard().name, view->isReversed() ? u" (R)"_s : QString())
                          .arg(view->x())
                          .arg(view->y())
                          .arg(view->width())
                          .arg(view->height())
                    : u"-"_s);
        }
        for (const auto *label : window.findChildren<QLabel *>()) {
            if (label->parentWidget()->objectName() == u"felt"_s && label->isVisible()) {
                labels.append(u"%1 at %2,%3"_s.arg(label->text())
                                  .arg(label->geometry().x())
                                  .arg(label->geometry().y()));
            }
        }
        panel = window.findChild<QTextBrowser *>(u"detailBrowser"_s)->toHtml();
    }
    bool operator==(const Table &other) const
    {
        return views == other.views && labels == other.labels && panel == other.panel;
    }
};

QString settingsFolder()
{
    return QFileInfo(QSettings(QSettings::UserScope, u"QtProject"_s).fileName()).absolutePath();
}

} // namespace

class TestReadings : public QObject
{
    Q_OBJECT

    // Owned as main owns it: made after the application object, gone before it.
    CardPictures pictures;

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void layOutByKeys();
    void layOutByClicks();
    void filterNarrows_data();
    void filterNarrows();
    void layingOutIsADealOfTheCards_data();
    void layingOutIsADealOfTheCards();
    void cancelChangesNothing();
    void switchesDoNotRestrict();
    void menusOfTheFeltAndThePanel();
    void keysWaitWhileAnEntryIsOpen();
    void savedReadingOpensInAFreshWindow();
    void windowGoesWithAFileDialogOpen();
    void refusedFilesChangeNothing_data();
    void refusedFilesChangeNothing();

private:
    std::unique_ptr<MainWindow> newWindow() const;
    LayOutDialog *openDialog(MainWindow &on) const;
    void press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) const;
    void type(const QString &text) const;
    CardGridView *section(LayOutDialog *dialog, const QString &group) const;
    void clickCard(LayOutDialog *dialog, const QString &name) const;
    void placeCards(LayOutDialog *dialog, const DealtCards &cards) const;
    QFileDialog *fileDialog(const QString &name) const;
    void choose(QFileDialog *dialog, const QString &path) const;
    void saveTo(const QString &path);
    void openFrom(MainWindow &on, const QString &path);

    std::unique_ptr<MainWindow> window;
    QTemporaryDir files;
};

void TestReadings::initTestCase()
{
    useTemporarySettings();
    QCoreApplication::setOrganizationDomain(u"org.nivola.Tarot"_s);
    setupApplicationFonts(*qApp);
    QVERIFY(files.isValid());
}

std::unique_ptr<MainWindow> TestReadings::newWindow() const
{
    auto made = std::make_unique<MainWindow>();
    made->show();
    made->resize(1600, 1050);
    return made;
}

void TestReadings::init()
{
    QFile::remove(QSettings(u"org.nivola.Tarot"_s, u"NivolaTarot"_s).fileName());
    window = newWindow();
    QVERIFY(makeActiveWindow(window.get()));
    QTRY_VERIFY(window->views().at(0)->holdsCard());
}

void TestReadings::cleanup()
{
    window.reset();
    // Qt's file dialog keeps a settings file of its own; none may be written.
    QVERIFY(!QFile::exists(QSettings(QSettings::UserScope, u"QtProject"_s).fileName()));
    const auto written = QDir(settingsFolder()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries);
    QVERIFY2(written.isEmpty() || written == QStringList { u"org.nivola.Tarot"_s },
        qPrintable(written.join(u' ')));
}

LayOutDialog *TestReadings::openDialog(MainWindow &on) const
{
    QMetaObject::invokeMethod(&on, "layOutCards");
    auto *dialog = on.findChild<LayOutDialog *>();
    if (!dialog || !QTest::qWaitFor([dialog] { return dialog->isVisible(); }))
        return nullptr;
    makeActiveWindow(dialog);
    return dialog;
}

// A key pressed where the user's focus is, as the keyboard would deliver it.
void TestReadings::press(int key, Qt::KeyboardModifiers modifiers) const
{
    auto *target = QApplication::focusWidget();
    QTest::keyClick(target ? target : window.get(), Qt::Key(key), modifiers);
}

void TestReadings::type(const QString &text) const
{
    QTest::keyClicks(QApplication::focusWidget(), text);
}

CardGridView *TestReadings::section(LayOutDialog *dialog, const QString &group) const
{
    for (auto *grid : dialog->picker()->sections()) {
        if (grid->accessibleName() == group)
            return grid;
    }
    return nullptr;
}

void TestReadings::clickCard(LayOutDialog *dialog, const QString &name) const
{
    const auto &card = deckCard(name);
    auto *grid = section(dialog, PickerCards::groupOf(card));
    QVERIFY(grid);
    const auto *cards = dialog->picker()->cards();
    const auto index = static_cast<const PickerSection *>(grid->model())
                           ->mapFromSource(cards->index(cards->rowOf(card.id)));
    const auto cell = grid->visualRect(index);
    QVERIFY2(cell.isValid(), qPrintable(name));
    QCOMPARE(grid->indexAt(cell.center()), index);
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
}

// Places the cards one by one as a click would, each reversed as it lies.
void TestReadings::placeCards(LayOutDialog *dialog, const DealtCards &cards) const
{
    dialog->setSpreadSize(int(cards.size()));
    auto *reversed = dialog->findChild<QCheckBox *>(u"reversedBox"_s);
    for (int i = 0; i < cards.size(); ++i) {
        dialog->choosePlace(i);
        reversed->setChecked(cards.at(i).reversed);
        clickCard(dialog, cards.at(i).card.name);
    }
}

QFileDialog *TestReadings::fileDialog(const QString &name) const
{
    QFileDialog *dialog = nullptr;
    const bool shown = QTest::qWaitFor([&] {
        for (auto *top : QApplication::topLevelWidgets()) {
            if (top->objectName() == name && top->isVisible())
                dialog = qobject_cast<QFileDialog *>(top);
        }
        return dialog != nullptr;
    });
    return shown ? dialog : nullptr;
}

// Types the path into the dialog's name field and accepts it, as the user would.
void TestReadings::choose(QFileDialog *dialog, const QString &path) const
{
    auto *name = dialog->findChild<QLineEdit *>(u"fileNameEdit"_s);
    QVERIFY(name);
    name->setText(path);
    static_cast<QDialog *>(dialog)->accept();
}

void TestReadings::saveTo(const QString &path)
{
    press(Qt::Key_S, Qt::ControlModifier);
    auto *dialog = fileDialog(u"saveReadingDialog"_s);
    QVERIFY(dialog);
    QCOMPARE(dialog->windowTitle(), u"Save Reading"_s);
    choose(dialog, path);
    QTRY_VERIFY(QFile::exists(path));
    QTRY_VERIFY(!window->findChild<QFileDialog *>());
}

void TestReadings::openFrom(MainWindow &on, const QString &path)
{
    QTest::keyClick(&on, Qt::Key_O, Qt::ControlModifier);
    auto *dialog = fileDialog(u"openReadingDialog"_s);
    QVERIFY(dialog);
    QCOMPARE(dialog->windowTitle(), u"Open Reading"_s);
    choose(dialog, path);
    QTRY_VERIFY(!on.findChild<QFileDialog *>());
}

void TestReadings::layOutByKeys()
{
    press(Qt::Key_L);
    auto *dialog = window->findChild<LayOutDialog *>();
    QVERIFY(dialog);
    QTRY_VERIFY(dialog->isVisible());
    QVERIFY(makeActiveWindow(dialog));
    QCOMPARE(dialog->windowTitle(), u"Lay Out Cards"_s);
    // On an empty table the dialog offers the Timeline and starts at the filter.
    QCOMPARE(dialog->spreadSize(), 3);
    QTRY_COMPARE(QApplication::focusWidget(), dialog->picker()->filterEdit());

    // The spread by its key, the question typed into its field.
    press(Qt::Key_O, Qt::AltModifier);
    QTRY_COMPARE(dialog->spreadSize(), 10);
    press(Qt::Key_T, Qt::AltModifier);
    QTRY_COMPARE(dialog->spreadSize(), 3);
    press(Qt::Key_Q, Qt::AltModifier);
    type(u"Where is this going?"_s);
    press(Qt::Key_F, Qt::AltModifier);

    // Part of a name and Enter lays the first card it shows out, and the next place follows.
    type(u"tower"_s);
    press(Qt::Key_Return);
    QVERIFY(dialog->isVisible());
    QCOMPARE(dialog->currentPlace(), 1);
    QVERIFY(dialog->picker()->filterEdit()->text().isEmpty());
    press(Qt::Key_R, Qt::AltModifier);
    QTRY_VERIFY(dialog->findChild<QCheckBox *>(u"reversedBox"_s)->isChecked());
    press(Qt::Key_F, Qt::AltModifier);
    type(u"queen of cups"_s);
    press(Qt::Key_Return);
    QCOMPARE(dialog->currentPlace(), 2);

    // Down from the filter goes to the cards; the arrows move over them, Space lays one out.
    press(Qt::Key_Down);
    auto *majors = section(dialog, u"Major Arcana"_s);
    QCOMPARE(QApplication::focusWidget(), majors);
    QCOMPARE(majors->currentIndex().data().toString(), u"The Fool"_s);
    press(Qt::Key_Right);
    press(Qt::Key_Right);
    QCOMPARE(majors->currentIndex().data().toString(), u"The High Priestess"_s);
    // Up from the top row leads back to the filter, and Down to the first card again.
    press(Qt::Key_Up);
    QCOMPARE(QApplication::focusWidget(), dialog->picker()->filterEdit());
    press(Qt::Key_Down);
    press(Qt::Key_Right);
    press(Qt::Key_Right);
    press(Qt::Key_Space);
    QVERIFY(dialog->isComplete());
    // The last place filled, Enter lays the spread out.
    QTRY_COMPARE(QApplication::focusWidget(), dialog->findChild<QPushButton *>(u"layOutButton"_s));
    // Laying out draws nothing from the generator the deals use (the felt draws from it when it
    // paints, which it cannot do while the key is handled).
    const QRandomGenerator drawsBefore = *QRandomGenerator::global();
    press(Qt::Key_Return);
    QRandomGenerator drawsAfter = *QRandomGenerator::global();
    auto expected = drawsBefore;
    QCOMPARE(drawsAfter.generate(), expected.generate());
    QCOMPARE(window->currentSpreadSize(), 3);
    QTRY_VERIFY(!window->findChild<LayOutDialog *>());

    QCOMPARE(window->currentSpreadSize(), 3);
    QCOMPARE(describe(laidOf(window->dealt())),
        (QStringList { u"The Tower"_s, u"Queen of Cups (R)"_s, u"The High Priestess"_s }));
    QCOMPARE(window->contextOfReading().question, u"Where is this going?"_s);
    QVERIFY(qAbs(window->contextOfReading().madeAt.secsTo(QDateTime::currentDateTime())) < 60);
}

void TestReadings::layOutByClicks()
{
    // From the felt's own menu, by a click on its entry.
    const auto *felt = window->findChild<QWidget *>(u"felt"_s);
    const QPoint where(40, 40);
    QContextMenuEvent event(
        QContextMenuEvent::Mouse, where, felt->mapToGlobal(where), Qt::NoModifier);
    QApplication::sendEvent(window->findChild<QWidget *>(u"cardLayer"_s), &event);
    QMenu *menu = nullptr;
    QTRY_VERIFY((menu = window->findChild<QMenu *>(u"feltMenu"_s)) && menu->isVisible());
    QAction *layOut = nullptr;
    for (auto *action : menu->actions()) {
        if (action->text() == u"Lay Out Cards…"_s)
            layOut = action;
    }
    QVERIFY(layOut);
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(layOut).center());
    LayOutDialog *dialog = nullptr;
    QTRY_VERIFY((dialog = window->findChild<LayOutDialog *>()) && dialog->isVisible());

    QRadioButton *celticCross = nullptr;
    for (auto *radio : dialog->findChildren<QRadioButton *>()) {
        if (radio->text().remove(u'&') == u"Modified Celtic Cross"_s)
            celticCross = radio;
    }
    QVERIFY(celticCross);
    QTest::mouseClick(celticCross, Qt::LeftButton);
    QCOMPARE(dialog->spreadSize(), 10);
    auto *placeList = dialog->findChild<QListWidget *>(u"placeList"_s);
    QCOMPARE(placeList->count(), 10);
    QVERIFY(placeList->item(1)->text().contains(u"What crosses him"_s));

    const QStringList names { u"Ace of Wands"_s, u"Two of Cups"_s, u"Death"_s, u"Page of Swords"_s,
        u"King of Pentacles"_s, u"The Sun"_s, u"Ten of Cups"_s, u"The Fool"_s, u"Five of Wands"_s,
        u"Judgement"_s };
    auto *layOutButton = dialog->findChild<QPushButton *>(u"layOutButton"_s);
    for (const auto &name : names) {
        QVERIFY(!layOutButton->isEnabled());
        clickCard(dialog, name);
    }
    QVERIFY(layOutButton->isEnabled());

    // The third place turned by clicks: its row, then the switch of the dialog.
    const auto row = placeList->visualItemRect(placeList->item(2));
    QTest::mouseClick(placeList->viewport(), Qt::LeftButton, {}, row.center());
    QCOMPARE(dialog->currentPlace(), 2);
    QTest::mouseClick(dialog->findChild<QCheckBox *>(u"reversedBox"_s), Qt::LeftButton);
    // A card lying in another place cannot be laid out here too.
    clickCard(dialog, u"Ace of Wands"_s);
    QCOMPARE(dialog->cards().at(2).card.name, u"Death"_s);
    QCOMPARE(dialog->cards().at(0).card.name, u"Ace of Wands"_s);
    const auto aceOfWands = dialog->picker()->cards()->index(
        dialog->picker()->cards()->rowOf(deckCard(u"Ace of Wands"_s).id));
    QVERIFY(!(aceOfWands.flags() & Qt::ItemIsEnabled));
    QVERIFY2(aceOfWands.data(Qt::AccessibleTextRole).toString().contains(u"already laid out"_s),
        qPrintable(aceOfWands.data(Qt::AccessibleTextRole).toString()));
    // Taken out of its place, it can be laid out elsewhere.
    placeList->setCurrentRow(0);
    QTest::mouseClick(dialog->findChild<QPushButton *>(u"removeButton"_s), Qt::LeftButton);
    QVERIFY(aceOfWands.flags() & Qt::ItemIsEnabled);
    QVERIFY(!layOutButton->isEnabled());
    clickCard(dialog, u"Ace of Wands"_s);

    QTest::mouseClick(layOutButton, Qt::LeftButton);
    QTRY_VERIFY(!window->findChild<LayOutDialog *>());
    auto expected = names;
    expected[2] += u" (R)"_s;
    QCOMPARE(describe(laidOf(window->dealt())), expected);
    QCOMPARE(window->currentSpreadSize(), 10);
}

void TestReadings::filterNarrows_data()
{
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QStringList>("sections");
    QTest::addColumn<int>("cards");

    QTest::newRow("a suit") << u"cups"_s << QStringList { u"Cups"_s } << 14;
    QTest::newRow("part of a word")
        << u"ki"_s << QStringList { u"Wands"_s, u"Cups"_s, u"Swords"_s, u"Pentacles"_s } << 4;
    QTest::newRow("any letter case, two words")
        << u"QUEEN  swo"_s << QStringList { u"Swords"_s } << 1;
    QTest::newRow("a section's name") << u"major"_s << QStringList { u"Major Arcana"_s } << 22;
    QTest::newRow("nothing") << u"xyz"_s << QStringList() << 0;
    QTest::newRow("everything") << u" "_s
                                << QStringList { u"Major Arcana"_s, u"Wands"_s, u"Cups"_s,
                                       u"Swords"_s, u"Pentacles"_s }
                                << 78;
}

void TestReadings::filterNarrows()
{
    QFETCH(QString, filter);
    QFETCH(QStringList, sections);
    QFETCH(int, cards);

    auto *dialog = openDialog(*window);
    QVERIFY(dialog);
    dialog->picker()->filterEdit()->setText(filter);
    QStringList shown;
    int count = 0;
    for (auto *grid : dialog->picker()->sections()) {
        if (grid->isVisibleTo(dialog)) {
            shown.append(grid->accessibleName());
            count += grid->visibleCount();
        }
    }
    QCOMPARE(shown, sections);
    QCOMPARE(count, cards);
    // Each section is as tall as its rows, so that no card is hidden in it.
    for (auto *grid : dialog->picker()->sections()) {
        if (grid->isVisibleTo(dialog))
            QTRY_COMPARE(grid->height(), grid->heightForWidth(grid->width()));
    }
    dialog->reject();
}

void TestReadings::layingOutIsADealOfTheCards_data()
{
    QTest::addColumn<int>("spread");
    QTest::addColumn<bool>("entryOpen");
    QTest::newRow("Yes/No") << 1 << false;
    QTest::newRow("Timeline") << 3 << false;
    QTest::newRow("Modified Celtic Cross") << 10 << false;
    QTest::newRow("Timeline over an open entry") << 3 << true;
}

// The cards a deal drew, laid out by hand in a second window, show there as the deal did.
void TestReadings::layingOutIsADealOfTheCards()
{
    QFETCH(int, spread);
    QFETCH(bool, entryOpen);

    QTest::keyClick(window.get(), Qt::Key_R);
    // Both windows go the same way: an entry opened on the empty table is closed by the cards.
    auto other = newWindow();
    QTRY_VERIFY(other->views().at(0)->holdsCard());
    if (entryOpen) {
        for (auto *shown : { window.get(), other.get() }) {
            shown->views().at(0)->activate();
            QVERIFY(!shown->openEntryId().isEmpty());
        }
    }
    window->deal(spread);
    QVERIFY(window->openEntryId().isEmpty());
    const auto dealt = window->dealt();

    auto *dialog = openDialog(*other);
    QVERIFY(dialog);
    placeCards(dialog, dealt);
    QVERIFY(dialog->isComplete());
    dialog->accept();
    QCOMPARE(describe(laidOf(other->dealt())), describe(laidOf(dealt)));
    QVERIFY(!other->isBookShown());
    QVERIFY(other->openEntryId().isEmpty());
    // Once both tables have settled: the same views, labels and reading.
    QTRY_VERIFY(Table(*other) == Table(*window));
    QCOMPARE(Table(*other).panel, Table(*window).panel);
    for (const auto *view : other->views())
        QTRY_COMPARE(view->graphicsEffect() ? view->graphicsEffect()->property("opacity") : 1.0,
            QVariant(1.0));
}

void TestReadings::cancelChangesNothing()
{
    window->deal(3);
    const auto before = Table(*window);
    const auto context = window->contextOfReading();
    auto *dialog = openDialog(*window);
    QVERIFY(dialog);
    dialog->findChild<QLineEdit *>(u"questionEdit"_s)->setText(u"Never asked"_s);
    placeCards(dialog, window->dealt().mid(0, 1));
    press(Qt::Key_Escape);
    QTRY_VERIFY(!window->findChild<LayOutDialog *>());
    QVERIFY(Table(*window) == before);
    QVERIFY(window->contextOfReading().question.isEmpty());
    QCOMPARE(window->contextOfReading().madeAt, context.madeAt);
}

void TestReadings::switchesDoNotRestrict()
{
    window->findChild<Switch *>(u"majorSwitch"_s)->click();
    QVERIFY(window->dealsMajorsOnly());
    QVERIFY(!window->dealsReversed());
    auto *dialog = openDialog(*window);
    QVERIFY(dialog);
    const auto *cards = dialog->picker()->cards();
    for (int row = 0; row < cards->rowCount(); ++row)
        QVERIFY(cards->isAvailable(row));
    placeCards(dialog, { DealtCard { deckCard(u"Eight of Pentacles"_s), true } });
    QVERIFY(dialog->isComplete());
    dialog->accept();
    QCOMPARE(describe(laidOf(window->dealt())), QStringList { u"Eight of Pentacles (R)"_s });
    QVERIFY(window->views().at(0)->isReversed());
    // The reading remembers the switches as they stood.
    QVERIFY(window->contextOfReading().majorOnly);
    QVERIFY(!window->contextOfReading().allowReversed);
}

void TestReadings::menusOfTheFeltAndThePanel()
{
    const auto entries = [](const QMenu *menu) {
        QStringList texts;
        for (const auto *action : menu->actions()) {
            if (action->isSeparator())
                continue;
            texts.append(u"%1 [%2]%3"_s.arg(action->text(),
                action->shortcut().toString(QKeySequence::PortableText),
                action->isEnabled() ? QString() : u" off"_s));
        }
        return texts;
    };
    auto *felt = window->findChild<QWidget *>(u"felt"_s);
    const auto feltMenu = [this, felt]() -> QMenu * {
        const QPoint where(30, 30);
        QContextMenuEvent event(QContextMenuEvent::Keyboard, where, felt->mapToGlobal(where));
        QApplication::sendEvent(felt, &event);
        return window->findChild<QMenu *>(u"feltMenu"_s);
    };

    auto *menu = feltMenu();
    QVERIFY(menu);
    // The question and saving belong to a reading on the table.
    QCOMPARE(entries(menu),
        (QStringList { u"Lay Out Cards… [L]"_s, u"Ask a Question… [] off"_s,
            u"Open Reading… [Ctrl+O]"_s, u"Save Reading… [Ctrl+S] off"_s }));
    auto *ask = menu->actions().at(1);
    menu->close();
    QTRY_VERIFY(!window->findChild<QMenu *>(u"feltMenu"_s));

    window->deal(1);
    ask->trigger();
    QInputDialog *asked = nullptr;
    QTRY_VERIFY((asked = window->findChild<QInputDialog *>()) && asked->isVisible());
    asked->setTextValue(u"  Is it time?  "_s);
    asked->accept();
    QCOMPARE(window->contextOfReading().question, u"Is it time?"_s);
    menu = feltMenu();
    QVERIFY(menu);
    QCOMPARE(entries(menu),
        (QStringList { u"Lay Out Cards… [L]"_s, u"Change the Question… []"_s,
            u"Open Reading… [Ctrl+O]"_s, u"Save Reading… [Ctrl+S]"_s }));
    menu->close();

    auto *browser = window->findChild<QTextBrowser *>(u"detailBrowser"_s);
    emit browser->customContextMenuRequested(QPoint(30, 30));
    auto *panelMenu = browser->findChild<QMenu *>();
    QVERIFY(panelMenu);
    const auto panelEntries = entries(panelMenu);
    QVERIFY2(
        panelEntries.contains(u"Open Reading… [Ctrl+O]"_s), qPrintable(panelEntries.join(u'|')));
    QVERIFY2(
        panelEntries.contains(u"Save Reading… [Ctrl+S]"_s), qPrintable(panelEntries.join(u'|')));
    panelMenu->close();

    // A new deal is a new reading, without the question of the one before.
    window->deal(3);
    QVERIFY(window->contextOfReading().question.isEmpty());
}

// Laying out and opening are deals: while an entry is open, their keys wait as the deal keys do.
void TestReadings::keysWaitWhileAnEntryIsOpen()
{
    window->deal(3);
    window->views().at(1)->activate();
    QVERIFY(!window->openEntryId().isEmpty());
    // A key's action runs before the key press returns.
    press(Qt::Key_L);
    press(Qt::Key_O, Qt::ControlModifier);
    QVERIFY(!window->findChild<LayOutDialog *>());
    QVERIFY(!window->findChild<QFileDialog *>());
    window->views().at(1)->activate();
    QVERIFY(window->openEntryId().isEmpty());
    press(Qt::Key_L);
    QTRY_VERIFY(window->findChild<LayOutDialog *>());
    window->findChild<LayOutDialog *>()->reject();
}

void TestReadings::savedReadingOpensInAFreshWindow()
{
    QTest::keyClick(window.get(), Qt::Key_R);
    window->deal(10);
    // The reading keeps the switches it was dealt with; the fresh window starts with Reversal off.
    QTest::keyClick(window.get(), Qt::Key_R);
    QVERIFY(!window->dealsReversed());
    const auto path = files.filePath(u"ten cards.nivola-reading"_s);
    saveTo(path);
    const auto context = window->contextOfReading();

    QFile saved(path);
    QVERIFY2(saved.open(QIODevice::ReadOnly), qPrintable(saved.errorString()));
    const auto text = saved.readAll();
    QVERIFY(text.contains("\"format\": \"nivola-reading\""));
    QVERIFY(text.contains("\"allowReversed\": true"));

    auto fresh = newWindow();
    QTRY_VERIFY(fresh->views().at(0)->holdsCard());
    QVERIFY(makeActiveWindow(fresh.get()));
    openFrom(*fresh, path);
    QCOMPARE(describe(laidOf(fresh->dealt())), describe(laidOf(window->dealt())));
    QTRY_VERIFY(Table(*fresh) == Table(*window));
    QCOMPARE(
        fresh->contextOfReading().madeAt.toSecsSinceEpoch(), context.madeAt.toSecsSinceEpoch());
    QVERIFY(fresh->contextOfReading().allowReversed);
    QVERIFY(!fresh->contextOfReading().majorOnly);
    // The switches of the fresh window are its own: opening changes no setting.
    QVERIFY(!fresh->dealsReversed());
    QVERIFY(!QSettings(u"org.nivola.Tarot"_s, u"NivolaTarot"_s).value(u"allowReversed"_s).toBool());
}

// The file dialog still open goes with the window, and writes no settings of its own then
// either (cleanup() checks).
void TestReadings::windowGoesWithAFileDialogOpen()
{
    window->deal(1);
    press(Qt::Key_S, Qt::ControlModifier);
    QVERIFY(fileDialog(u"saveReadingDialog"_s));
}

void TestReadings::refusedFilesChangeNothing_data()
{
    QTest::addColumn<QByteArray>("contents");
    QTest::addColumn<QString>("said");

    const QByteArray valid = R"({"format": "nivola-reading", "version": 1, "spreadSize": 1,
        "madeAt": "2024-05-01T10:22:00+02:00", "question": "", "majorOnly": false,
        "allowReversed": false, "cards": [{"id": "00", "reversed": false}]})";
    auto changed = [&valid](const QByteArray &from, const QByteArray &to) {
        return QByteArray(valid).replace(from, to);
    };
    QTest::newRow("not a reading") << "<html>not this</html>"_ba << u"is not a reading"_s;
    QTest::newRow("a later version")
        << changed("\"version\": 1", "\"version\": 3") << u"later version"_s;
    QTest::newRow("an unknown card") << changed("\"00\"", "\"cups_eleven\"") << u"“cups_eleven”"_s;
    QTest::newRow("a card twice")
        << changed(R"("spreadSize": 1)", R"("spreadSize": 3)")
               .replace(R"([{"id": "00", "reversed": false}])",
                   R"([{"id": "00", "reversed": false}, {"id": "01", "reversed": false},
                      {"id": "00", "reversed": true}])")
        << u"twice: The Fool"_s;
    QTest::newRow("the wrong number of cards")
        << changed(R"("spreadSize": 1)", R"("spreadSize": 3)") << u"wrong number of cards"_s;
    QTest::newRow("too large") << valid + QByteArray(ReadingFile::maxBytes, ' ')
                               << u"larger than any reading"_s;
}

void TestReadings::refusedFilesChangeNothing()
{
    QFETCH(QByteArray, contents);
    QFETCH(QString, said);

    window->deal(3);
    const auto before = Table(*window);
    const auto context = window->contextOfReading();
    const auto path = files.filePath(u"%1.nivola-reading"_s.arg(QTest::currentDataTag()));
    QFile file(path);
    QVERIFY2(file.open(QIODevice::WriteOnly), qPrintable(file.errorString()));
    file.write(contents);
    file.close();

    openFrom(*window, path);
    QMessageBox *box = nullptr;
    QTRY_VERIFY((box = window->findChild<QMessageBox *>(u"readingFileMessage"_s)));
    QTRY_VERIFY(box->isVisible());
    QCOMPARE(box->windowTitle(), u"Open Reading"_s);
    QVERIFY2(box->text().contains(QFileInfo(path).fileName()), qPrintable(box->text()));
    QVERIFY2(box->informativeText().contains(said), qPrintable(box->informativeText()));
    box->accept();
    QTRY_VERIFY(!window->findChild<QMessageBox *>());
    QVERIFY(Table(*window) == before);
    QCOMPARE(window->contextOfReading().madeAt, context.madeAt);
}

QTEST_MAIN(TestReadings)
#include "tst_readings.moc"
