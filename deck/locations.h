#pragma once

#include <QString>
#include <QStringList>

// The places every file search looks in after the compiled-in resources.
namespace Locations {

// The folder of the running executable, asked afresh on every call.
QString applicationDir();
// Makes applicationDir() answer `dir` instead, for tests that lay out files beside a fake
// executable; an empty dir restores the real one.
void overrideApplicationDir(const QString &dir);
// The data folder searched after the executable's: the development tree's resources folder, or
// in a release build the data folder of its install.
QString developmentDir();
// Where a data file, named relative to the data folder ("html/index.html"), may lie, in the order
// every search tries them: compiled in, beside an application bundle's executable, in the
// executable's folder, in developmentDir().
QStringList candidates(const QString &relative);
// The last resort of the deck's searches: the book folder of a checkout that holds this one,
// from an executable five folders down, normalised.
QString besideBookCheckout(const QString &relative);
// The first candidate that exists as a file, or an empty string.
QString firstExisting(const QStringList &candidates);

} // namespace Locations
