#pragma once

#include <QPointer>
#include <QToolButton>

class QLabel;

// One choice of the student filter's drop-down: its text at the left and a
// check mark at the right while it is the chosen one.
class ItemButton final : public QToolButton
{
    Q_OBJECT
    Q_DISABLE_COPY(ItemButton)
public:
    ItemButton(const QString& text, int width, double scale, QWidget* parent);
    ~ItemButton() override;

private:
    void onToggled(bool checked);

    double m_scale;
    QPointer<QLabel> m_checkMark;
};
