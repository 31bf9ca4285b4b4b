// One paint of a shown students' table, the way the window shows it, against a
// baseline measured in the same run: a QStandardItemModel holding the same
// names, numbers and icons behind a plain QSortFilterProxyModel, painted by a
// plain QTableView and its default delegate.

#include "avatarmanager.h"
#include "benchstudents.h"
#include "imageop.h"
#include "ratioreporter.h"
#include "rostericons.h"
#include "rosteritemdelegate.h"
#include "rostermodel.h"
#include "rostertableview.h"

#include <QApplication>
#include <QHash>
#include <QHeaderView>
#include <QIcon>
#include <QScrollBar>
#include <QSortFilterProxyModel>
#include <QStandardItemModel>
#include <QTableView>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>

using Roster::Person;

namespace {

const std::vector<int> kSizes = {100, 10000};
constexpr int kColumns = 11;
// The students' table in the window.
const QSize kViewSize(832, 412);
const QVector<int> kWidths = {193, 71, 71, 71, 71, 71, 71, 71, 71, 71, 71};

void showLikeTheWindow(QTableView& view)
{
    view.setShowGrid(false);
    view.verticalHeader()->hide();
    view.setMouseTracking(true);
    view.setSortingEnabled(true);
    view.resize(kViewSize);
    view.show();
    QApplication::processEvents();
}

struct Ours
{
    explicit Ours(int count)
    {
        model.init(students(count));
        proxy.setSourceModel(&model);
        view.setItemDelegate(&delegate);
        view.setModel(&proxy);
        view.setColumnWidths(kWidths);
        showLikeTheWindow(view);
    }

    RosterModel model;
    QSortFilterProxyModel proxy;
    RosterItemDelegate delegate;
    RosterTableView view;
};

// The icon of a cell as the students' model gives it, for the baseline.
const QString& iconPath(const Person& p, int column)
{
    using RosterIcons::Icon;
    switch (column) {
    case 1:
        return RosterIcons::stage(p);
    case 2:
        return RosterIcons::path(p.authorized ? Icon::AuthOn : Icon::AuthOff);
    case 3:
        return RosterIcons::path(p.canChat ? Icon::CanChat : Icon::CanNotChat);
    case 4:
        return RosterIcons::microphone(p);
    case 5:
        return RosterIcons::camera(p);
    case 6:
        return RosterIcons::path(Icon::AwardUp);
    case 7:
        return RosterIcons::path(p.handsUp ? Icon::HandsupOn : Icon::HandsupOff);
    case 8:
        return RosterIcons::path(Icon::PrivateChat);
    case 9:
        return RosterIcons::path(Icon::Kickout);
    default:
        return RosterIcons::device(p.device);
    }
}

struct Baseline
{
    explicit Baseline(int count) : model(0, kColumns)
    {
        // One icon object per file and one avatar for everybody, so the
        // baseline renders no more than it must.
        QHash<QString, QIcon> icons;
        const QPixmap avatar = ImageOp::magicAvatarSvg(QPixmap(), QSize(32, 32), 1);
        for (const Person& p : students(count)) {
            QList<QStandardItem*> row;
            auto* name = new QStandardItem(p.name);
            name->setData(avatar, Qt::DecorationRole);
            row << name;
            for (int column = 1; column < kColumns; ++column) {
                const QString& path = iconPath(p, column);
                auto found = icons.find(path);
                if (found == icons.end())
                    found = icons.insert(path, QIcon(path));
                auto* item = new QStandardItem(*found, QString());
                if (column == 1)
                    item->setData(p.stageCount, Qt::DisplayRole);
                else if (column == 6)
                    item->setData(p.awardCount, Qt::DisplayRole);
                row << item;
            }
            model.appendRow(row);
        }
        proxy.setSortRole(Qt::DisplayRole);
        proxy.setSourceModel(&model);
        view.setModel(&proxy);
        view.sortByColumn(0, Qt::AscendingOrder);
        view.verticalHeader()->setDefaultSectionSize(44);
        for (int column = 0; column < kColumns; ++column)
            view.setColumnWidth(column, kWidths.at(column));
        view.setIconSize(QSize(20, 20));
        showLikeTheWindow(view);
    }

    QStandardItemModel model;
    QSortFilterProxyModel proxy;
    QTableView view;
};

// The same screen again and again: what a hover or an update repaints.
template<class Table>
void paint(benchmark::State& state)
{
    Table table(int(state.range(0)));
    table.view.grab();
    for (auto _ : state)
        benchmark::DoNotOptimize(table.view.grab());
}

// Another screen each time, as while scrolling through the class.
template<class Table>
void scroll(benchmark::State& state)
{
    Table table(int(state.range(0)));
    QScrollBar* bar = table.view.verticalScrollBar();
    const int screen = table.view.viewport()->height();
    table.view.grab();
    for (auto _ : state) {
        state.PauseTiming();
        bar->setValue(bar->value() + screen > bar->maximum() ? 0 : bar->value() + screen);
        state.ResumeTiming();
        benchmark::DoNotOptimize(table.view.grab());
    }
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);

    // Every picture already at hand, as once the class has loaded.
    const QVector<Person> all = students(kSizes.back());
    enrol(all);
    for (const Person& p : all)
        AvatarManager::instance()->getUserAvatar(p.uid);

    registerPair("paint", paint<Ours>, paint<Baseline>, kSizes);
    registerPair("scroll", scroll<Ours>, scroll<Baseline>, kSizes);

    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    RatioReporter reporter([](const RatioReporter& figures) {
        const int members = kSizes.back();
        const double frame = 16667; // us, one frame at 60 Hz
        for (const char* operation : {"paint", "scroll"}) {
            const double ours = figures.time(operation, members, "ours");
            if (ours > 0) {
                std::printf("%s at %d members: %.0f%% of a 60 Hz frame\n", operation, members,
                            100 * ours / frame);
            }
        }
    });
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
