#pragma once

#include "deck/card.h"
#include "reading/readingfile.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>

class QFileDialog;
class QWidget;

// Saving the reading on the table to a file the user names, and opening one again: the file
// dialogs and the messages that say why a file was refused or could not be written. Nothing is
// kept between runs: the folder last used is remembered only while the program runs, and Qt's
// file dialog is kept from writing its own settings file (see traceless()).
class ReadingFiles : public QObject
{
    Q_OBJECT

public:
    explicit ReadingFiles(QWidget *window);
    // A dialog still open goes first, so that it goes without a trace too.
    ~ReadingFiles() override;

    // Asks where to save the reading, then writes it there.
    void save(const SavedReading &reading);
    // Asks for a reading file and hands the reading read from it to opened; a file refused is
    // said so, and opened is not called.
    void open(const QList<Card> &deck, const std::function<void(const SavedReading &)> &opened);

private:
    QFileDialog *makeDialog(bool saving);
    void discard(QFileDialog *dialog);
    void tell(const QString &title, const QString &text, const QString &detail);
    QString startFolder() const;

    QWidget *window = nullptr;
    QString lastFolder;
    QList<QPointer<QFileDialog>> dialogs;
};
