#pragma once
// While a QuietMessages lives, the noise that every benchmark iteration would print is dropped and
// everything else goes on to the handler that was installed before it (Qt Test's, or Qt's own):
//   - "This plugin does not support propagateSizeHints()": the headless platform, once per shown window
//   - debug lines of the program's own logging categories ("ordavix.*"), meant for a developer at work
// Real warnings and the benchmarks' figures (qInfo) pass. One at a time; not for nesting.

#include <QString>
#include <QtGlobal>

class QuietMessages {
public:
    QuietMessages() { s_next = qInstallMessageHandler(&QuietMessages::handle); }
    ~QuietMessages() { qInstallMessageHandler(s_next); }
    QuietMessages(const QuietMessages&) = delete;
    QuietMessages& operator=(const QuietMessages&) = delete;

    [[nodiscard]] static bool isNoise(QtMsgType type, const char* category, const QString& text) {
        if (text == QLatin1String("This plugin does not support propagateSizeHints()")) return true;
        return type == QtDebugMsg && category && qstrncmp(category, "ordavix.", 8) == 0;
    }

private:
    static void handle(QtMsgType type, const QMessageLogContext& context, const QString& text) {
        if (isNoise(type, context.category, text) || !s_next) return;
        s_next(type, context, text);
    }
    static inline QtMessageHandler s_next = nullptr;
};
