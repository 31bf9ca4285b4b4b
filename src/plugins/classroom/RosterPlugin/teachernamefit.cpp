#include "teachernamefit.h"

#include <QFontMetrics>
#include <QTextBoundaryFinder>
#include <QtGlobal>

namespace {

// The first count user-perceived characters of text.
QString leading(const QString& text, int count)
{
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    int end = 0;
    for (int i = 0; i < count && end >= 0 && end < text.size(); ++i)
        end = finder.toNextBoundary();
    return text.left(end < 0 ? text.size() : end);
}

} // namespace

TeacherNameFit::Widths TeacherNameFit::Widths::of(const QString& name, const QFontMetrics& metrics)
{
    const QString ellipsis(QChar(0x2026));
    Widths widths;
    widths.whole = metrics.horizontalAdvance(name);
    widths.enough = qMin(widths.whole, metrics.horizontalAdvance(leading(name, 3) + ellipsis));
    widths.least = name.isEmpty() ? 0 : metrics.horizontalAdvance(leading(name, 1) + ellipsis) + 1;
    return widths;
}

TeacherNameFit TeacherNameFit::of(const Widths& name, int shared, int captionWidth)
{
    TeacherNameFit fit;
    fit.caption = shared - captionWidth >= qMax(name.enough, name.least);
    fit.room = fit.caption ? shared - captionWidth : shared;
    fit.cut = name.whole > fit.room;
    fit.elided = fit.cut || !fit.caption;
    return fit;
}

QString TeacherNameFit::text(const QString& name, const QFontMetrics& metrics) const
{
    return cut ? metrics.elidedText(name, Qt::ElideRight, room) : name;
}
