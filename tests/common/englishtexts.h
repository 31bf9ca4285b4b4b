#pragma once

// The demo's English texts, for tests that read what users read rather than
// text ids.

#include <QCoreApplication>
#include <QString>
#include <QTranslator>

inline void installEnglishTexts(QTranslator& translator)
{
    if (!translator.load(QStringLiteral(ROSTER_BINARY_DIR "/translations/roster_en.qm")))
        qFatal("The English translation is not built");
    QCoreApplication::installTranslator(&translator);
}
