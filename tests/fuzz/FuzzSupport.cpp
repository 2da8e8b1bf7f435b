// SPDX-License-Identifier: Apache-2.0
// The fuzz targets' common start-up: a headless Qt application (QTextDocument needs one for
// its fonts) and US English format settings, so that every run renders the same way.
#include "FuzzSupport.h"

#include "engine/format/FormatSettings.h"

#include <QGuiApplication>

#include <cstdio>
#include <cstdlib>

namespace horalog::fuzz {

void Fail(const char *property, const QString &detail) {
    std::fprintf(stderr, "\n*** broken property: %s\n%s\n", property, Escaped(detail).toUtf8().constData());
    std::fflush(stderr);
    std::abort();
}

QString Escaped(const QString &text) {
    QString out;
    for (const QChar c : text) {
        if (c.unicode() >= 0x20 && c.unicode() < 0x7F)
            out += c;
        else
            out += QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QChar(u'0'));
    }
    return out;
}

} // namespace horalog::fuzz

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Qt would take its own options out of argv, which libFuzzer reads after this call, so it
    // gets an argument list of its own. The application is destroyed at exit, before the leak
    // check, so that Qt releases its font database as a program's own exit would.
    static int qtArgc = 1;
    static char *qtArgv[] = {*argc > 0 ? (*argv)[0] : const_cast<char *>("fuzz"), nullptr};
    static QGuiApplication app(qtArgc, qtArgv);
    // Qt's warnings (missing OpenType tables of some system font, for one) would be printed
    // for every input; only a fatal message, which aborts, matters here.
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &, const QString &message) {
        if (type == QtFatalMsg)
            std::fprintf(stderr, "%s\n", message.toLocal8Bit().constData());
    });
    horalog::SetCurrentFormatSettings(horalog::FormatSettings::UsEnglish());
    return 0;
}
