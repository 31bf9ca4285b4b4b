#pragma once

#include "rostersearcheditbase.h"

// The classic roster's search field, styled by its window, with focus
// signals with which the window widens and narrows it.
class RosterSearchEdit final : public RosterSearchEditBase
{
    Q_OBJECT
    Q_DISABLE_COPY(RosterSearchEdit)
public:
    explicit RosterSearchEdit(QWidget* parent = nullptr);
    ~RosterSearchEdit() override;

signals:
    void focusIn();
    void focusOut();

protected:
    void onFocusIn() override;
    void onFocusOut() override;
};
