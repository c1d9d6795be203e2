#pragma once

#include "deck/card.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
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

QByteArray webpImage(int width, int height, const QColor &top, const QColor &bottom);

// The loaded deck's card of that name; a card with an empty id when there is none.
const Card &deckCard(const QString &name);
