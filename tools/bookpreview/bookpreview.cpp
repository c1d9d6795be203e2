// nivola-book-preview: renders a page of the book (or the start page) in a text browser styled
// like the program's right-hand panel and saves the result as a PNG.
//
//   nivola-book-preview --page FILE.html --out OUT.png [--cards DIR] [--height PX]
//                       [--scrollbar] [--after-entry]
//
// Run it with QT_QPA_PLATFORM=offscreen on a machine without a display.

#include <QApplication>
#include <QCommandLineParser>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QPixmap>
#include <QScrollBar>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTextStream>
#include <QUrl>
#include <QtMath>

namespace {

constexpr int panelWidth = 360;

void complain(const QString &message)
{
    QTextStream(stderr) << message << Qt::endl;
}

// The panel's serif face; falls back to whatever the system calls "DejaVu Serif".
QString loadSerifFamily()
{
    // addApplicationFont returns -1 when the file cannot be loaded, and the family list for -1 is
    // empty, so the one check below covers that failure too. The QApplication has to exist before
    // this runs.
    const int id = QFontDatabase::addApplicationFont(
        QStringLiteral("/usr/share/fonts/truetype/dejavu/DejaVuSerif.ttf"));
    const QStringList families = QFontDatabase::applicationFontFamilies(id);
    if (families.isEmpty()) {
        complain(
            QStringLiteral("warning: DejaVuSerif.ttf not loaded, using the system's serif font"));
        return QStringLiteral("DejaVu Serif");
    }
    return families.first();
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("nivola-book-preview"));

    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Renders a book page as the program's text panel shows it."));
    parser.addHelpOption();
    const QCommandLineOption pageOption(
        QStringLiteral("page"), QStringLiteral("The HTML page to show."), QStringLiteral("FILE"));
    const QCommandLineOption outOption(
        QStringLiteral("out"), QStringLiteral("The PNG to write."), QStringLiteral("OUT"));
    const QCommandLineOption cardsOption(QStringLiteral("cards"),
        QStringLiteral("Folder that stands in for \"../cards/\" (the rendered card pictures)."),
        QStringLiteral("DIR"));
    const QCommandLineOption heightOption(QStringLiteral("height"),
        QStringLiteral("Panel height in pixels; default: tall enough for the whole page."),
        QStringLiteral("PX"));
    const QCommandLineOption scrollbarOption(QStringLiteral("scrollbar"),
        QStringLiteral("Keep the vertical scroll bar shown, as on a page longer than the panel."));
    const QCommandLineOption afterEntryOption(QStringLiteral("after-entry"),
        QStringLiteral("Show the page as it looks after a card entry and a chapter link were "
                       "opened: paragraph margins 0, default font 13 pt."));
    parser.addOptions(
        { pageOption, outOption, cardsOption, heightOption, scrollbarOption, afterEntryOption });
    parser.process(app);

    // Exit code 2 means a wrong command line, 1 a file that cannot be read or written.
    if (!parser.isSet(pageOption) || !parser.isSet(outOption)) {
        complain(QStringLiteral("usage: nivola-book-preview --page FILE.html --out OUT.png "
                                "[--cards DIR] [--height PX] [--scrollbar] [--after-entry]"));
        return 2;
    }

    const QString pagePath = parser.value(pageOption);
    QFile pageFile(pagePath);
    if (!pageFile.open(QIODevice::ReadOnly | QIODevice::Text)) {
        complain(QStringLiteral("cannot read %1").arg(pagePath));
        return 1;
    }
    QString html = QString::fromUtf8(pageFile.readAll());
    pageFile.close();

    if (parser.isSet(cardsOption)) {
        QString cardsUrl
            = QUrl::fromLocalFile(QFileInfo(parser.value(cardsOption)).absoluteFilePath())
                  .toString();
        if (!cardsUrl.endsWith(u'/'))
            cardsUrl += u'/';
        html.replace(QStringLiteral("../cards/"), cardsUrl);
    }

    // 0 stands for "no --height given" and selects fitting to the page further down. A given value
    // must parse and be at least 50, so 0 cannot come from the command line.
    int height = 0;
    if (parser.isSet(heightOption)) {
        bool ok = false;
        height = parser.value(heightOption).toInt(&ok);
        if (!ok || height < 50) {
            complain(QStringLiteral("--height needs a number of pixels (50 or more)"));
            return 2;
        }
    }

    QFont font(loadSerifFamily());
    font.setPointSize(11);

    QTextBrowser browser;
    browser.setOpenExternalLinks(false);
    browser.setStyleSheet(QStringLiteral(
        "background:#F7F5F0; border:1px solid #C9B896; border-radius:10px; padding:6px;"));
    browser.setFont(font);
    browser.document()->setDefaultFont(font);
    browser.setFixedWidth(panelWidth);
    browser.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // A bar that is always on takes its width from the viewport, so the text wraps earlier than
    // without it. With the bar off the text keeps that room even when the page is too tall.
    browser.setVerticalScrollBarPolicy(
        parser.isSet(scrollbarOption) ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);

    if (parser.isSet(afterEntryOption)) {
        // A default style sheet affects only HTML that is set afterwards, so this has to come
        // before setHtml.
        browser.document()->setDefaultStyleSheet(QStringLiteral("h1{margin:0;} p{margin:0;}"));
        QFont bigger = font;
        bigger.setPointSize(13);
        browser.document()->setDefaultFont(bigger);
    }

    // Relative links and pictures resolve against the page's own folder.
    const QUrl base = QUrl::fromLocalFile(QFileInfo(pagePath).absolutePath() + u'/');
    browser.document()->setBaseUrl(base);
    browser.setHtml(html);
    browser.document()->setBaseUrl(base);

    // 400 is a provisional height for the first layout. Showing the widget and handling its events
    // gives the viewport its real size, which the measurements below read.
    browser.resize(panelWidth, height > 0 ? height : 400);
    browser.show();
    QApplication::processEvents();

    if (height == 0) {
        // The document is laid out to the viewport's width; add the frame and padding around it.
        const int docHeight = qCeil(browser.document()->size().height());
        // Border and padding come to 14 px (1 + 6 at the top and again at the bottom), so a 900 px
        // document needs a 914 px browser.
        const int chrome = browser.height() - browser.viewport()->height();
        browser.resize(panelWidth, docHeight + chrome);
        QApplication::processEvents();
    } else if (!parser.isSet(scrollbarOption)) {
        // With a fixed height and no scroll bar the loss is only reported; the exit code stays 0.
        // A 300 px panel shows 286 px, so a 500 px page loses 214.
        const int docHeight = qCeil(browser.document()->size().height());
        const int visible = browser.viewport()->height();
        if (docHeight > visible)
            complain(QStringLiteral("note: the page is %1 px high, the panel shows %2 px; %3 px "
                                    "are cut off")
                         .arg(docHeight)
                         .arg(visible)
                         .arg(docHeight - visible));
    }
    browser.verticalScrollBar()->setValue(0);

    const QPixmap shot = browser.grab();
    // The explicit format writes a PNG whatever the file's extension.
    if (!shot.save(parser.value(outOption), "PNG")) {
        complain(QStringLiteral("cannot write %1").arg(parser.value(outOption)));
        return 1;
    }
    return 0;
}
