#pragma once

#include <QSlider>

// A slider that jumps to the pointer or finger instead of paging. Its handle
// is 32 design pixels wide, and a position is stretched away from the groove's
// middle so that the handle's edges, not its centre, reach the two ends.
class JumpSlider : public QSlider
{
    Q_OBJECT
    Q_DISABLE_COPY(JumpSlider)
public:
    JumpSlider(double scale, QWidget* parent);
    ~JumpSlider() override;

protected:
    int valueFromPosition(const QPoint& pos) const;

    bool event(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

    const double m_scale;
    bool m_pressed = false;

private:
    // A finger is down on the slider; with the press, it lets a move act
    // that carries no button.
    bool m_touchDown = false;
};
