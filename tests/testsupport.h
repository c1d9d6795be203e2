#pragma once

#include "deck/card.h"

#include <QColor>
#include <QImage>
#include <QList>
#include <QPixmap>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QTextImageFormat>
#include <QtGlobal>

// Collects what the program logs while it lives, instead of printing it.
class CapturedMessages
{
public:
    CapturedMessages();
    ~CapturedMessages();
    CapturedMessages(const CapturedMessages &) = delete;
    CapturedMessages &operator=(const CapturedMessages &) = delete;

    QStringList lines(QtMsgType type) const;
    QStringList all() const;

private:
    QtMessageHandler previous = nullptr;
};

// Points the settings store at a fresh temporary folder for the whole test run.
void useTemporarySettings();

// A temporary folder that the file searches take for the executable's folder.
class FakeApplicationDir
{
public:
    FakeApplicationDir();
    ~FakeApplicationDir();
    FakeApplicationDir(const FakeApplicationDir &) = delete;
    FakeApplicationDir &operator=(const FakeApplicationDir &) = delete;

    QString path() const { return dir.path(); }
    // Writes a file under the folder, making its parents; returns its path.
    QString write(const QString &relativePath, const QByteArray &contents) const;

private:
    QTemporaryDir dir;
};

class QTextDocument;

// Every picture of the document with its format.
QList<QTextImageFormat> documentPictures(const QTextDocument *document);
// The picture the document draws for a format: what it looks up by the resolved name.
QPixmap drawnPicture(QTextDocument *document, const QTextImageFormat &format);

QByteArray webpImage(int width, int height, const QColor &top, const QColor &bottom);

// A picture drawn afresh from its file for a label of that size at that device pixel ratio, turned
// for a reversed card: what a card view must show.
QPixmap freshPicture(const QString &path, const QSize &label, qreal ratio, bool reversed = false);

// The colour an image shows at a point given in logical pixels, whatever its device pixel ratio.
QColor logicalPixel(const QImage &image, const QPointF &point);

class QWidget;
// Makes the window the active one, as the user's click on it would. A window manager grants it;
// a compositor without a seat (a headless one) never activates a window, and there the test asks
// the application itself, so that keys and focus reach the window all the same.
bool makeActiveWindow(QWidget *window);

// The loaded deck's card of that name; a card with an empty id when there is none.
const Card &deckCard(const QString &name);
