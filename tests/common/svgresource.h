#pragma once

// Checking the SVG images the roster names.

#include <QFile>
#include <QString>
#include <QSvgRenderer>
#include <QXmlStreamReader>

// What is wrong with the SVG image at path, or nothing: it must exist, be an
// <svg> with explicit width and height, and render at a size.
inline QString svgFault(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return path + QStringLiteral(": missing");
    QXmlStreamReader svg(&file);
    if (!svg.readNextStartElement() || svg.name() != QLatin1String("svg"))
        return path + QStringLiteral(": not an SVG image");
    if (!svg.attributes().hasAttribute(QStringLiteral("width"))
        || !svg.attributes().hasAttribute(QStringLiteral("height")))
        return path + QStringLiteral(": no width or height");
    const QSvgRenderer renderer(path);
    if (!renderer.isValid())
        return path + QStringLiteral(": does not render");
    if (renderer.defaultSize().isEmpty())
        return path + QStringLiteral(": no size");
    return {};
}
