#pragma once

#include <QList>
#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QVector>

class QWidget;

// Lets a frameless window be dragged with the left button by any of its handles.
// It belongs to the window and goes with it.
class QMoveHandler final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY(QMoveHandler)
public:
    QMoveHandler(QWidget* window, QList<QWidget*> handles, bool keepOnScreen);
    ~QMoveHandler() override;

    QWidget* window() const { return m_window; }
    QList<QWidget*> handles() const;
    bool keepsOnScreen() const { return m_keepOnScreen; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPoint boundedToScreen(const QPoint& topLeft) const;

    QPointer<QWidget> m_window;
    QVector<QPointer<QWidget>> m_handles;
    const bool m_keepOnScreen;
    bool m_dragging = false;
    QPoint m_pressGlobal;
    QPoint m_windowStart;
};
