#include "ui/readingfiles.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QSaveFile>
#include <QSettings>
#include <QStandardPaths>

using namespace Qt::Literals::StringLiterals;

namespace {

// Qt's file dialog reads its last folder, its history and its looks from a settings file of its
// own (QtProject.conf in the user's settings folder) when it is made, and writes them back when
// it goes. The program writes no file of its own accord but its two settings, so while a dialog
// is made or destroyed the settings folder is one that cannot exist: the dialog reads nothing
// and writes nothing. The program's own settings are never read or written meanwhile.
class QtDialogSettingsAway
{
public:
    QtDialogSettingsAway() : folder(userFolder())
    {
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, u"/dev/null/nowhere"_s);
    }
    ~QtDialogSettingsAway()
    {
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, folder);
    }
    QtDialogSettingsAway(const QtDialogSettingsAway &) = delete;
    QtDialogSettingsAway &operator=(const QtDialogSettingsAway &) = delete;

private:
    static QString userFolder()
    {
        return QFileInfo(QSettings(QSettings::UserScope, u"QtProject"_s).fileName()).absolutePath();
    }

    QString folder;
};

QString filterText()
{
    return u"Readings (*.%1)"_s.arg(QString::fromUtf16(ReadingFile::suffix));
}

} // namespace

ReadingFiles::ReadingFiles(QWidget *window) : QObject(window), window(window) { }

ReadingFiles::~ReadingFiles()
{
    const auto open = dialogs;
    for (const auto &dialog : open)
        discard(dialog);
}

QString ReadingFiles::startFolder() const
{
    if (!lastFolder.isEmpty() && QFileInfo(lastFolder).isDir())
        return lastFolder;
    const auto documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return !documents.isEmpty() && QFileInfo(documents).isDir() ? documents : QDir::homePath();
}

QFileDialog *ReadingFiles::makeDialog(bool saving)
{
    QFileDialog *dialog = nullptr;
    {
        const QtDialogSettingsAway away;
        dialog = new QFileDialog(window);
    }
    dialogs.append(dialog);
    // Qt's own dialog, not the desktop's: the desktop's would add the file to its list of
    // recent files.
    dialog->setOption(QFileDialog::DontUseNativeDialog);
    dialog->setWindowTitle(saving ? u"Save Reading"_s : u"Open Reading"_s);
    dialog->setObjectName(saving ? u"saveReadingDialog"_s : u"openReadingDialog"_s);
    dialog->setAcceptMode(saving ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog->setFileMode(saving ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    dialog->setNameFilters({ filterText(), u"All files (*)"_s });
    dialog->setDefaultSuffix(QString::fromUtf16(ReadingFile::suffix));
    dialog->setDirectory(startFolder());
    connect(dialog, &QDialog::finished, this, [this, dialog] {
        // Not inside the dialog's own signal.
        QMetaObject::invokeMethod(
            this, [this, guarded = QPointer(dialog)] { discard(guarded); }, Qt::QueuedConnection);
    });
    return dialog;
}

void ReadingFiles::discard(QFileDialog *dialog)
{
    dialogs.removeAll(nullptr);
    if (!dialog)
        return;
    dialogs.removeAll(dialog);
    const QtDialogSettingsAway away;
    delete dialog;
}

void ReadingFiles::save(const SavedReading &reading)
{
    if (!ReadingFile::isWritable(reading))
        return;
    auto *dialog = makeDialog(true);
    dialog->selectFile(u"%1.%2"_s.arg(readingFileStem(reading.spreadSize, reading.context),
        QString::fromUtf16(ReadingFile::suffix)));
    connect(dialog, &QFileDialog::fileSelected, this, [this, reading](const QString &path) {
        lastFolder = QFileInfo(path).absolutePath();
        QSaveFile file(path);
        const auto contents = ReadingFile::write(reading);
        if (!file.open(QIODevice::WriteOnly) || file.write(contents) != contents.size()
            || !file.commit()) {
            tell(u"Save Reading"_s,
                u"The reading could not be saved as “%1”."_s.arg(QFileInfo(path).fileName()),
                file.errorString());
        }
    });
    dialog->open();
}

void ReadingFiles::open(
    const QList<Card> &deck, const std::function<void(const SavedReading &)> &opened)
{
    auto *dialog = makeDialog(false);
    connect(dialog, &QFileDialog::fileSelected, this, [this, deck, opened](const QString &path) {
        lastFolder = QFileInfo(path).absolutePath();
        const auto result = ReadingFile::readFile(path, deck);
        if (result.ok()) {
            opened(*result.reading);
            return;
        }
        tell(u"Open Reading"_s, u"“%1” was not opened."_s.arg(QFileInfo(path).fileName()),
            ReadingFile::faultText(result));
    });
    dialog->open();
}

void ReadingFiles::tell(const QString &title, const QString &text, const QString &detail)
{
    auto *box = new QMessageBox(QMessageBox::Warning, title, text, QMessageBox::Ok, window);
    box->setObjectName(u"readingFileMessage"_s);
    box->setInformativeText(detail);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->open();
}
