#pragma once

// A view's tool tip, asked for as hovering asks and read as a person reads it.

#include <QAbstractItemView>
#include <QCoreApplication>
#include <QHelpEvent>
#include <QTest>
#include <QTextDocument>
#include <QToolTip>

// True once the tool tip over the index shows.
inline bool showToolTip(QAbstractItemView& view, const QModelIndex& index)
{
    const QPoint pos = view.visualRect(index).center();
    QHelpEvent help(QEvent::ToolTip, pos, view.viewport()->mapToGlobal(pos));
    QCoreApplication::sendEvent(view.viewport(), &help);
    return QTest::qWaitFor([] { return QToolTip::isVisible(); });
}

// The tool tip shown, as plain text: what rich text would make of it.
inline QString shownToolTipText()
{
    QTextDocument shown;
    shown.setHtml(QToolTip::text());
    return shown.toPlainText();
}
