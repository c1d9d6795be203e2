#include "ui/clothahead.h"

#include "ui/feltview.h"

ClothAhead::ClothAhead()
{
    helper.setMaxThreadCount(1);
}

void ClothAhead::start(QSize size, int ratio, QImage::Format format)
{
    drop();
    job = std::make_shared<Job>();
    job->size = size;
    job->ratio = ratio;
    job->format = format;
    result = job->promise.get_future();
    // The helper holds the job too: it may finish after the felt has moved on to another size.
    helper.start([job = job] { run(*job); });
}

bool ClothAhead::isFor(QSize size, int ratio, QImage::Format format) const
{
    return job && job->size == size && job->ratio == ratio && job->format == format;
}

QImage ClothAhead::take()
{
    if (!job)
        return {};
    // Should the helper still be busy with a cloth no longer wanted, waiting for it would only
    // leave this thread idle.
    run(*job);
    auto image = result.get();
    job.reset();
    return image;
}

void ClothAhead::drop()
{
    if (job)
        job->claimed = true;
    job.reset();
    result = {};
}

void ClothAhead::run(Job &job)
{
    if (job.claimed.exchange(true))
        return;
    job.promise.set_value(FeltView::renderCloth(job.size, job.ratio, job.format));
}
