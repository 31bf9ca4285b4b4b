#pragma once

#include "zeqcustomnormaldialog.h"

#include <memory>

namespace Ui {
class OutMessageBox;
}

// The modal dialog in which a teacher chooses how long a member removed from
// the class stays away; it hands back the choice and sends nothing itself.
class OutMessageBox final : public ZeqCustomNormalDialog
{
    Q_OBJECT
    Q_DISABLE_COPY(OutMessageBox)
public:
    // The slider reaches from 0 to the whole minutes left until classEndSecs
    // (seconds since the epoch), at most 6000.
    OutMessageBox(const QString& title, qint64 classEndSecs, QWidget* parent);
    ~OutMessageBox() override;

    // 0: may come back at once; -1: may not come back; N: after N minutes.
    int minutes() const { return m_minutes; }

    // Whole minutes from now to classEndSecs, bounded to 0..6000, for any
    // end time at all.
    static int minutesLeft(qint64 classEndSecs, qint64 nowSecs);

public slots:
    void onValueChanged(int nSlider);

private:
    int m_minutes = 0;
    std::unique_ptr<Ui::OutMessageBox> ui;
};
