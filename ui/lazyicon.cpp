#include "ui/lazyicon.h"

#include <QIconEngine>
#include <QImageReader>
#include <QPixmap>

#include <memory>
#include <optional>

namespace {

// What every copy of one lazy icon shares: the file and, once wanted, its size from the header
// (invalid when the file cannot be read) and the icon of its decoded picture.
struct LazyPicture
{
    QString path;
    std::optional<QSize> headerSize;
    std::optional<QIcon> icon;

    QSize size()
    {
        if (!headerSize) {
            const QImageReader header(path);
            headerSize = header.canRead() ? header.size() : QSize();
        }
        return *headerSize;
    }

    const QIcon &decoded()
    {
        if (!icon)
            icon = QIcon(QPixmap::fromImage(QImageReader(path).read()));
        return *icon;
    }
};

// Answers what it can from the size alone, as Qt's own engine for a single picture does, and
// hands drawing to the icon of the decoded picture.
class LazyIconEngine : public QIconEngine
{
public:
    explicit LazyIconEngine(std::shared_ptr<LazyPicture> picture) : picture(std::move(picture)) { }

    QSize actualSize(const QSize &size, QIcon::Mode, QIcon::State) override
    {
        auto actual = picture->size();
        if (!actual.isValid())
            return {};
        if (actual.width() > size.width() || actual.height() > size.height())
            actual.scale(size, Qt::KeepAspectRatio);
        return actual;
    }

    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override
    {
        if (mode == QIcon::Normal && state == QIcon::Off && picture->size().isValid())
            return { picture->size() };
        return {};
    }

    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        return picture->decoded().pixmap(size, 1.0, mode, state);
    }

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override
    {
        picture->decoded().paint(painter, rect, Qt::AlignCenter, mode, state);
    }

    QIconEngine *clone() const override { return new LazyIconEngine(picture); }
    QString key() const override { return QStringLiteral("LazyIconEngine"); }
    bool isNull() override { return false; }

private:
    std::shared_ptr<LazyPicture> picture;
};

} // namespace

QIcon lazyIcon(const QString &path)
{
    auto picture = std::make_shared<LazyPicture>();
    picture->path = path;
    return QIcon(new LazyIconEngine(picture));
}
