#pragma once

#include "deck/card.h"

#include <QList>
#include <QMap>
#include <QPixmap>
#include <QSize>
#include <QString>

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

    static QString imagePathFor(const Card &card);
    static QPixmap pixmapFor(const Card &card, bool reversed, const QSize &size);
    // The same picture for a screen of the given device pixel ratio: rendered at size × ratio
    // device pixels, with that ratio set, so that it covers size in the widget's own pixels.
    static QPixmap pixmapFor(
        const Card &card, bool reversed, const QSize &size, qreal devicePixelRatio);

    QList<Card> cards;
    QMap<QString, CardMeaning> meanings;
    QString name;
};
