#pragma once

#include "deck/card.h"

#include <QList>
#include <QMap>
#include <QSize>
#include <QString>

class QJsonObject;
class QPixmap;

// The one deck of the process: the card list in manifest order and the meanings by card id.
// Loaded once at start-up and only read afterwards.
class Deck
{
public:
    static Deck &instance();

    // An empty path searches the usual places for the manifest.
    bool load(const QString &manifestPath);
    static bool findManifest(QString &path);
    // meanings.json beside the manifest; a path without a folder is taken as the folder.
    static QString meaningsPathFor(const QString &manifestPath);
    const CardMeaning *meaningFor(const QString &id) const;

    // The card list of a parsed manifest, in its order.
    static QList<Card> cardsOf(const QJsonObject &manifest);
    // The deck's Wheel of Fortune (id "10", or a name holding "Wheel"), or null.
    static const Card *wheelOfFortune(const QList<Card> &cards);
    // The picture of the Wheel of Fortune of the manifest that load(QString()) would load,
    // found without loading the deck or logging; empty when there is none. Safe on any thread.
    static QString wheelOfFortunePicture();

    static QString imagePathFor(const Card &card);
    // The card's picture from the picture service, drawn smoothly to fit size; defined with the
    // service, in the GUI layer.
    static QPixmap pixmapFor(const Card &card, bool reversed, const QSize &size);
    // The same picture for a screen of the given device pixel ratio: rendered at size × ratio
    // device pixels, with that ratio set, so that it covers size in the widget's own pixels.
    static QPixmap pixmapFor(
        const Card &card, bool reversed, const QSize &size, qreal devicePixelRatio);

    QList<Card> cards;
    QMap<QString, CardMeaning> meanings;
    QString name;
};
