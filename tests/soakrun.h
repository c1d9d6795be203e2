#pragma once

#include "deck/dealtcard.h"

#include <QHash>
#include <QList>
#include <QRandomGenerator>
#include <QString>
#include <QStringList>
#include <QUrl>

class MainWindow;
class QTextBrowser;

// Drives the real window through seeded random user actions — deal buttons, switches, card
// clicks, link clicks in the panel, Book, resizes, waits — and after each one checks it against
// a model of the panel states: no card twice, the views showing the deal, the panel showing what
// its state says, a way back whenever controls are disabled, the settings in step with the
// switches. The seed fixes the actions; the deals come from the program's own generator, so a
// failure lists the cards that fell along with the actions that led to it.
class SoakRun
{
public:
    SoakRun(MainWindow &window, quint32 seed);
    ~SoakRun();
    SoakRun(const SoakRun &) = delete;
    SoakRun &operator=(const SoakRun &) = delete;

    // One random action and the checks after it; false once a check has failed.
    bool step();
    // What failed, with the seed and the actions that led there.
    QString failure() const { return fault; }
    int steps() const { return count; }
    // Links handed to the desktop instead of being shown (web and mail addresses).
    const QList<QUrl> &handedToDesktop() const { return desktopUrls; }

private:
    enum class Panel { Start, Reading, Index, Page, Entry };

    void dealButton(const char *name, int n);
    void bookButton();
    void switchClick(const char *name, bool &setting);
    void cardClick();
    void linkClick();
    void resize();
    void wait();
    void clearTable();

    void closeBook();
    void openEntry(const QString &id);
    void note(const QString &action);
    bool check();
    bool checkViews();
    bool checkPanel();
    bool checkControls();
    bool fail(const QString &what);
    QTextBrowser *browser() const;

    MainWindow &window;
    QRandomGenerator random;
    quint32 seed;
    int count = 0;
    QStringList recent;
    QString fault;
    QList<QUrl> desktopUrls;

    // The model: what the window should show after the actions so far.
    Panel panel = Panel::Start;
    QString pagePath;
    bool bookShown = false;
    QString selectedId;
    DealtCards dealt;
    bool majorOnly = false;
    bool allowReversed = false;

    // The book as the model knows it: each card's page and the heading its entry starts with.
    QHash<QString, QString> cardForPage;
    QHash<QString, QString> entryHeading;
};
