#include "ui/lazyicon.h"

#include <QIconEngine>
#include <QImageReader>
#include <QPixmap>

#include <memory>
#include <optional>

namespace {

// What every copy of one lazy icon shares: the file, its size, and once wanted, the icon of its
// decoded picture.
struct LazyPicture
{
    QString path;
    QSize size;
    std::optional<QIcon> icon;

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
        auto actual = picture->size;
        if (actual.width() > size.width() || actual.height() > size.height())
            actual.scale(size, Qt::KeepAspectRatio);
        return actual;
    }

    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override
    {
        if (mode == QIcon::Normal && state == QIcon::Off)
            return { picture->size };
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
    const QImageReader header(path);
    if (!header.canRead() || !header.size().isValid())
        return QIcon(path);
    auto picture = std::make_shared<LazyPicture>();
    picture->path = path;
    picture->size = header.size();
    return QIcon(new LazyIconEngine(picture));
}
