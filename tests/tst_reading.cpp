#include <QTest>
class TestReading : public QObject { Q_OBJECT private slots: void placeholder() {} };
QTEST_MAIN(TestReading)
#include "tst_reading.moc"
