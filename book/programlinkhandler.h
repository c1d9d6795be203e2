#pragma once

#include "book/programlink.h"

#include <QObject>
#include <QUrl>

// Receives the program's own links from the desktop's URL service while it lives, so that no
// other program is asked to open them, and says which action a link names. Links naming no
// action are dropped.
class ProgramLinkHandler : public QObject
{
    Q_OBJECT

public:
    explicit ProgramLinkHandler(QObject *parent = nullptr);
    ~ProgramLinkHandler() override;

signals:
    void actionRequested(ProgramLink::Action action);

private slots:
    void open(const QUrl &url);
};
