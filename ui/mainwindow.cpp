/*
 * Builds the main window and joins its parts. The constructor sizes the window, loads the deck and
 * the saved switches, then makes the widgets and keys. The cards on the table are held by the
 * TableController and the place in the book by the navigator. Card clicks and the Book button ask
 * the navigator what should happen, and the methods here carry out its answer, then bring the
 * panel, the controls and the dimming of the cards into line.
 */
#include "ui/mainwindow.h"

#include "book/programlinkhandler.h"
#include "deck/deck.h"
#include "ui/appidentity.h"
#include "ui/cardview.h"
#include "ui/feltview.h"
#include "ui/readingpanel.h"
#include "ui/settingsstore.h"
#include "ui/switch.h"
#include "ui/windowfit.h"

#include <QApplication>
#include <QFontInfo>
#include <QGraphicsDropShadowEffect>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTextBrowser>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace {

const QString feltLabelStyle = u"background:transparent; color: #FFF5D1;"_s;
const QString buttonStyle
    = u"QPushButton{background:#2B5DB7; color:white; border-radius:8px; padding:8px 14px; "
      u"font-weight:600; font-size:13px;} QPushButton:disabled{background:#6B8BC7; color:#DDD;} "
      u"QPushButton:hover{background:#3A6ED0;}"_s;

// The widget owns its effect and holds one at a time; setting another deletes this one.
void addDropShadow(QWidget *widget)
{
    auto *shadow = new QGraphicsDropShadowEffect(widget);
    shadow->setBlurRadius(6.0);
    shadow->setOffset(0, 2);
    shadow->setColor(QColor(0, 0, 0, 90));
    widget->setGraphicsEffect(shadow);
}

// Takes the first script font to be had: the family in the application's fontScriptFamily
// property, then the fallbacks in order, and last the default font in heavy italics. The property
// must be set before the window is made to have an effect here.
QFont titleFont()
{
    const auto script = qApp->property("fontScriptFamily").toString();
    if (!script.isEmpty()) {
        QFont font(script, 32);
        font.setItalic(true);
        return font;
    }
    const QList<QPair<QString, int>> fallbacks { { u"Snell Roundhand"_s, 38 }, { u"Zapfino"_s, 26 },
        { u"Apple Chancery"_s, 30 } };
    for (const auto &[family, size] : fallbacks) {
        QFont font(family, size);
        // A QFont can be made with any family name. QFontInfo tells which family was really
        // matched, so a substitute fails this test and the next name is tried.
        if (QFontInfo(font).family().contains(family)) {
            font.setItalic(true);
            return font;
        }
    }
    QFont font;
    font.setPointSize(28);
    font.setWeight(QFont::Weight(800));
    font.setItalic(true);
    return font;
}

} // namespace

MainWindow::MainWindow(QWidget *parent) : QMainWindow(parent)
{
    setWindowTitle(u"Nivola Tarot"_s);
    setWindowIcon(windowSizedIcon());
    // A window larger than its screen's free area would start with its controls off screen.
    const auto fit = WindowFit::forScreen(
        QSize(1600, 1050), QSize(900, 700), screen()->availableGeometry().size());
    // The fitted size and minimum replace the wanted 1600 × 1050 and 900 × 700.
    resize(fit.size);
    setMinimumSize(fit.minimum);

    Deck::instance().load(QString());
    // Both are read before buildWidgets(), which sets the switches from them.
    majorOnly = SettingsStore::readBool(u"majorOnly"_s);
    allowReversed = SettingsStore::readBool(u"allowReversed"_s);

    buildWidgets();
    // Only after buildWidgets(): showPanel() asks the table for its cards and draws in the reading
    // panel, and both are null until then.
    showPanel(true);
    installKeys();
    installReadingKeys();
    programLinks = new ProgramLinkHandler(this);
    connect(
        programLinks, &ProgramLinkHandler::actionRequested, this, &MainWindow::followProgramLink);
}

// Makes the felt and its children, then the panel beside it. The order matters: the labels and the
// controls bar need the felt as parent, and the TableController is given the card layer, the views
// and the labels.
void MainWindow::buildWidgets()
{
    auto *central = new QWidget(this);
    setCentralWidget(central);
    auto *centralLayout = new QHBoxLayout(central);
    centralLayout->setContentsMargins(12, 12, 12, 12);
    centralLayout->setSpacing(12);

    felt = new FeltView(central);
    // From here on the felt's events pass through eventFilter() first. Some can come while the
    // rest is still being built, so the filter has to cope with members such as `table` and
    // `controlsBar` being null.
    felt->installEventFilter(this);
    felt->setObjectName(u"felt"_s);
    felt->setMinimumWidth(500);

    cardLayer = new QWidget(felt);
    cardLayer->setObjectName(u"cardLayer"_s);
    cardLayer->setStyleSheet(u"background:transparent;"_s);
    // The layer is in no layout, so its size is set by hand. The felt has not been laid out yet,
    // and this is only a starting value.
    cardLayer->setGeometry(0, 0, felt->width(), felt->height());

    QList<CardView *> views;
    // Ten views are enough for the largest spread, deal(10); they start hidden.
    for (int i = 0; i < 10; ++i) {
        auto *view = new CardView(cardLayer);
        view->hide();
        connect(view, &CardView::clicked, this, &MainWindow::onCardClicked);
        views.append(view);
    }

    TableController::FeltLabels labels;
    labels.title = buildFeltLabel(u"Rider-Veyle-Ostry Tarot"_s);
    labels.title->setObjectName(u"titleLabel"_s);
    labels.title->setFont(titleFont());
    addDropShadow(labels.title);
    labels.title->hide();

    for (const auto &text : { u"Past"_s, u"Present"_s, u"Future"_s }) {
        auto *label = buildFeltLabel(text);
        label->setFont(labels.title->font());
        addDropShadow(label);
        label->hide();
        labels.positions.append(label);
    }

    labels.answer = buildFeltLabel(QString());
    labels.answer->setObjectName(u"answerLabel"_s);
    labels.answer->setFont(labels.title->font());
    addDropShadow(labels.answer);
    labels.answer->hide();
    table = new TableController(cardLayer, views, labels, this);

    controlsBar = buildControlsBar();

    auto *rightPanel = new QWidget(central);
    rightPanel->setObjectName(u"rightPanel"_s);
    rightPanel->setFixedWidth(360);
    auto *panelLayout = new QVBoxLayout(rightPanel);
    panelLayout->setContentsMargins(0, 0, 0, 0);
    panelLayout->setSpacing(0);

    detailBrowser = new QTextBrowser(rightPanel);
    detailBrowser->setObjectName(u"detailBrowser"_s);
    readingPanel = new ReadingPanel(detailBrowser, this);
    connect(detailBrowser, &QTextBrowser::anchorClicked, this, &MainWindow::onBookLinkClicked);
    // Emitted when the pointer comes over a link, before any click, which leaves time to decode
    // the picture. When the pointer leaves the link, the URL is empty.
    connect(detailBrowser, &QTextBrowser::highlighted, this, &MainWindow::decodeLinkedPictureAhead);
    panelLayout->addWidget(detailBrowser, 1);

    // The felt takes all the width the fixed panel leaves: in a window 1600 wide, 1600 - 24 for
    // the margins - 12 for the spacing - 360 = 1204.
    centralLayout->addWidget(felt, 1);
    centralLayout->addWidget(rightPanel, 0);
}

QLabel *MainWindow::buildFeltLabel(const QString &text)
{
    auto *label = new QLabel(text, felt);
    label->setAlignment(Qt::AlignCenter);
    label->setStyleSheet(feltLabelStyle);
    // The labels are made after the card layer and so lie above it; without this they would catch
    // clicks meant for a card beneath.
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    return label;
}

// Makes a caption with its switch and hands the switch back through `toggle`. The controls bar
// must exist already, as it is the row's parent.
QWidget *MainWindow::buildSwitchRow(const QString &caption, Switch **toggle, bool checked)
{
    auto *row = new QWidget(controlsBar);
    row->setStyleSheet(u"background:transparent;"_s);
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(8);
    auto *label = new QLabel(caption, row);
    label->setStyleSheet(u"color:white; font-size:14px; background:transparent;"_s);
    layout->addWidget(label);
    *toggle = new Switch(row);
    (*toggle)->setChecked(checked);
    label->setBuddy(*toggle);
    layout->addWidget(*toggle);
    return row;
}

QWidget *MainWindow::buildControlsBar()
{
    // Assigned here, not just from the return value in buildWidgets(), because the switch rows and
    // the buttons take the member as their parent while this method still runs.
    controlsBar = new QWidget(felt);
    controlsBar->setObjectName(u"controlsBar"_s);
    controlsBar->setStyleSheet(u"background:transparent;"_s);
    auto *rows = new QVBoxLayout(controlsBar);
    rows->setContentsMargins(0, 0, 0, 0);
    rows->setSpacing(8);

    auto *switchRow = new QHBoxLayout;
    switchRow->setSpacing(32);
    switchRow->addStretch();
    switchRow->addWidget(buildSwitchRow(u"Major Arcana"_s, &majorSwitch, majorOnly));
    switchRow->addWidget(buildSwitchRow(u"Reversal"_s, &reversalSwitch, allowReversed));
    switchRow->addStretch();
    majorSwitch->setObjectName(u"majorSwitch"_s);
    reversalSwitch->setObjectName(u"reversalSwitch"_s);
    // Connected only now, so that setting the saved state writes nothing back.
    connect(majorSwitch, &Switch::toggled, this, &MainWindow::toggleMajor);
    connect(reversalSwitch, &Switch::toggled, this, &MainWindow::toggleReversal);
    rows->addLayout(switchRow);

    auto *buttonRow = new QHBoxLayout;
    buttonRow->setSpacing(8);
    buttonRow->addStretch();
    auto makeButton = [this, buttonRow](const QString &text, const QString &name) {
        auto *button = new QPushButton(text, controlsBar);
        button->setObjectName(name);
        button->setStyleSheet(buttonStyle);
        buttonRow->addWidget(button);
        return button;
    };
    yesNoButton = makeButton(u"Yes/No"_s, u"yesNoButton"_s);
    timelineButton = makeButton(u"Timeline"_s, u"timelineButton"_s);
    celticCrossButton = makeButton(u"Modified Celtic Cross"_s, u"celticCrossButton"_s);
    bookButton = makeButton(u"Book"_s, u"bookButton"_s);
    quitButton = makeButton(u"Quit"_s, u"quitButton"_s);
    buttonRow->addStretch();
    rows->addLayout(buttonRow);

    // The number passed to deal() is the number of cards in the spread.
    connect(yesNoButton, &QPushButton::clicked, this, [this] { deal(1); });
    connect(timelineButton, &QPushButton::clicked, this, [this] { deal(3); });
    connect(celticCrossButton, &QPushButton::clicked, this, [this] { deal(10); });
    connect(bookButton, &QPushButton::clicked, this, &MainWindow::toggleBooks);
    connect(quitButton, &QPushButton::clicked, qApp, &QCoreApplication::quit);

    // A strip 90 high along the bottom of the felt, in no layout of it. Like the card layer's,
    // this geometry comes from the felt's size before layout and has to be set again when the felt
    // is resized.
    controlsBar->setGeometry(0, felt->height() - 90, felt->width(), 90);
    return controlsBar;
}

// Shows the reading or the start page, as the navigator decides from the forced flag and whether
// cards lie on the table.
void MainWindow::showPanel(bool forceStartPage)
{
    // The panel leaves the book, and the way back through it ends here.
    if (navigator.showTable(forceStartPage, !dealt().isEmpty()) == BookNavigator::Shown::Reading)
        readingPanel->showReading(currentSpreadSize(), dealt());
    else
        readingPanel->showStartPage();
}

// The navigator is told first, since showPanel() asks it what to show; the controls and the
// dimming are refreshed last, with the book already closed.
void MainWindow::closeBook()
{
    navigator.closeBook(!dealt().isEmpty());
    showPanel(false);
    refreshControls();
    animateCardDimming();
}

void MainWindow::toggleBooks()
{
    if (navigator.bookButtonCloses())
        closeBook();
    else
        openBookIndex();
}

void MainWindow::onCardClicked(Card card, bool reversed)
{
    // A card opens the same entry whichever way up it lies.
    Q_UNUSED(reversed)
    switch (navigator.cardClicked(card)) {
    case BookNavigator::CardClick::OpenEntry:
        showCardEntry(card);
        break;
    case BookNavigator::CardClick::CloseBook:
        closeBook();
        break;
    case BookNavigator::CardClick::Nothing:
        break;
    }
}

// Notes and saves the choice; the cards already on the table stay. It does not move the switch, so
// a caller other than the switch leaves that showing its old state.
void MainWindow::toggleMajor(bool on)
{
    majorOnly = on;
    SettingsStore::writeBool(u"majorOnly"_s, on);
}

void MainWindow::toggleReversal(bool on)
{
    allowReversed = on;
    SettingsStore::writeBool(u"allowReversed"_s, on);
}

void MainWindow::clearTable()
{
    // Emptied before the panel is shown, because showPanel() reads the table's cards.
    table->clear();
    showPanel(true);
    // The panel state stays as it was; with an entry open and its card gone from the felt,
    // this leaves the Book button as the way back.
    refreshControls();
    animateCardDimming();
}
