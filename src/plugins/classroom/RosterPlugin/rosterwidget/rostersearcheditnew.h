#pragma once

#include "rostersearcheditbase.h"

// The controller roster's search field in its title bar: styled by itself,
// wide while it has focus or text, narrow when left empty.
class RosterSearchEditNew final : public RosterSearchEditBase
{
    Q_OBJECT
    Q_DISABLE_COPY(RosterSearchEditNew)
public:
    RosterSearchEditNew(double scale, QWidget* parent);
    ~RosterSearchEditNew() override;

protected:
    void changeEvent(QEvent* e) override;
    void onFocusIn() override;
    void onFocusOut() override;

private:
    double m_scale;
};
