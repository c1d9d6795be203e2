#include "ui/lazyicon.h"

#include <QIconEngine>
#include <QImageReader>
#include <QPixmap>

#include <algorithm>
#include <memory>
#include <optional>

namespace {

// What every copy of one lazy icon shares: the files and, once wanted, their sizes from the
// headers (the files that cannot be read left out) and the icon of their decoded pictures.
struct LazyPicture
{
    QStringList paths;
    std::optional<QList<QSize>> headerSizes;
    std::optional<QIcon> icon;

    const QList<QSize> &sizes()
    {
        if (!headerSizes) {
            headerSizes.emplace();
            for (const auto &path : std::as_const(paths)) {
                const QImageReader header(path);
                if (header.canRead())
                    headerSizes->append(header.size());
            }
        }
        return *headerSizes;
    }

    // Fitted into any size, the largest of pictures of one shape gives what QIcon's choice of
    // them gives.
    QSize largest()
    {
        const auto &all = sizes();
        const auto found
            = std::max_element(all.cbegin(), all.cend(), [](const QSize &a, const QSize &b) {
                  return a.width() * a.height() < b.width() * b.height();
              });
        return found == all.cend() ? QSize() : *found;
    }

    const QIcon &decoded()
    {
        if (!icon) {
            icon.emplace();
            for (const auto &path : std::as_const(paths))
                icon->addFile(path);
        }
        return *icon;
    }
};

// Answers what it can from the sizes alone, as Qt's own engine for pictures does, and hands
// drawing to the icon of the decoded pictures.
class LazyIconEngine : public QIconEngine
{
public:
    explicit LazyIconEngine(std::shared_ptr<LazyPicture> picture) : picture(std::move(picture)) { }

    QSize actualSize(const QSize &size, QIcon::Mode, QIcon::State) override
    {
        auto actual = picture->largest();
        if (!actual.isValid())
            return {};
        if (actual.width() > size.width() || actual.height() > size.height())
            actual.scale(size, Qt::KeepAspectRatio);
        return actual;
    }

    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override
    {
        if (mode == QIcon::Normal && state == QIcon::Off)
            return picture->sizes();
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

QIcon lazyIcon(const QStringList &paths)
{
    auto picture = std::make_shared<LazyPicture>();
    picture->paths = paths;
    return QIcon(new LazyIconEngine(picture));
}
