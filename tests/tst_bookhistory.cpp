/*
 * Plays short scripts of visits and moves against the book's history and compares the whole path
 * it remembers, behind and ahead of the current place. Scripts and expected results share one
 * token form, which placeFrom turns into places and tokenFor turns back, so a row reads as plain
 * text. A second test fixes when two places count as equal.
 */
#include "book/bookhistory.h"

#include <QTest>

using namespace Qt::Literals::StringLiterals;

namespace {

// "index", "page:PATH" or "entry:ID".
BookPlace placeFrom(const QString &token)
{
    // 5 is the length of "page:", as 6 below is that of "entry:"; what follows the colon is taken
    // as it stands.
    if (token.startsWith(u"page:"_s))
        return BookPlace::pageAt(token.mid(5));
    if (token.startsWith(u"entry:"_s))
        return BookPlace::entryOf(Card {
            token.mid(6), u"Card "_s + token.mid(6), u"major"_s, QString(), QString(), QString() });
    // A misspelt token also ends up here and plays as a visit to the index.
    return BookPlace::index();
}

QString tokenFor(const BookPlace &place)
{
    // There is no default, so a compiler that checks enum switches can point out a new kind of
    // place.
    switch (place.kind) {
    case BookPlace::Page:
        return u"page:"_s + place.page;
    case BookPlace::Entry:
        return u"entry:"_s + place.card.id;
    case BookPlace::WholePage:
        return u"whole:"_s + place.card.id;
    case BookPlace::Index:
        break;
    }
    return u"index"_s;
}

} // namespace

class TestBookHistory : public QObject
{
    Q_OBJECT

private slots:
    void walks_data();
    void walks();
    void entriesAreTheSameCardById();
};

// Each script is a run of visits, "back", "forward" and "clear"; the trail is every place from
// the current one back to the first, then the places still ahead.
void TestBookHistory::walks_data()
{
    QTest::addColumn<QString>("script");
    QTest::addColumn<QString>("trail");
    QTest::addColumn<QString>("ahead");

    QTest::newRow("visits in order")
        << u"index page:a entry:01"_s << u"entry:01 page:a index"_s << QString();
    QTest::newRow("back twice") << u"index page:a entry:01 back back"_s << u"index"_s
                                << u"page:a entry:01"_s;
    QTest::newRow("back and forward")
        << u"index page:a entry:01 back back forward"_s << u"page:a index"_s << u"entry:01"_s;
    QTest::newRow("a new place drops the places ahead")
        << u"index page:a page:b back page:c"_s << u"page:c page:a index"_s << QString();
    QTest::newRow("the current place again is no new place")
        << u"index page:a page:a"_s << u"page:a index"_s << QString();
    // Going back shows the place again, which visits it: the way forward must survive that.
    QTest::newRow("showing the place gone back to keeps the way forward")
        << u"index page:a back index"_s << u"index"_s << u"page:a"_s;
    QTest::newRow("an earlier place again is a new place")
        << u"index page:a index"_s << u"index page:a index"_s << QString();
    QTest::newRow("clear starts afresh")
        << u"index page:a clear page:b"_s << u"page:b"_s << QString();
}

void TestBookHistory::walks()
{
    QFETCH(QString, script);
    QFETCH(QString, trail);
    QFETCH(QString, ahead);

    BookHistory history;
    QVERIFY(history.isEmpty());
    QVERIFY(!history.canGoBack());
    QVERIFY(!history.canGoForward());
    const auto steps = script.split(u' ');
    for (const auto &step : steps) {
        if (step == u"back"_s) {
            // Checked first, so that a script going back too far fails here and not inside back().
            QVERIFY(history.canGoBack());
            history.back();
        } else if (step == u"forward"_s) {
            QVERIFY(history.canGoForward());
            history.forward();
        } else if (step == u"clear"_s) {
            history.clear();
            QVERIFY(history.isEmpty());
        } else {
            history.visit(placeFrom(step));
        }
    }

    // Reading the places ahead moves the history. After "index page:a entry:01 back back" it
    // stands at index, and two forward steps collect "page:a entry:01".
    QStringList aheadSeen;
    int forwardSteps = 0;
    while (history.canGoForward()) {
        aheadSeen.append(tokenFor(history.forward()));
        ++forwardSteps;
    }
    QCOMPARE(aheadSeen.join(u' '), ahead);
    // Undo those steps, or the trail below would start from the last place instead of the current
    // one.
    for (int i = 0; i < forwardSteps; ++i)
        history.back();

    QStringList trailSeen { tokenFor(history.current()) };
    while (history.canGoBack())
        trailSeen.append(tokenFor(history.back()));
    QCOMPARE(trailSeen.join(u' '), trail);
}

void TestBookHistory::entriesAreTheSameCardById()
{
    const Card tower { u"16"_s, u"The Tower"_s, u"major"_s, QString(), QString(), u"a.webp"_s };
    // Same id with another picture is the same place; the star below shares the tower's picture
    // but not its id, and differs.
    auto sameId = tower;
    sameId.file = u"b.webp"_s;
    QVERIFY(BookPlace::entryOf(tower) == BookPlace::entryOf(sameId));
    const Card star { u"17"_s, u"The Star"_s, u"major"_s, QString(), QString(), u"a.webp"_s };
    QVERIFY(BookPlace::entryOf(tower) != BookPlace::entryOf(star));
    // The index's file opened as a page is not the index place itself.
    QVERIFY(BookPlace::pageAt(u":/html/index.html"_s) != BookPlace::index());
}

QTEST_APPLESS_MAIN(TestBookHistory)
#include "tst_bookhistory.moc"
