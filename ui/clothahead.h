#pragma once

#include <QImage>
#include <QSize>
#include <QThreadPool>

#include <atomic>
#include <future>
#include <memory>

// The felt's cloth laid down on a helper thread while the window lays itself out, so that the
// paint after a show or a resize copies it instead of filling the gradient itself. Exactly the
// image FeltView::renderCloth gives for the same size, ratio and format.
class ClothAhead
{
public:
    ClothAhead();

    void start(QSize size, int ratio, QImage::Format format);
    bool isFor(QSize size, int ratio, QImage::Format format) const;
    // The cloth, waiting for the helper to finish it; laid down here if the helper has not begun.
    QImage take();
    // No longer wanted: a helper that has not begun leaves it alone.
    void drop();

private:
    struct Job
    {
        QSize size;
        int ratio = 0;
        QImage::Format format = QImage::Format_Invalid;
        std::atomic_bool claimed { false };
        std::promise<QImage> promise;
    };
    static void run(Job &job);

    // A helper of its own: Qt's shared pool splits large fills of the window's thread among
    // its threads, which a cloth in the way would hold up.
    QThreadPool helper;
    std::shared_ptr<Job> job;
    std::future<QImage> result;
};
