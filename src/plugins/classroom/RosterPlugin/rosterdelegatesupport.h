#pragma once

#include <QFont>
#include <QPersistentModelIndex>
#include <QString>

class QAbstractItemView;
class QEvent;
class QHelpEvent;

// What every roster delegate does alike, classic or controller.
namespace RosterDelegateSupport {

// The application's font at a pixel size, at least one pixel: a small scale
// never makes an invalid font.
QFont fontOfPixelSize(int pixels);

// A counter as the cells show it: "1" to "99", then "99+"; built once.
const QString& badgeText(uint count);

// Shows the cell's tool-tip role as plain text: names come from remote users
// and are never read as markup. Answers whether a tip was shown.
bool showPlainToolTip(QHelpEvent* event, QAbstractItemView* view, const QModelIndex& index);

// A press that may become a drag of a member: the first move of a press with
// a button still held, over the row pressed, asks for one drag, so a press on
// one member never drags another. A move with no button held means the
// release went elsewhere: it only ends the press.
class PressAndDrag final
{
public:
    void press(const QModelIndex& index)
    {
        m_pressed = true;
        m_index = index;
    }
    void release() { m_pressed = false; }
    // Whether this move asks for a drag of the pressed cell's member.
    bool move(const QModelIndex& index, Qt::MouseButtons buttons)
    {
        if (!m_pressed)
            return false;
        m_pressed = false;
        return buttons != Qt::NoButton && index.isValid() && m_index.isValid()
            && index.model() == m_index.model() && index.row() == m_index.row()
            && index.parent() == m_index.parent();
    }
    // Follows a delegate's mouse event on index; answers whether it asks
    // for a drag of the pressed cell's member.
    bool follow(const QEvent* event, const QModelIndex& index);
    // The cell stays the same member's when rows come or go during the press.
    bool isPressed(const QModelIndex& index) const { return m_pressed && index == m_index; }

private:
    bool m_pressed = false;
    QPersistentModelIndex m_index;
};

} // namespace RosterDelegateSupport
