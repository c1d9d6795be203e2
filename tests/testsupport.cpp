/*
 * Helpers shared by the test programs: they catch log messages, redirect settings and the
 * application folder to temporary places, make and look up pictures, and activate windows.
 * Captured messages go into one list for the whole process, because a Qt message handler is a
 * plain function with no object to write to. CapturedMessages and FakeApplicationDir act from
 * construction to destruction, so a test keeps them as locals for as long as it needs them.
 */
#include "testsupport.h"

#include "deck/deck.h"
#include "deck/locations.h"

#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QSettings>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFragment>
#include <QTransform>
#include <QUrl>
#include <QWidget>

namespace {

struct Message
{
    QtMsgType type;
    QString text;
};

QList<Message> &messages()
{
    static QList<Message> list;
    return list;
}

void collect(QtMsgType type, const QMessageLogContext &, const QString &text)
{
    messages().append({ type, text });
}

} // namespace

CapturedMessages::CapturedMessages()
{
    // The list outlives each capture, so what an earlier one collected goes before the handler is
    // installed; clearing afterwards could drop a new message.
    messages().clear();
    previous = qInstallMessageHandler(collect);
}

CapturedMessages::~CapturedMessages()
{
    qInstallMessageHandler(previous);
}

QStringList CapturedMessages::lines(QtMsgType type) const
{
    QStringList result;
    for (const auto &message : std::as_const(messages())) {
        if (message.type == type)
            result.append(message.text);
    }
    return result;
}

QStringList CapturedMessages::all() const
{
    QStringList result;
    for (const auto &message : std::as_const(messages()))
        result.append(message.text);
    return result;
}

void useTemporarySettings()
{
    // Static, so the folder lasts until the process ends; an ordinary local would delete it on
    // return.
    static QTemporaryDir settingsDir;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settingsDir.path());
}

FakeApplicationDir::FakeApplicationDir()
{
    Locations::overrideApplicationDir(dir.path());
}

FakeApplicationDir::~FakeApplicationDir()
{
    Locations::overrideApplicationDir(QString());
}

QString FakeApplicationDir::write(const QString &relativePath, const QByteArray &contents) const
{
    const auto path = dir.filePath(relativePath);
    // Opening a QFile creates the file but not its folders.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(contents);
    return path;
}

QByteArray webpImage(int width, int height, const QColor &top, const QColor &bottom)
{
    QImage image(width, height, QImage::Format_RGB32);
    QPainter painter(&image);
    painter.fillRect(0, 0, width, height / 2, top);
    // The lower half takes the remainder, so an odd height leaves no row unpainted: 5 rows split
    // into 2 and 3.
    painter.fillRect(0, height / 2, width, height - height / 2, bottom);
    painter.end();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "WEBP", 100);
    return bytes;
}

const Card &deckCard(const QString &name)
{
    // Static, so the reference returned for an unknown name stays valid after the call.
    static const Card none;
    for (const auto &card : std::as_const(Deck::instance().cards)) {
        if (card.name == name)
            return card;
    }
    return none;
}

QList<QTextImageFormat> documentPictures(const QTextDocument *document)
{
    QList<QTextImageFormat> found;
    for (auto block = document->begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const auto format = it.fragment().charFormat();
            if (format.isImageFormat())
                found.append(format.toImageFormat());
        }
    }
    return found;
}

QPixmap drawnPicture(QTextDocument *document, const QTextImageFormat &format)
{
    // The format's name is read as an encoded URL: "a%20b.webp" looks up "a b.webp".
    const auto name = QUrl::fromEncoded(format.name().toUtf8());
    return document->resource(QTextDocument::ImageResource, name).value<QPixmap>();
}

QPixmap freshPicture(const QString &path, const QSize &label, qreal ratio, bool reversed)
{
    // Scales in device pixels: a 100x150 label at ratio 2 allows 200x300, which the picture fits
    // without distortion.
    auto fresh = QPixmap(path).scaled(label * ratio, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    if (reversed)
        fresh = fresh.transformed(QTransform().rotate(180), Qt::SmoothTransformation);
    // Set last, so that the scaling and turning above work on plain pixels.
    fresh.setDevicePixelRatio(ratio);
    return fresh;
}

bool makeActiveWindow(QWidget *window)
{
    // Whether the platform activates windows at all is learnt once, at the first window.
    static bool platformActivates = true;
    const auto active = [window] {
        return window->isActiveWindow();
    };
    window->activateWindow();
    if (platformActivates) {
        if (QTest::qWaitFor(active, 3000))
            return true;
        // Later windows skip the three-second wait and go straight to the request below.
        platformActivates = false;
    }
    QApplication::setActiveWindow(window);
    return QTest::qWaitFor(active, 1000);
}

QColor logicalPixel(const QImage &image, const QPointF &point)
{
    // At ratio 2 the logical point (10.5, 4) is pixel (21, 8).
    return image.pixelColor((point * image.devicePixelRatio()).toPoint());
}
