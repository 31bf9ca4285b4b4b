#pragma once

#include <memory>

// One modal question or dialog of a kind at a time for a window: a request
// made while one is open, or about to open, is dropped, so that two quick
// clicks never stack two nested dialogs over the same window.
class ModalTurn final
{
public:
    // The turn, or nothing while it is taken. It is given back when the last
    // copy of what this returns goes, whether or not the dialog ever opened.
    std::shared_ptr<void> take()
    {
        if (!m_taken.expired())
            return nullptr;
        std::shared_ptr<void> turn = std::make_shared<char>(0);
        m_taken = turn;
        return turn;
    }

    bool isTaken() const { return !m_taken.expired(); }

private:
    std::weak_ptr<void> m_taken;
};
