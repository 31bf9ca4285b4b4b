/*
 * Passes the parent to QComboBox and stores both style flags, which are const and so fixed for the
 * box's lifetime.
 */
#include "comboboxinroom.h"

ComboBoxInRoom::ComboBoxInRoom(QWidget* parent, bool styleFlag1, bool styleFlag2)
    : QComboBox(parent), m_styleFlag1(styleFlag1), m_styleFlag2(styleFlag2)
{ }

ComboBoxInRoom::~ComboBoxInRoom() = default;
