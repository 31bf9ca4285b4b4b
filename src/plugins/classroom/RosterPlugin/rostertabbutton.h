#pragma once

#include <QPushButton>
#include <QSize>

// A page tab of the roster window: its text bright while checked and dim
// otherwise, and an SVG underline while checked; no button frame.
class RosterTabButton final : public QPushButton
{
    Q_OBJECT
    Q_DISABLE_COPY(RosterTabButton)
public:
    explicit RosterTabButton(QWidget* parent = nullptr);
    ~RosterTabButton() override;

    // fixed: the underline is size wide and centred; otherwise it spans the
    // button less 5 pixels.
    void setLineSize(QSize size, bool fixed);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    QSize m_lineSize {28, 2};
    bool m_fixedLine = false;
};
