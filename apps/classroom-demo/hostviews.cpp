/*
 * Shows four read-only text tabs that a timer brings up to date: the command log, tips, the
 * student order and dock requests. The log tab is appended to, by the commands numbered above the
 * last one shown, while the other three are put together anew at each tick and rewritten when the
 * text differs. The data is polled from the simulation, so nothing has to notify this widget.
 */
#include "hostviews.h"

#include "clientsim.h"
#include "simclassroomwindow.h"
#include "simstate.h"
#include "simwidgets.h"

#include <QPlainTextEdit>
#include <QScrollBar>

namespace {

constexpr int RefreshMs = 400;
constexpr int LogLines = 5000;

// Nested lists are shown by recursion, and strings get quotes so that the text "5" differs from
// the number 5: a list of 5, "a" and a list holding true reads [5, "a", [true]].
QString shown(const QVariant& value)
{
    if (value.userType() == QMetaType::QVariantList) {
        QStringList items;
        const QVariantList list = value.toList();
        for (const QVariant& item : list)
            items.append(shown(item));
        return QLatin1Char('[') + items.join(QStringLiteral(", ")) + QLatin1Char(']');
    }
    if (value.userType() == QMetaType::QString)
        return QLatin1Char('"') + value.toString() + QLatin1Char('"');
    if (value.canConvert<QString>())
        return value.toString();
    return QStringLiteral("<%1>").arg(QLatin1String(value.typeName()));
}

QString line(const LoggedCommand& command)
{
    QStringList arguments;
    for (const QVariant& argument : command.arguments)
        arguments.append(shown(argument));
    // The three texts go into a single arg() call, which fills them in at once, so a percent sign
    // and digit inside an argument is not taken for a placeholder. A sequence number such as 42 is
    // padded to five places.
    return QStringLiteral("%1  %2  %3(%4)")
        .arg(command.sequence, 5)
        .arg(command.simTime.toLocalTime().toString(QStringLiteral("HH:mm:ss.zzz")), command.name,
             arguments.join(QStringLiteral(", ")));
}

QString memberLine(quint64 uid)
{
    const MemberSpec* member = SimState::find(uid);
    return QStringLiteral("%1  %2").arg(uid).arg(member ? member->name : QStringLiteral("?"));
}

QPlainTextEdit* textView(QWidget* parent)
{
    auto* view = new QPlainTextEdit(parent);
    view->setReadOnly(true);
    view->setLineWrapMode(QPlainTextEdit::NoWrap);
    view->setMaximumBlockCount(LogLines);
    return view;
}

// Rewrites the view only when its text changed, so the reader keeps their place.
void showLines(QPlainTextEdit* view, const QStringList& lines, const QString& none)
{
    const QString text = lines.isEmpty() ? none : lines.join(QLatin1Char('\n'));
    if (view->toPlainText() != text)
        view->setPlainText(text);
}

} // namespace

HostViews::HostViews(SimClassroomWindow* classroom, QWidget* parent)
    : QTabWidget(parent), m_classroom(classroom)
{
    m_log = textView(this);
    m_tips = textView(this);
    m_order = textView(this);
    m_docks = textView(this);
    addTab(m_log, QStringLiteral("Log"));
    addTab(m_tips, QStringLiteral("Tips"));
    addTab(m_order, QStringLiteral("Student order"));
    addTab(m_docks, QStringLiteral("Dock requests"));

    m_timer.setInterval(RefreshMs);
    connect(&m_timer, &QTimer::timeout, this, &HostViews::refresh);
    m_timer.start();
    // Fills the tabs at once instead of leaving them empty until the first tick after 400 ms.
    refresh();
}

HostViews::~HostViews() = default;

void HostViews::appendNewCommands()
{
    const QVector<LoggedCommand> commands = ClientSim::commands();
    // If 12 was shown last and the log now ends at 15, 13 to 15 are added. If it ends at 3,
    // numbering has begun again, so the mark goes back to 0 and 1 to 3 are added.
    if (!commands.isEmpty() && commands.constLast().sequence < m_lastShown)
        m_lastShown = 0; // the log was cleared
    QStringList lines;
    for (const LoggedCommand& command : commands) {
        if (command.sequence > m_lastShown)
            lines.append(line(command));
    }
    if (lines.isEmpty())
        return;
    m_lastShown = commands.constLast().sequence;
    QScrollBar* bar = m_log->verticalScrollBar();
    // Asked before the append, which can raise the maximum: the view follows new lines only if it
    // stood at the end, and is not scrolled down for a reader who has moved up.
    const bool atEnd = bar->value() == bar->maximum();
    m_log->appendPlainText(lines.join(QLatin1Char('\n')));
    if (atEnd)
        bar->setValue(bar->maximum());
}

void HostViews::refresh()
{
    appendNewCommands();

    QStringList tips;
    if (m_classroom) {
        const QStringList classroomTips = m_classroom->tips();
        for (const QString& tip : classroomTips)
            tips.append(QStringLiteral("classroom: ") + tip);
    }
    const QVector<SimWidgets::TipRecord> balloons = SimWidgets::shownTips();
    for (const SimWidgets::TipRecord& tip : balloons)
        tips.append(QStringLiteral("balloon (%1 ms): %2").arg(tip.showTime).arg(tip.text));
    showLines(m_tips, tips, QStringLiteral("No tips yet."));

    QStringList order;
    const std::vector<quint64> students = ClientSim::sortedStudents();
    for (const quint64 uid : students)
        order.append(memberLine(uid));
    showLines(m_order, order, QStringLiteral("The roster has published no order yet."));

    QStringList docks;
    // These are picked from the logged commands by name, so a dock request appears in the log tab
    // as well.
    const QVector<LoggedCommand> requests
        = ClientSim::commandsNamed(QStringLiteral("ClassroomControlCenter::signalDockButtonClick"));
    for (const LoggedCommand& request : requests)
        docks.append(line(request));
    showLines(m_docks, docks, QStringLiteral("No dock requests yet."));
}
