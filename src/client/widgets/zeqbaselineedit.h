#pragma once

#include <QLineEdit>

// The client's line edit; it paints as QLineEdit does.
class ZeqBaseLineEdit : public QLineEdit
{
    Q_OBJECT
public:
    explicit ZeqBaseLineEdit(QWidget* parent = nullptr);
    ~ZeqBaseLineEdit() override;
};
