/*
 * Lets the user fill a spread of 1, 3 or 10 places with chosen cards. The state is `places`,
 * `spread` and `current`; setSpreadSize, choosePlace, place, setReversed and removeCard change it
 * and end in refresh(), which redraws the list, the picker and the buttons from it. The widgets'
 * signals lead into these same methods, so the list's rows and the Reversed box are set from code
 * with signals blocked. Once the dialog is accepted, cards(), spreadSize() and question() give the
 * result.
 */
#include "ui/layoutdialog.h"

#include "reading/cardposition.h"
#include "reading/readingdocument.h"
#include "reading/readingfile.h"
#include "ui/cardpicker.h"
#include "ui/pickercards.h"

#include <QAction>
#include <QButtonGroup>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QVBoxLayout>

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace {

// `places` has this length from the start and keeps it; a smaller spread just uses the first
// places.
constexpr int maxPlaces = 10;

QSize placeIconSize()
{
    return { 30, 52 };
}

// The outline of a card not yet chosen, at the screen's device pixels.
QIcon emptyPlaceIcon(qreal ratio)
{
    // The pixmap is sized in device pixels but drawn on in logical ones: at ratio 2 it holds 60 ×
    // 104 pixels for a 30 × 52 icon.
    const auto size = placeIconSize();
    QPixmap pixmap(size * ratio);
    pixmap.setDevicePixelRatio(ratio);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(0x9A, 0x8C, 0x6E), 1.0, Qt::DashLine));
    painter.setBrush(QColor(0xF4, 0xEF, 0xE2));
    // Half a pixel in on each side, so that the 1-wide pen stays inside: the outline runs from 0.5
    // to 29.5 across and its stroke covers 0 to 30.
    painter.drawRoundedRect(QRectF(QPointF(0.5, 0.5), QSizeF(size) - QSizeF(1, 1)), 3, 3);
    return QIcon(pixmap);
}

} // namespace

LayOutDialog::LayOutDialog(
    const QList<Card> &deck, int spreadSize, const QString &question, QWidget *parent)
    : QDialog(parent), places(maxPlaces)
{
    setWindowTitle(u"Lay Out Cards"_s);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(18, 16, 18, 14);
    layout->setSpacing(14);

    auto *form = new QFormLayout;
    form->setHorizontalSpacing(12);
    form->setVerticalSpacing(10);
    auto *spreadRow = new QHBoxLayout;
    spreadRow->setSpacing(18);
    spreadButtons = new QButtonGroup(this);
    // Each button's id is its number of places, so idToggled hands setSpreadSize the size
    // directly.
    for (const auto &[text, n] : { std::pair { u"&Yes/No"_s, 1 }, std::pair { u"&Timeline"_s, 3 },
             std::pair { u"Modified Celtic Cr&oss"_s, 10 } }) {
        auto *button = new QRadioButton(text, this);
        spreadButtons->addButton(button, n);
        spreadRow->addWidget(button);
    }
    spreadRow->addStretch(1);
    auto *spreadLabel = new QLabel(u"Spread:"_s, this);
    form->addRow(spreadLabel, spreadRow);
    questionEdit = new QLineEdit(question.left(ReadingFile::maxQuestionLength), this);
    questionEdit->setObjectName(u"questionEdit"_s);
    questionEdit->setMaxLength(ReadingFile::maxQuestionLength);
    questionEdit->setPlaceholderText(u"Optional: the question the reading answers"_s);
    auto *questionLabel = new QLabel(u"&Question:"_s, this);
    questionLabel->setBuddy(questionEdit);
    form->addRow(questionLabel, questionEdit);
    layout->addLayout(form);

    auto *columns = new QHBoxLayout;
    columns->setSpacing(18);
    auto *left = new QVBoxLayout;
    left->setSpacing(8);
    auto *placesLabel = new QLabel(u"&Places"_s, this);
    auto bold = placesLabel->font();
    bold.setBold(true);
    placesLabel->setFont(bold);
    placeList = new QListWidget(this);
    placeList->setObjectName(u"placeList"_s);
    placeList->setAccessibleName(u"Places of the spread"_s);
    placeList->setIconSize(placeIconSize());
    placeList->setSpacing(2);
    placeList->setUniformItemSizes(true);
    placeList->setFixedWidth(300);
    placeList->setTextElideMode(Qt::ElideRight);
    placesLabel->setBuddy(placeList);
    left->addWidget(placesLabel);
    left->addWidget(placeList, 1);
    auto *placeRow = new QHBoxLayout;
    reversedBox = new QCheckBox(u"&Reversed"_s, this);
    reversedBox->setObjectName(u"reversedBox"_s);
    reversedBox->setToolTip(u"The card of the chosen place lies upside down"_s);
    removeButton = new QPushButton(u"Re&move Card"_s, this);
    removeButton->setObjectName(u"removeButton"_s);
    // An auto-default button becomes the dialog's default while it has focus; Enter there would
    // then remove a card instead of pressing Lay Out.
    removeButton->setAutoDefault(false);
    removeButton->setToolTip(u"Take the card out of the chosen place (Delete)"_s);
    placeRow->addWidget(reversedBox);
    placeRow->addStretch(1);
    placeRow->addWidget(removeButton);
    left->addLayout(placeRow);
    auto *hint = new QLabel(u"Choose a place, then its card: click it, or type part of its "
                            u"name and press Enter."_s,
        this);
    hint->setWordWrap(true);
    hint->setFixedWidth(300);
    auto hintPalette = hint->palette();
    hintPalette.setColor(QPalette::WindowText, hintPalette.color(QPalette::PlaceholderText));
    hint->setPalette(hintPalette);
    left->addWidget(hint);
    columns->addLayout(left);

    cardPicker = new CardPicker(deck, this);
    columns->addWidget(cardPicker, 1);
    layout->addLayout(columns, 1);

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Cancel, this);
    layOutButton = buttons->addButton(u"&Lay Out"_s, QDialogButtonBox::AcceptRole);
    layOutButton->setObjectName(u"layOutButton"_s);
    layOutButton->setDefault(true);
    layout->addWidget(buttons);

    connect(spreadButtons, &QButtonGroup::idToggled, this, [this](int n, bool on) {
        // Switching spreads also emits idToggled for the button that goes off; only the one that
        // comes on sets the size.
        if (on)
            setSpreadSize(n);
    });
    connect(placeList, &QListWidget::currentRowChanged, this, [this](int row) {
        // The row is -1 while the list has no current item.
        if (row >= 0)
            choosePlace(row);
    });
    connect(cardPicker, &CardPicker::picked, this, &LayOutDialog::place);
    connect(reversedBox, &QCheckBox::toggled, this, &LayOutDialog::setReversed);
    connect(removeButton, &QPushButton::clicked, this, &LayOutDialog::removeCard);
    auto *removeKey = new QAction(placeList);
    removeKey->setShortcuts({ QKeySequence::Delete, Qt::Key_Backspace });
    // The keys act only while the list itself has focus, so Delete and Backspace still edit text
    // in the question field and the picker's filter.
    removeKey->setShortcutContext(Qt::WidgetShortcut);
    placeList->addAction(removeKey);
    connect(removeKey, &QAction::triggered, this, &LayOutDialog::removeCard);
    connect(buttons, &QDialogButtonBox::accepted, this, [this] {
        // Accepts only a full spread, whatever state the button is in.
        if (isComplete())
            accept();
    });
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    // Checked after the connections and once all widgets exist: the button coming on runs
    // setSpreadSize, which fills the list and does the first refresh. A size other than 1, 3 or 10
    // becomes 3.
    spreadButtons->button(spreadSize == 1 || spreadSize == 10 ? spreadSize : 3)->setChecked(true);
    cardPicker->filterEdit()->setFocus(Qt::OtherFocusReason);

    // Large enough for the whole Major Arcana at once, small enough for a laptop's screen.
    QSize wanted(1060, 720);
    // Without a parent the full size is asked for. With 1024 × 700 free, 92 percent is 942 × 644,
    // and the dialog takes that; with 1280 × 800 free the limit is 1178 × 736 and 1060 × 720
    // stands.
    if (const auto *screen = parent ? parent->screen() : nullptr) {
        const auto room = screen->availableSize() * 0.92;
        wanted = wanted.boundedTo(room);
    }
    resize(wanted);
}

// Empty places are skipped, so before the spread is full the list is shorter than `spread` and its
// indexes need not be those of the places. isComplete() relies on that length.
DealtCards LayOutDialog::cards() const
{
    DealtCards laidOut;
    for (int i = 0; i < spread; ++i) {
        if (places.at(i).card)
            laidOut.append(DealtCard { *places.at(i).card, places.at(i).reversed });
    }
    return laidOut;
}

bool LayOutDialog::isComplete() const
{
    return cards().size() == spread;
}

QString LayOutDialog::question() const
{
    return questionEdit->text().trimmed();
}

void LayOutDialog::setSpreadSize(int n)
{
    // Any other number leaves the spread as it is.
    if (n != 1 && n != 3 && n != 10)
        return;
    spread = n;
    // For a call that did not come from the button. Checking it emits idToggled and enters this
    // method once more; the button is checked by then, so it goes no deeper, and the list is
    // merely filled twice.
    if (auto *button = spreadButtons->button(n); button && !button->isChecked())
        button->setChecked(true);
    // A place that has gone keeps its card for a return to the larger spread.
    placeList->blockSignals(true);
    // With signals on, emptying and refilling the list could move `current` through
    // currentRowChanged before it is clamped below.
    placeList->clear();
    for (int i = 0; i < spread; ++i)
        placeList->addItem(QString());
    placeList->blockSignals(false);
    // Keeps the current place if the new spread has it, else takes the last one: from index 7 of
    // ten, a change to three gives min(7, 2) = 2.
    choosePlace(std::min(current, spread - 1));
}

// Makes a place the current one, selects its row and refreshes. An index outside the present
// spread is ignored, which keeps `current` below `spread`.
void LayOutDialog::choosePlace(int index)
{
    if (index < 0 || index >= spread)
        return;
    current = index;
    if (placeList->currentRow() != index) {
        // The row change would otherwise call this method again through currentRowChanged.
        placeList->blockSignals(true);
        placeList->setCurrentRow(index);
        placeList->blockSignals(false);
    }
    refresh();
}

// Puts the picked card into the current place, replacing the card there, and moves on to the next
// empty place.
void LayOutDialog::place(const Card &card)
{
    // A card stays in one place only, the places of a larger spread not shown now included.
    for (int i = 0; i < maxPlaces; ++i) {
        if (i != current && places.at(i).card && places.at(i).card->id == card.id)
            places[i].card.reset();
    }
    // Only the card changes: `reversed` belongs to the place, so one marked reversed beforehand
    // takes its card upside down.
    places[current].card = card;
    // On to the next place still without a card, or to Lay Out once every place has one.
    for (int step = 1; step < spread; ++step) {
        // Wraps past the end: in a spread of three with place 2 current, the steps try places 0
        // and 1. A spread of one has no other place, and the loop does not run.
        const int next = (current + step) % spread;
        if (!places.at(next).card) {
            choosePlace(next);
            return;
        }
    }
    refresh();
    // After refresh(), since that enables the button and a disabled widget does not take focus.
    layOutButton->setFocus(Qt::OtherFocusReason);
}

void LayOutDialog::setReversed(bool on)
{
    if (places.at(current).reversed == on)
        return;
    places[current].reversed = on;
    refresh();
}

void LayOutDialog::removeCard()
{
    // The place stays current and keeps its `reversed` for the next card.
    places[current].card.reset();
    refresh();
}

QString LayOutDialog::placeText(int index) const
{
    const auto &at = places.at(index);
    const auto name = positionName(spread, index);
    const auto card = at.card ? at.card->name : u"No card yet"_s;
    // The names go in by a single arg() call, which replaces its markers in one pass, so a percent
    // sign in a name cannot be taken for a marker.
    return u"%1. %2\n%3%4"_s.arg(index + 1).arg(
        name, card, at.reversed ? u", reversed"_s : QString());
}

// Redraws the list, the picker and the buttons from `places`, `spread` and `current`, and changes
// none of the three. Each method that alters them must end here, or Lay Out could stay enabled
// with a place empty.
void LayOutDialog::refresh()
{
    const auto ratio = devicePixelRatioF();
    auto *model = cardPicker->cards();
    QHash<QString, QString> elsewhere;
    for (int i = 0; i < spread; ++i) {
        const auto &at = places.at(i);
        auto *item = placeList->item(i);
        if (!item)
            continue;
        const auto text = placeText(i);
        item->setText(text);
        // Assistive technology gets the two lines as one, the break turned into a colon.
        item->setData(Qt::AccessibleTextRole, QString(text).replace(u'\n', u": "_s));
        item->setToolTip(spread == 10 ? celticCrossPosition(i) : QString());
        item->setIcon(at.card ? model->picture(model->rowOf(at.card->id), at.reversed)
                              : emptyPlaceIcon(ratio));
        // The current place's card goes to the picker separately. Only the present spread is
        // listed, so a card kept in a hidden place is not reported as placed; picking it takes it
        // out of there.
        if (at.card && i != current)
            elsewhere.insert(at.card->id, u"%1. %2"_s.arg(i + 1).arg(positionName(spread, i)));
    }
    const auto &here = places.at(current);
    cardPicker->setPlaced(here.card ? here.card->id : QString(), elsewhere);
    // The box here follows the place; it is not the user's toggle, so setReversed must not hear of
    // it.
    reversedBox->blockSignals(true);
    reversedBox->setChecked(here.reversed);
    reversedBox->blockSignals(false);
    removeButton->setEnabled(here.card.has_value());
    layOutButton->setEnabled(isComplete());
}
