/*
 * Adds no behaviour to QLineEdit; the constructor just passes the parent on.
 */
#include "zeqbaselineedit.h"

ZeqBaseLineEdit::ZeqBaseLineEdit(QWidget* parent) : QLineEdit(parent) { }

ZeqBaseLineEdit::~ZeqBaseLineEdit() = default;
