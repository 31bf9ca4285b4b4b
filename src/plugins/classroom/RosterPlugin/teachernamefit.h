#pragma once

#include <QString>

class QFontMetrics;

// How the teacher's name and the caption before it share what the bar's
// right-hand panel leaves them: the caption gives way when the name would
// keep less than about three characters, and the name is cut to what is left.
struct TeacherNameFit
{
    // What a name needs, in pixels of one font.
    struct Widths
    {
        int whole = 0;
        // Enough for the caption to stay: the first three characters and an
        // ellipsis, or the whole name where that is less.
        int enough = 0;
        // The least the name's label may get: its first character and an
        // ellipsis; nothing for no name.
        int least = 0;

        static Widths of(const QString& name, const QFontMetrics& metrics);
    };

    bool caption = true;
    int room = 0; // what the name gets
    bool cut = false; // the name is elided to room
    // Some of the caption and the name is gone: the tip tells them whole.
    bool elided = false;

    // shared: the caption's and the name's room together, the caption taking
    // captionWidth of it while it shows.
    static TeacherNameFit of(const Widths& name, int shared, int captionWidth);

    // The name as its label shows it.
    QString text(const QString& name, const QFontMetrics& metrics) const;
};
