#pragma once

#include <QMargins>
#include <QPointer>
#include <QWidget>

// The rounded, optionally shadowed panel that client pop-ups draw behind their
// transparent content. It sits under its target's other children, follows the
// target's size and lets every mouse event through.
class ControlCenterBackground final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY(ControlCenterBackground)
public:
    ControlCenterBackground(QWidget* target, double scale, QWidget* anchor, bool isWindow,
                            bool shadow, QMargins margins, bool rounded);
    ~ControlCenterBackground() override;

    QWidget* target() const { return m_target; }
    double scale() const { return m_scale; }
    QWidget* anchor() const { return m_anchor; }
    bool isWindow() const { return m_isWindow; }
    bool hasShadow() const { return m_shadow; }
    QMargins panelMargins() const { return m_margins; }
    bool isRounded() const { return m_rounded; }
    // The panel's rectangle in this widget: the margins times the scale inside it.
    QRect panelRect() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void followTarget();

    QPointer<QWidget> m_target;
    const double m_scale;
    QPointer<QWidget> m_anchor;
    const bool m_isWindow;
    const bool m_shadow;
    const QMargins m_margins;
    const bool m_rounded;
};
