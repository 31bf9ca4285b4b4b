#pragma once

#include <QDialog>
#include <QPointer>

class QLabel;
class OutTimeSlider;

// The controller roster's modal choice of how long a member removed from the
// class stays away; it hands back the choice and sends nothing itself.
class OutClassMessageBox final : public QDialog
{
    Q_OBJECT
    Q_DISABLE_COPY(OutClassMessageBox)
public:
    // maximumMinutes comes bounded to 0..6000 by the caller.
    OutClassMessageBox(double scale, int maximumMinutes, QWidget* parent);
    ~OutClassMessageBox() override;

    // 0: may come back at once; -1: may not come back; N: after N minutes.
    int outTime() const { return m_outTime; }

protected slots:
    void onValueChanged(int value);

private:
    const double m_scale;
    QPointer<QLabel> m_messageLabel;
    QPointer<OutTimeSlider> m_slider;
    const int m_maximum;
    int m_outTime = 0;
};
