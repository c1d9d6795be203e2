#pragma once

#include <QtGlobal>

#include <cstdio>
#include <cstdlib>

// A property every input must keep; a broken one ends the run like a crash, so that libFuzzer
// saves the input.
#define FUZZ_CHECK(condition)                                                                      \
    do {                                                                                           \
        if (!(condition)) {                                                                        \
            std::fprintf(stderr, "%s:%d: check failed: %s\n", __FILE__, __LINE__, #condition);     \
            std::abort();                                                                          \
        }                                                                                          \
    } while (false)

// Qt's own warnings about odd inputs (file names holding a NUL, say) would drown the fuzzer's
// output; what matters is a crash, a sanitizer report or a broken check.
inline void silenceQtMessages()
{
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});
}
