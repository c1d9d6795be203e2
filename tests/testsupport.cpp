#include "testsupport.h"

#include "deck/deck.h"
#include "deck/locations.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QSettings>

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
    static const Card none;
    for (const auto &card : std::as_const(Deck::instance().cards)) {
        if (card.name == name)
            return card;
    }
    return none;
}
